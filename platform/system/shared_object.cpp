#include "platform/system/shared_object.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <dlfcn.h>
#include <link.h>
#include <mutex>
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
std::size_t CountSymbols(const link_map& map, const GnuHashHeader* header) {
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

/// What finding an export reads of a file, found once: a library's exports are looked for again
/// and again, and each table is found by a walk through its dynamic section.
struct ExportTables {
    const GnuHashHeader* hash;
    const Symbol* symbols;
    const char* names;
    const ElfW(Half) * versions;
    /// The symbols that the hash table holds: those ahead of them are the file's imports.
    std::size_t first, count;
};

const ExportTables& ExportTablesOf(const link_map& map) {
    static std::mutex guard;
    static std::unordered_map<const link_map*, ExportTables> known;
    const std::lock_guard lock(guard);
    const auto [place, added] = known.try_emplace(&map);
    if (added) {
        const auto* hash = FindTable<GnuHashHeader>(map, DT_GNU_HASH);
        place->second = {.hash = hash,
                         .symbols = FindTable<Symbol>(map, DT_SYMTAB),
                         .names = FindTable<char>(map, DT_STRTAB),
                         .versions = FindTable<ElfW(Half)>(map, DT_VERSYM),
                         .first = hash ? hash->firstSymbol : 0,
                         .count = CountSymbols(map, hash)};
    }
    return place->second;
}

/// A thread's own variable has no one address, so it is none.
bool IsExport(const ExportTables& tables, const Symbol& symbol) {
    const int type = ELF64_ST_TYPE(symbol.st_info);
    if (symbol.st_shndx == SHN_UNDEF ||
        (type != STT_FUNC && type != STT_OBJECT && type != STT_GNU_IFUNC)) {
        return false;
    }
    // Of a name with several versions, only the default one is linked against.
    return !tables.versions || !(tables.versions[&symbol - tables.symbols] & kHiddenVersion);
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
const Symbol* FindExactly(const ExportTables& tables, std::string_view name) {
    const GnuHashHeader* header = tables.hash;
    if (!header || header->bucketCount == 0) return nullptr;
    Word hash = 5381;
    for (const char character : name) hash = hash * 33 + static_cast<unsigned char>(character);

    const Symbol* symbols = tables.symbols;
    const char* names = tables.names;
    Word index = header->Buckets()[hash % header->bucketCount];
    if (index < header->firstSymbol) return nullptr;
    for (;; ++index) {
        const Word chain = header->Chains()[index - header->firstSymbol];
        const Symbol& symbol = symbols[index];
        if ((chain | kEndOfChain) == (hash | kEndOfChain) && names + symbol.st_name == name &&
            IsExport(tables, symbol)) {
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

/// Whether the dynamic linker would take `map` for a file that is asked for by `name` by the name
/// under which it was found.
bool IsFoundAs(const link_map& map, const char* name) {
    const char* slash = std::strrchr(map.l_name, '/');
    const char* found = std::strchr(name, '/') || !slash ? map.l_name : slash + 1;
    return std::strcmp(found, name) == 0;
}

/// Whether its own dynamic section calls `map` `name`.
bool IsNamed(const link_map& map, const char* name) {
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

const std::filesystem::path& SharedObject::Path() const {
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
    const auto find = [&](const char* name, bool (*known)(const link_map&, const char*)) {
        const link_map* loaded = first;
        while (loaded && (loaded == map || !known(*loaded, name))) loaded = loaded->l_next;
        return loaded;
    };
    std::vector<SharedObject> dependencies;
    for (const auto* entry = map->l_ld; entry->d_tag != DT_NULL; ++entry) {
        if (entry->d_tag != DT_NEEDED) continue;
        // Nearly every file is found under the name that it is asked for by, and reading a
        // file's soname means a walk through its dynamic section.
        const char* name = names + entry->d_un.d_val;
        const link_map* loaded = find(name, IsFoundAs);
        if (!loaded) loaded = find(name, IsNamed);
        if (loaded) dependencies.push_back(SharedObject(const_cast<link_map*>(loaded)));
    }
    return dependencies;
}

// dlsym would not do: it heeds case, it goes on to search the dependencies, and it knows nothing
// of a file that came in as a dependency and was never opened by name.
void* SharedObject::FindExport(std::string_view name) const {
    const ExportTables& tables = ExportTablesOf(*map);
    const char* names = tables.names;
    const Symbol* found = FindExactly(tables, name);
    if (!found) {
        for (const Symbol& symbol :
             std::span(tables.symbols + tables.first, tables.count - tables.first)) {
            const char* spelling = names + symbol.st_name;
            if (MayEqualIgnoringCase(spelling, name) && EqualsIgnoringCase(spelling, name) &&
                IsExport(tables, symbol)) {
                found = &symbol;
                break;
            }
        }
    }
    return found ? AddressOf(*map, *found, names + found->st_name) : nullptr;
}

}  // namespace platform_system
