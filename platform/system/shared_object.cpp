#include "platform/system/shared_object.h"

#include <algorithm>
#include <cstdio>
#include <dlfcn.h>
#include <link.h>
#include <span>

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

/// The symbol table's length is recorded nowhere: it ends with the hash table's last chain.
std::size_t CountSymbols(const link_map& map) {
    struct GnuHashHeader {
        Word bucketCount, firstSymbol, filterWords, filterShift;
    };
    const auto* header = FindTable<GnuHashHeader>(map, DT_GNU_HASH);
    if (!header) {
        const Word* classic = FindTable<Word>(map, DT_HASH);
        return classic ? classic[1] : 0;
    }
    const auto* filter = reinterpret_cast<const ElfW(Addr)*>(header + 1);
    const auto* buckets = reinterpret_cast<const Word*>(filter + header->filterWords);
    const Word* chains = buckets + header->bucketCount;
    Word last = *std::max_element(buckets, chains);
    if (last < header->firstSymbol) return header->firstSymbol;
    constexpr Word kEndOfChain = 1;
    while (!(chains[last - header->firstSymbol] & kEndOfChain)) ++last;
    return last + 1;
}

}  // namespace

SharedObject::SharedObject(void* handle) : handle(handle) {
    dlinfo(handle, RTLD_DI_LINKMAP, &map);
}

SharedObject SharedObject::Program() {
    return SharedObject(dlopen(nullptr, RTLD_LAZY));
}

std::optional<SharedObject> SharedObject::Open(const std::filesystem::path& file) {
    if (void* handle = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL)) return SharedObject(handle);
    std::fprintf(stderr, "%s\n", dlerror());
    return std::nullopt;
}

std::filesystem::path SharedObject::Path() const {
    const bool isProgram = *map->l_name == '\0';
    std::error_code ignored;
    return std::filesystem::weakly_canonical(isProgram ? "/proc/self/exe" : map->l_name, ignored);
}

std::vector<SharedObject> SharedObject::Dependencies() const {
    const char* names = FindTable<char>(*map, DT_STRTAB);
    std::vector<SharedObject> dependencies;
    for (const auto* entry = map->l_ld; entry->d_tag != DT_NULL; ++entry) {
        if (entry->d_tag != DT_NEEDED) continue;
        void* needed = dlopen(names + entry->d_un.d_val, RTLD_LAZY | RTLD_NOLOAD);
        if (needed) dependencies.push_back(SharedObject(needed));
    }
    return dependencies;
}

// dlsym alone would not do: it heeds case, and it goes on to search the dependencies.
void* SharedObject::FindExport(std::string_view name) const {
    const char* names = FindTable<char>(*map, DT_STRTAB);
    const char* spelling = nullptr;
    for (const Symbol& symbol : std::span(FindTable<Symbol>(*map, DT_SYMTAB), CountSymbols(*map))) {
        const char* candidate = names + symbol.st_name;
        if (symbol.st_shndx == SHN_UNDEF || !EqualsIgnoringCase(candidate, name)) continue;
        spelling = candidate;
        if (candidate == name) break;
    }
    return spelling ? dlsym(handle, spelling) : nullptr;
}

}  // namespace platform_system
