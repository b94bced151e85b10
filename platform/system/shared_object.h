#pragma once

#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

struct link_map;

namespace platform_system {

/// A file that the dynamic linker has mapped. It stays mapped until the program ends.
class SharedObject {
public:
    static SharedObject Program();
    /// Whether Open says on the error stream why a file cannot be mapped.
    enum class Failure { kSaid, kUnsaid };
    static std::optional<SharedObject> Open(const std::filesystem::path& file,
                                            Failure failure = Failure::kSaid);

    const std::filesystem::path& Path() const;
    /// What it is linked against directly.
    std::vector<SharedObject> Dependencies() const;
    /// Its own export of that name, spelt exactly so or else in another case.
    void* FindExport(std::string_view name) const;

    bool operator==(const SharedObject&) const = default;

private:
    /// Of a handle that dlopen gave.
    explicit SharedObject(void* handle);
    explicit SharedObject(link_map* map) : map(map) {}

    link_map* map = nullptr;
};

}  // namespace platform_system
