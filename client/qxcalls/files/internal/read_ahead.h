#pragma once

// Listings that read ahead. A call that gives one entry of a listing reads the entries after it
// in the same transaction, and the calls that go on with the listing take them from here for as
// long as nothing has been written, by any program, and no attachment of this workstation has
// changed: they are then what the server would answer. Any other call, and the first one after a
// change, asks the server again, so that a listing sees entries added or removed meanwhile and
// meets an error at the entry where the server meets it.

#include <deque>

#include "client/qxcalls/files/internal/file_server.h"
#include "network/servers/connections.h"

namespace qxcalls {

/// What has to stay the same for entries read ahead to hold.
struct ListingStamp {
    std::pair<std::int64_t, std::int64_t> revision;
    std::uint64_t attachments = 0;

    static ListingStamp Of(Network& network) {
        return {network.GetStore().Revision(), network.Topic<network::Connections>().Changes()};
    }
    bool operator==(const ListingStamp&) const = default;
};

/// An entry of a listing, and where the listing goes on after it.
template <typename Entry>
struct Listed {
    EntryNumber id = 0;
    Entry entry;
};

/// The entries read ahead of the latest listing of one kind: `network.Topic<ReadAhead<...>>()`.
/// `Key` says whose listing it is, of what, and which entries it gives.
template <typename Key, typename Entry>
class ReadAhead {
public:
    static constexpr std::size_t kFirst = 8;
    static constexpr std::size_t kMost = 256;

    explicit ReadAhead(Network&) {}

    /// Whether the entry after `after` is kept and still holds.
    bool Holds(const Key& key, EntryNumber after, const ListingStamp& now) const {
        return !kept.empty() && after == last && key == this->key && now == stamp;
    }
    Listed<Entry> Take() {
        Listed<Entry> next = std::move(kept.front());
        kept.pop_front();
        last = next.id;
        return next;
    }

    /// How many entries to read past the one after `after`: a few for a listing that starts, as
    /// its caller may want only one, and more as it goes on.
    std::size_t Wanted(const Key& key, EntryNumber after) const {
        const bool goesOn = after == last && key == this->key;
        return goesOn ? std::min(2 * std::max(size, kFirst), kMost) : kFirst;
    }

    void Keep(Key listing, EntryNumber after, ListingStamp at, std::deque<Listed<Entry>> entries) {
        key = std::move(listing);
        last = after;
        stamp = at;
        size = entries.size();
        kept = std::move(entries);
    }

private:
    Key key{};
    EntryNumber last = 0;
    ListingStamp stamp;
    std::size_t size = 0;
    std::deque<Listed<Entry>> kept;
};

/// Runs the listing call `name`, which gives in `found` the entry after `after`, or kErrNotFound
/// at the end. `keyOf(network)` names the listing and may refuse; `read(server, after, count)`
/// reads up to `count` entries after `after` in order, inside the call's transaction.
template <typename Entry, typename KeyOf, typename Read>
ServerResult ReadListing(std::string_view name, ConnectionHandle connection, EntryNumber after,
                         Listed<Entry>& found, KeyOf&& keyOf, Read&& read) {
    using Key = std::invoke_result_t<KeyOf, Network&>;
    using Ahead = ReadAhead<Key, Entry>;
    struct Kept {
        Ahead& ahead;
        Key key;
        ListingStamp stamp;
    };
    // Read before the call's transaction, so that entries are never newer than their stamp.
    std::optional<Kept> kept;
    try {
        Network& network = Network::Current();
        kept.emplace(network.Topic<Ahead>(), keyOf(network), ListingStamp::Of(network));
    } catch (const network::Refusal&) {
        // The call itself says what is wrong.
    }
    if (kept && kept->ahead.Holds(kept->key, after, kept->stamp)) {
        if (const int fault = network::BeginKeptCall(name)) return fault;
        found = kept->ahead.Take();
        return kSuccess;
    }
    return FileCall(name, connection, Access::kRead, [&](const FileServer& server) -> ServerResult {
        std::vector<Listed<Entry>> entries;
        if (kept) {
            try {
                entries = read(server, after, 1 + kept->ahead.Wanted(kept->key, after));
            } catch (const network::Refusal&) {
                // Unless the first entry meets it, the call that asks for that entry does.
                kept.reset();
            }
        }
        if (!kept) entries = read(server, after, 1);
        if (entries.empty()) return kErrNotFound;
        found = std::move(entries.front());
        if (kept) {
            kept->ahead.Keep(std::move(kept->key), found.id, kept->stamp,
                             {std::make_move_iterator(entries.begin() + 1),
                              std::make_move_iterator(entries.end())});
        }
        return kSuccess;
    });
}

}  // namespace qxcalls
