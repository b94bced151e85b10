#include "platform/system/shared_object.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <dlfcn.h>
#include <link.h>
#include <span>
#include <string>
#include <unordered_map>

#include "platform/system/text.h"

namespace platform_system {
namespace {

using Symbol = ElfW(Sym);
using Word = ElfW(Word);

/// The table that the dynamic section lists under `tag`, or null.
template <typename Entry>
const Entry* FindTable(const link_map& map, long tag) {
    for (const auto* entry = map.l_ld; entry->d_tag != DT_NULL; ++entry) {
        if (entry->d_tag != tag) continue;
        // Only on some processors has the dynamic linker added the load address already.
        const auto address = entry->d_un.d_ptr;
        return reinterpret_cast<const Entry*>(address < map.l_addr ? address + map.l_addr
                                                                   : address);
    }
    return nullptr;
}

constexpr Word kEndOfChain = 1;
/// Marks a version of a name that is kept for what was linked against it before.
constexpr ElfW(Half) kHiddenVersion = 0x8000;

struct GnuHashHeader {
    Word bucketCount, firstSymbol, filterWords, filterShift;

    const Word* Buckets() const {
        return reinterpret_cast<const Word*>(reinterpret_cast<const ElfW(Addr)*>(this + 1) +
                                             filterWords);
    }
    const Word* Chains() const { return Buckets() + bucketCount; }
};

/// The symbol table's length is recorded nowhere: it ends with the hash table's last chain.
std::size_t CountSymbols(const link_map& map) {
    const auto* header = FindTable<GnuHashHeader>(map, DT_GNU_HASH);
    if (!header) {
        const Word* classic = FindTable<Word>(map, DT_HASH);
        return classic ? classic[1] : 0;
    }
    const Word* chains = header->Chains();
    Word last = *std::max_element(header->Buckets(), chains);
    if (last < header->firstSymbol) return header->firstSymbol;
    while (!(chains[last - header->firstSymbol] & kEndOfChain)) ++last;
    return last + 1;
}

/// A thread's own variable has no one address, so it is none.
bool IsExport(const link_map& map, const Symbol& symbol) {
    const int type = ELF64_ST_TYPE(symbol.st_info);
    if (symbol.st_shndx == SHN_UNDEF ||
        (type != STT_FUNC && type != STT_OBJECT && type != STT_GNU_IFUNC)) {
        return false;
    }
    // Of a name with several versions, only the default one is linked against.
    const auto* versions = FindTable<ElfW(Half)>(map, DT_VERSYM);
    const Symbol* symbols = FindTable<Symbol>(map, DT_SYMTAB);
    return !versions || !(versions[&symbol - symbols] & kHiddenVersion);
}

/// A function whose code is chosen as it is bound has its address from the dynamic linker.
void* AddressOf(const link_map& map, const Symbol& symbol, const char* spelling) {
    if (ELF64_ST_TYPE(symbol.st_info) != STT_GNU_IFUNC) {
        return reinterpret_cast<void*>(map.l_addr + symbol.st_value);
    }
    void* handle = dlopen(*map.l_name ? map.l_name : nullptr, RTLD_LAZY | RTLD_NOLOAD);
    void* address = handle ? dlsym(handle, spelling) : nullptr;
    if (handle) dlclose(handle);
    return address;
}

/// The export of exactly that name, found as the dynamic linker finds it; null without a table.
const Symbol* FindExactly(const link_map& map, std::string_view name) {
    const auto* header = FindTable<GnuHashHeader>(map, DT_GNU_HASH);
    if (!header || header->bucketCount == 0) return nullptr;
    Word hash = 5381;
    for (const char character : name) hash = hash * 33 + static_cast<unsigned char>(character);

    const auto* symbols = FindTable<Symbol>(map, DT_SYMTAB);
    const char* names = FindTable<char>(map, DT_STRTAB);
    Word index = header->Buckets()[hash % header->bucketCount];
    if (index < header->firstSymbol) return nullptr;
    for (;; ++index) {
        const Word chain = header->Chains()[index - header->firstSymbol];
        const Symbol& symbol = symbols[index];
        if ((chain | kEndOfChain) == (hash | kEndOfChain) && names + symbol.st_name == name &&
            IsExport(map, symbol)) {
            return &symbol;
        }
        if (chain & kEndOfChain) return nullptr;
    }
}

/// What a file's own dynamic section calls it, or null. Not kept: a file that is closed gives its
/// record back, and the next file opened may get it.
const char* Soname(const link_map& map) {
    const char* names = FindTable<char>(map, DT_STRTAB);
    for (const auto* entry = map.l_ld; entry->d_tag != DT_NULL; ++entry) {
        if (entry->d_tag == DT_SONAME) return names + entry->d_un.d_val;
    }
    return nullptr;
}

/// Whether two names can be equal without regard to case, from their first bytes alone: text
/// that differs in an ASCII letter there never is, which is most of a table's names.
bool MayEqualIgnoringCase(const char* name, std::string_view wanted) {
    const auto lower = [](unsigned char byte) {
        return byte >= 'A' && byte <= 'Z' ? byte | 0x20 : byte;
    };
    const auto first = static_cast<unsigned char>(*name);
    const auto other = static_cast<unsigned char>(wanted.empty() ? '\0' : wanted.front());
    return first >= 0x80 || other >= 0x80 || lower(first) == lower(other);
}

/// Whether the dynamic linker would take `map` for a file that is asked for by `name`: by the name
/// under which it was found, or by its soname.
bool IsKnownAs(const link_map& map, const char* name) {
    const char* slash = std::strrchr(map.l_name, '/');
    const char* found = std::strchr(name, '/') || !slash ? map.l_name : slash + 1;
    if (std::strcmp(found, name) == 0) return true;
    const char* soname = Soname(map);
    return soname && std::strcmp(soname, name) == 0;
}

}  // namespace

SharedObject::SharedObject(void* handle) {
    dlinfo(handle, RTLD_DI_LINKMAP, &map);
}

SharedObject SharedObject::Program() {
    return SharedObject(dlopen(nullptr, RTLD_LAZY));
}

std::optional<SharedObject> SharedObject::Open(const std::filesystem::path& file, Failure failure) {
    // A file that came in as a dependency is mapped and bound already, and dlopen would walk all
    // that it depends on before it said so.
    static link_map* const first = Program().map;
    for (link_map* loaded = first; loaded; loaded = loaded->l_next) {
        if (file.native() == loaded->l_name) return SharedObject(loaded);
    }
    if (void* handle = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL)) return SharedObject(handle);
    const char* const why = dlerror();
    if (failure == Failure::kSaid) std::fprintf(stderr, "%s\n", why);
    return std::nullopt;
}

std::filesystem::path SharedObject::Path() const {
    // Asked for again and again while libraries load, and each answer takes the file system. Kept
    // by the name that the linker found the file under: a file that is closed gives its record
    // back, and the next file opened may get it.
    static std::unordered_map<std::string, std::filesystem::path> known;
    const auto [place, added] = known.try_emplace(map->l_name);
    if (added) {
        const bool isProgram = *map->l_name == '\0';
        std::error_code ignored;
        place->second =
            std::filesystem::weakly_canonical(isProgram ? "/proc/self/exe" : map->l_name, ignored);
    }
    return place->second;
}

// Asking the dynamic linker with dlopen would be slower by far: the first time it is asked for a
// file that came in as a dependency, it walks all that the file depends on.
std::vector<SharedObject> SharedObject::Dependencies() const {
    const link_map* first = map;
    while (first->l_prev) first = first->l_prev;

    const char* names = FindTable<char>(*map, DT_STRTAB);
    std::vector<SharedObject> dependencies;
    for (const auto* entry = map->l_ld; entry->d_tag != DT_NULL; ++entry) {
        if (entry->d_tag != DT_NEEDED) continue;
        for (const link_map* loaded = first; loaded; loaded = loaded->l_next) {
            if (loaded == map || !IsKnownAs(*loaded, names + entry->d_un.d_val)) continue;
            dependencies.push_back(SharedObject(const_cast<link_map*>(loaded)));
            break;
        }
    }
    return dependencies;
}

// dlsym would not do: it heeds case, it goes on to search the dependencies, and it knows nothing
// of a file that came in as a dependency and was never opened by name.
void* SharedObject::FindExport(std::string_view name) const {
    const Symbol* found = FindExactly(*map, name);
    const char* names = FindTable<char>(*map, DT_STRTAB);
    for (const Symbol& symbol : std::span(FindTable<Symbol>(*map, DT_SYMTAB), CountSymbols(*map))) {
        if (found) break;
        const char* spelling = names + symbol.st_name;
        if (MayEqualIgnoringCase(spelling, name) && EqualsIgnoringCase(spelling, name) &&
            IsExport(*map, symbol)) {
            found = &symbol;
        }
    }
    return found ? AddressOf(*map, *found, names + found->st_name) : nullptr;
}

}  // namespace platform_system
