#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <utility>

#include "network/store/store.h"

namespace network {

/// Answers that one connection has worked out, kept beside it for as long as its Revision stands:
/// anything written, undone or committed by another program lets them all go. At most `kMost`
/// are kept; the one after lets the others go, as the few that a window asks for again and again
/// are soon asked for again.
template <typename Key, typename Value, std::size_t kMost>
class KeptAnswers {
public:
    /// The answer for the key, worked out by `work()` unless it is kept. It stands until the next
    /// call on the same store.
    template <typename Work>
    static const Value& Find(Store& store, Key key, Work&& work) {
        KeptAnswers& kept = store.Kept<KeptAnswers>();
        const auto current = store.Revision();
        if (std::exchange(kept.revision, current) != current) kept.known.clear();
        auto found = kept.known.find(key);
        if (found == kept.known.end()) {
            if (kept.known.size() >= kMost) kept.known.clear();
            Value answer = std::forward<Work>(work)();
            found = kept.known.emplace(std::move(key), std::move(answer)).first;
        }
        return found->second;
    }

private:
    std::pair<std::int64_t, std::int64_t> revision{-1, -1};
    std::map<Key, Value> known;
};

}  // namespace network
