#include "client/qxcalls/files/internal/kept_places.h"

#include "network/directory/directory.h"

namespace qxcalls {

KeptPlaces::Key KeptPlaces::WalkKey(ConnectionHandle connection, const ServerPath& path,
                                    NameSpace space) {
    Key key{.connection = connection, .asked = Asked::kWalk, .space = space, .path = path.volume};
    for (const std::string& name : std::span(path.names).first(path.names.size() - 1)) {
        (key.path += '\0') += name;
    }
    return key;
}

std::optional<KeptPlaces::LastName> KeptPlaces::FindLastName(ConnectionHandle connection,
                                                             DirectoryHandle handle,
                                                             std::string_view path,
                                                             NameSpace space) {
    if (handle != kNoDirectoryHandle || !network.Topic<network::Connections>().Kept(connection)) {
        return std::nullopt;
    }
    ServerPath parts(path, space);
    if (parts.names.empty() || parts.endsInSeparator) return std::nullopt;
    const std::optional<HandleTarget> directory = Find(WalkKey(connection, parts, space));
    if (!directory) return std::nullopt;
    return LastName{*directory, std::move(parts.names.back())};
}

std::optional<HandleTarget> KeptPlaces::Find(const Key& key) {
    const auto& answers = KeptAt(Now());
    const auto found = answers.find(key);
    if (found == answers.end()) return std::nullopt;
    return found->second;
}

void KeptPlaces::Keep(Key key, HandleTarget directory) {
    KeptAt(Now()).insert_or_assign(std::move(key), directory);
}

std::optional<Node> KeptPlaces::FindDirectory(std::int64_t volume, EntryNumber directory) {
    KeptAt(Now());
    const auto found = directories.find({volume, directory});
    if (found == directories.end()) return std::nullopt;
    return found->second;
}

void KeptPlaces::KeepDirectory(std::int64_t volume, const Node& directory) {
    KeptAt(Now());
    directories.insert_or_assign({volume, directory.Id()}, directory);
}

KeptPlaces::Stamp KeptPlaces::Now() const {
    return {network.GetStore().Revision(), network.Topic<network::Connections>().Changes(),
            network.GetDirectory().GetCaller().id};
}

std::uint64_t KeptPlaces::Mark() {
    KeptAt(Now());
    return era;
}

bool KeptPlaces::LeftAlone(std::uint64_t mark, EntryAt entry) {
    KeptAt(Now());
    return era == mark && !written.contains(entry);
}

std::map<KeptPlaces::Key, HandleTarget>& KeptPlaces::KeptAt(const Stamp& now) {
    if (std::exchange(keptAt, now) != now) Drop();
    return kept;
}

void KeptPlaces::Drop() {
    kept.clear();
    directories.clear();
    written.clear();
    ++era;
}

LeavesDirectories::LeavesDirectories(bool leaves, std::optional<EntryAt> entry) : entry(entry) {
    if (!leaves) return;
    try {
        auto& kept = Network::Current().Topic<KeptPlaces>();
        before = kept.Now();
        if (before == kept.keptAt) places = &kept;
    } catch (const network::Refusal&) {
        // The call itself meets what is wrong.
    }
}

LeavesDirectories::~LeavesDirectories() {
    if (!places) return;
    try {
        const KeptPlaces::Stamp after = places->Now();
        // Another program's commit meanwhile may have moved anything.
        if (after.revision.first == before.revision.first && after.changes == before.changes &&
            after.caller == before.caller && places->keptAt == before) {
            places->keptAt = after;
            if (entry) places->written.insert(*entry);
        }
    } catch (const network::Refusal&) {
        places->Drop();
    }
}

}  // namespace qxcalls
