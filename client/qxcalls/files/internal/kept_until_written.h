#pragma once

// What a write of this program found as it wrote, for the call that asks for it next. A copy asks
// for a new file's DOS name as soon as the file is made, and for its entry as soon as it is closed;
// the answers that the making and the close found hold until anything else is written.

#include <optional>
#include <string>

#include "client/qxcalls/files/internal/kept_places.h"
#include "network/volumes/node.h"

namespace qxcalls {

/// One answer, which holds while nothing at all has been written since the call that found it, by
/// this program or another, and no attachment or login has changed.
template <typename Answer>
class KeptUntilWritten {
public:
    explicit KeptUntilWritten(Network& network) : network(network) {}

    /// In the call that writes, once it has written all that it writes. The answer is kept only
    /// once the call has succeeded (Confirm).
    void Keep(Answer answer) {
        pending = std::move(answer);
        pendingAt = network.Topic<KeptPlaces>().Now();
    }
    /// Once that call has returned.
    void Confirm(bool succeeded) {
        kept = succeeded ? std::move(pending) : std::nullopt;
        pending.reset();
        keptAt = pendingAt;
    }
    /// Outside a transaction; null where the call has to be made.
    const Answer* Find() {
        if (kept && network.Topic<KeptPlaces>().Now() != keptAt) kept.reset();
        return kept ? &*kept : nullptr;
    }

private:
    Network& network;
    std::optional<Answer> pending;
    std::optional<Answer> kept;
    KeptPlaces::Stamp pendingAt;
    KeptPlaces::Stamp keptAt;
};

struct MadeName {
    ConnectionHandle connection = kNoConnection;
    HandleTarget directory{};
    NameSpace space = NameSpace::kDos;
    /// As the making was asked for it, and as a path in `space` would give it again.
    std::string name;
    std::string dosName;

    bool Names(ConnectionHandle other, HandleTarget place, NameSpace pathSpace,
               std::string_view path) const {
        return connection == other && directory.volume == place.volume &&
               directory.directory == place.directory && space == pathSpace && name == path;
    }
};

/// `network.Topic<MadeNames>()`: the entry that this program made last.
class MadeNames : public KeptUntilWritten<MadeName> {
    using KeptUntilWritten::KeptUntilWritten;
};

/// A file's entry, as a call of this program left it or found it.
struct FileEntry {
    ConnectionHandle connection = kNoConnection;
    VolumeNumber volume = 0;
    network::Node entry;
    /// Whether the caller may see it in a listing of its directory.
    bool visible = false;

    bool Names(ConnectionHandle other, HandleTarget directory, std::string_view name) const {
        return connection == other && volume == directory.volume &&
               entry.parent == directory.directory && entry.name == name;
    }
};
using ClosedEntry = FileEntry;

/// `network.Topic<ClosedEntries>()`: the file that this program has closed last, as the close left
/// its entry.
class ClosedEntries : public KeptUntilWritten<ClosedEntry> {
    using KeptUntilWritten::KeptUntilWritten;
};

struct ListedEntry {
    ConnectionHandle connection = kNoConnection;
    HandleTarget directory{};
    QXENTRY_INFO entry;

    bool Names(ConnectionHandle other, HandleTarget place, std::string_view name) const {
        return connection == other && directory.volume == place.volume &&
               directory.directory == place.directory && entry.name == name;
    }
};

/// `network.Topic<ListedEntries>()`: the entry that a listing of this program found last by its
/// very name.
class ListedEntries : public KeptUntilWritten<ListedEntry> {
    using KeptUntilWritten::KeptUntilWritten;
};

/// `network.Topic<OpenedEntries>()`: the file that this program has opened to read last, as the
/// opening found it. While it is open no making can replace it, and so it holds, once it is closed
/// too, while nothing but other files has been written (KeptPlaces::LeftAlone).
class OpenedEntries {
public:
    explicit OpenedEntries(Network& network) : network(network) {}

    /// In the opening's transaction.
    void Keep(FileEntry opened) { kept = {std::move(opened), network.Topic<KeptPlaces>().Mark()}; }
    /// Outside a transaction, or within a call before it writes; null where the entry has to be
    /// read.
    const FileEntry* Find() {
        if (!kept) return nullptr;
        const EntryAt file{kept->first.volume, kept->first.entry.Id()};
        if (!network.Topic<KeptPlaces>().LeftAlone(kept->second, file)) kept.reset();
        return kept ? &kept->first : nullptr;
    }

private:
    Network& network;
    /// And the mark taken as it was found.
    std::optional<std::pair<FileEntry, std::uint64_t>> kept;
};

}  // namespace qxcalls
