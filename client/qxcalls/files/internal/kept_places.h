#pragma once

// Where directories lie. A copy looks up the directory that it writes into several times for each
// file; what it writes there, files made, written and closed, moves no directory, and so the
// answer to the first look-up holds for the next ones.

#include <compare>
#include <map>
#include <optional>
#include <set>
#include <string>

#include "client/qxcalls/files/internal/file_server.h"
#include "network/volumes/directory_handles.h"

namespace qxcalls {

using network::HandleTarget;

/// A file or directory of a volume.
struct EntryAt {
    VolumeNumber volume = 0;
    EntryNumber entry = 0;

    auto operator<=>(const EntryAt&) const = default;
};

/// `network.Topic<KeptPlaces>()`: the directories that this program's calls have found, each by
/// what it was asked for. They hold while no attachment or login has changed, nothing written has
/// been undone, and nothing has been written, by this program or another, but by this program's
/// calls that leave every directory where it was (LeavesDirectories).
class KeptPlaces {
public:
    enum class Asked : std::uint8_t { kPath, kLocation, kNumber, kVolume, kWalk };

    /// A path without a directory handle, in the name space given; a directory's number; the
    /// name of a volume, which is kept as its root; or a volume's name and the names of the
    /// directories below it that a path walks through, each after a NUL.
    struct Key {
        ConnectionHandle connection = kNoConnection;
        Asked asked = Asked::kPath;
        NameSpace space = NameSpace::kDos;
        HandleTarget number{};
        std::string path{};

        auto operator<=>(const Key& other) const {
            return std::tie(connection, asked, space, number.volume, number.directory, path) <=>
                   std::tie(other.connection, other.asked, other.space, other.number.volume,
                            other.number.directory, other.path);
        }
    };

    explicit KeptPlaces(Network& network) : network(network) {}

    /// What a path from a volume's name walks through before its last name.
    static Key WalkKey(ConnectionHandle connection, const ServerPath& path, NameSpace space);

    /// The last name of a path from a volume's name, and the directory that it lies in.
    struct LastName {
        HandleTarget directory;
        std::string name;
    };
    /// Outside a transaction, for a path asked without a directory handle; empty unless the
    /// connection and the directory before the path's last name are kept.
    std::optional<LastName> FindLastName(ConnectionHandle connection, DirectoryHandle handle,
                                         std::string_view path, NameSpace space);

    /// Outside a transaction, or within a call, for which whatever the call has written so far
    /// drops every answer; empty where the directory has to be found.
    std::optional<HandleTarget> Find(const Key& key);
    /// What a call has found, in its transaction.
    void Keep(Key key, HandleTarget directory);

    /// What has been written, by this program and others, and who is calling.
    struct Stamp {
        std::pair<std::int64_t, std::int64_t> revision;
        std::uint64_t changes = 0;
        ObjectId caller = 0;

        bool operator==(const Stamp&) const = default;
    };

    Stamp Now() const;

    /// For an answer about an entry that the caller holds open, so that no making can replace it.
    std::uint64_t Mark();
    /// Whether, since the mark, no other program has committed, and this program has written only
    /// through calls that leave every directory where it was, none of them to `entry`.
    bool LeftAlone(std::uint64_t mark, EntryAt entry);
    /// Within a call that leaves the directories: it also removes or replaces `entry`.
    void Writes(EntryAt entry) { written.insert(entry); }

    /// A directory's entry as a call read it from the volume with that id, which holds on the
    /// same terms as the places: the calls that leave the directories change only the totals of
    /// the space below one, which its entry does not hold.
    std::optional<Node> FindDirectory(std::int64_t volume, EntryNumber directory);
    void KeepDirectory(std::int64_t volume, const Node& directory);

private:
    friend class LeavesDirectories;

    std::map<Key, HandleTarget>& KeptAt(const Stamp& now);
    void Drop();

    Network& network;
    Stamp keptAt;
    std::map<Key, HandleTarget> kept;
    std::map<std::pair<std::int64_t, EntryNumber>, Node> directories;
    /// Moves on whenever what was kept is dropped.
    std::uint64_t era = 0;
    /// The entries that the calls which left the directories have written since.
    std::set<EntryAt> written;
};

/// Lives around a call that writes to a file alone: it makes, writes, stamps or closes one, or
/// takes back one that it made. The directories kept before it still hold after it, unless another
/// program has written meanwhile.
class LeavesDirectories {
public:
    /// Does nothing unless the call does leave them. `entry` is the file that it writes, unless
    /// it makes one.
    explicit LeavesDirectories(bool leaves, std::optional<EntryAt> entry = std::nullopt);
    ~LeavesDirectories();
    LeavesDirectories(const LeavesDirectories&) = delete;
    LeavesDirectories& operator=(const LeavesDirectories&) = delete;

private:
    KeptPlaces* places = nullptr;
    KeptPlaces::Stamp before;
    std::optional<EntryAt> entry;
};

/// Runs the call `name`, which finds a directory by what `key` says and then gives
/// `use(server, directory)`. Where the directory is kept, without a transaction; otherwise
/// `find(server)` finds it in one, and a directory that it finds is kept.
template <typename Find, typename Use>
ServerResult KeptPlaceCall(std::string_view name, const KeptPlaces::Key& key, Find&& find,
                           Use&& use) {
    Network* current = nullptr;
    const auto kept = [&](Network& network) -> std::optional<std::pair<Connection, HandleTarget>> {
        current = &network;
        const Connection* const known = network.Topic<network::Connections>().Kept(key.connection);
        if (!known) return std::nullopt;
        // Copied at once: what is kept lasts only until the connections are next asked.
        Connection connection = *known;
        const std::optional<HandleTarget> directory = network.Topic<KeptPlaces>().Find(key);
        if (!directory) return std::nullopt;
        return std::pair(std::move(connection), *directory);
    };
    const auto answer = [&](const std::pair<Connection, HandleTarget>& found) {
        use(FileServer(*current, found.first), found.second);
    };
    return ToServerResult(network::KeptOrCall(name, kept, answer, [&](Network& network) {
        const FileServer server(network, ConnectionOf(network, key.connection));
        const Place place = find(server);
        const HandleTarget directory{place.session.volume.number, place.node.Id()};
        if (place.node.IsDirectory()) network.Topic<KeptPlaces>().Keep(key, directory);
        use(server, directory);
    }));
}

/// The same for a call that may be asked from a directory handle, which is answered by the server.
template <typename Find, typename Use>
ServerResult PlaceCall(std::string_view name, DirectoryHandle handle, const KeptPlaces::Key& key,
                       Find&& find, Use&& use) {
    if (handle == kNoDirectoryHandle) return KeptPlaceCall(name, key, find, use);
    return FileCall(name, key.connection, Access::kRead, [&](const FileServer& server) {
        const Place place = find(server);
        use(server, HandleTarget{place.session.volume.number, place.node.Id()});
    });
}

}  // namespace qxcalls
