#include "framework/containers/interned.h"

#include <mutex>
#include <unordered_set>

namespace {

struct Hash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const {
        return std::hash<std::string_view>{}(text);
    }
};

}  // namespace

const std::string& Interned(std::string_view text) {
    // Objects come in runs of one class, so the last text answers most asks without the lock.
    thread_local const std::string* last = nullptr;
    if (last && *last == text) return *last;

    static std::mutex guard;
    static std::unordered_set<std::string, Hash, std::equal_to<>> texts;
    const std::scoped_lock lock(guard);
    auto found = texts.find(text);
    if (found == texts.end()) found = texts.emplace(text).first;
    last = &*found;
    return *found;
}
