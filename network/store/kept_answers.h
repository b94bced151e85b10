#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <type_traits>
#include <utility>

#include "network/store/store.h"

namespace network {

/// As many answers as are asked for, where they are few by their nature: the volumes, the users.
inline constexpr std::size_t kKeepAll = std::numeric_limits<std::size_t>::max();

/// The revision that a connection's kept answers stand by: of the whole store, or of the tables
/// that they follow from alone.
template <const WatchedTables* kWatched>
std::pair<std::int64_t, std::int64_t> KeptRevision(Store& store) {
    if constexpr (kWatched == nullptr) {
        return store.Revision();
    } else {
        return store.Revision(*kWatched);
    }
}

/// Answers that one connection has worked out, kept beside it for as long as its Revision stands:
/// anything written, undone or committed by another program lets them all go, or, where the
/// answers follow from `*kWatched` alone, anything written to those tables or undone, or committed
/// by another program. At most `kMost` are kept; the one after lets the others go, as the few that
/// a window asks for again and again are soon asked for again.
///
/// Each kind of answer is a type of its own, which is its slot beside the store, so that two kinds
/// of the same key and value never share one:
///
///     struct ChildrenFound : KeptAnswers<ChildrenFound, Key, std::optional<Node>, 64> {};
template <typename Kind, typename Key, typename Value, std::size_t kMost,
          const WatchedTables* kWatched = nullptr>
class KeptAnswers {
public:
    /// The answer for the key, worked out by `work()` unless it is kept. It stands until the next
    /// call on the same store.
    template <typename Work>
    static const Value& Find(Store& store, Key key, Work&& work) {
        static_assert(std::is_base_of_v<KeptAnswers, Kind>);
        KeptAnswers& kept = store.Kept<Kind>();
        const auto current = KeptRevision<kWatched>(store);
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

/// The one answer asked for last, kept as KeptAnswers keeps many, for a question that is asked
/// again and again of the same key before the next: no map to make or look through.
///
///     struct BodyFound : KeptAnswer<BodyFound, Key, std::optional<std::int64_t>, &kBodyWrites> {};
template <typename Kind, typename Key, typename Value, const WatchedTables* kWatched = nullptr>
class KeptAnswer {
public:
    /// The answer for the key, worked out by `work()` unless it was the last asked for and nothing
    /// has let it go since. It stands until the next call on the same store.
    template <typename Work>
    static const Value& Find(Store& store, const Key& key, Work&& work) {
        static_assert(std::is_base_of_v<KeptAnswer, Kind>);
        KeptAnswer& kept = store.Kept<Kind>();
        const auto current = KeptRevision<kWatched>(store);
        if (kept.revision != current || !kept.known || kept.known->first != key) {
            Value answer = std::forward<Work>(work)();
            kept.known.emplace(key, std::move(answer));
            kept.revision = current;
        }
        return kept.known->second;
    }

private:
    std::pair<std::int64_t, std::int64_t> revision{-1, -1};
    std::optional<std::pair<Key, Value>> known;
};

}  // namespace network
