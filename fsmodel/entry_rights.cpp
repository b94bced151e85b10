// An entry's trustees, and the rights that follow from them.

#include <algorithm>

#include "client/qxcalls/files/trustees.h"
#include "fsmodel/directory_handle.h"
#include "fsmodel/entry_model.h"

namespace {

/// Some servers refuse to answer when there are no rights.
ServerResult RefusalAsNoRights(ServerResult result, FileRights& rights) {
    // Results other than this refusal pass through and leave `rights` as it was. The refusal
    // becomes a success with an empty mask.
    if (result != kErrNoSearchRights) return result;
    rights = 0;
    return kSuccess;
}

// Sends one entry of an edited list as one call, or as none when it is unmarked. Added and changed
// trustees share the last call, because it gives the whole mask and not a difference; PutTrustees
// therefore merges the mask before it comes here.
ServerResult SendTrustee(ConnectionHandle connection, std::string_view path,
                         const NFSTrusteeInfo::Entry& trustee) {
    using enum NFSTrusteeInfo::Mark;
    if (trustee.mark == kUnchanged) return kSuccess;
    if (trustee.mark == kDeleted) {
        return QXDeleteTrustee(connection, kNoDirectoryHandle, path, trustee.objectID);
    }
    return QXAddTrustee(connection, kNoDirectoryHandle, path, trustee.objectID, trustee.rights);
}

}  // namespace

ServerResult NModelFSEntry::GetEffectiveRights(FileRights& rights) {
    const NDirectoryHandle handle(*this);
    if (handle.Error()) return handle.Error();
    // The oldest servers keep rights only for directories.
    const std::string path = IsServerOfAtLeast(kServerType310) ? handle.Path() : "";
    // For the oldest servers the path is empty, and the handle alone says which directory is
    // meant.
    return RefusalAsNoRights(QXGetEffectiveRightsOfEntry(handle.ConnID(), handle, path, rights),
                             rights);
}

ServerResult NModelFSEntry::GetEffectiveRights(FileRights& rights, ObjectId objectID) {
    // A server whose type cannot be learned counts as new and gets past this check, so its failure
    // is left to the handle below.
    if (!IsServerOfAtLeast(kServerType3x)) return kErrFailed;
    const NDirectoryHandle handle(*this);
    if (handle.Error()) return handle.Error();
    return RefusalAsNoRights(
        QXGetObjectEffectiveRights(handle.ConnID(), objectID, handle, handle.Path(), rights),
        rights);
}

ServerResult NModelFSEntry::GetHoldersEffectiveRights(FileRights& rights) {
    const NConnectionID connection = Connect();
    if (!connection.IsValid()) return connection.Error();
    const NDirectoryHandle handle(HoldingDirectory(), connection);
    // Lacking search rights can already stop the handle from being made. That too means no rights
    // in the holding directory, so the handle's error goes through the same translation as the
    // answer of the call.
    if (handle.Error()) return RefusalAsNoRights(handle.Error(), rights);
    return RefusalAsNoRights(
        QXGetEffectiveRightsOfEntry(handle.ConnID(), handle, handle.Path(), rights), rights);
}

// The caller gets a copy to mark up and hand to PutTrustees; the kept list stays as the server
// gave it.
ServerResult NModelFSEntry::GetTrustees(NFSTrusteeInfo& copy, bool reload) {
    if (reload) trustees.Drop();
    ServerResult error = kSuccess;
    copy = trustees.Get(&error, [this](NFSTrusteeInfo& list) { return LoadTrustees(list); });
    return error;
}

// Makes its checks before the first call that changes anything, then sends the trustees one at a
// time. A failure midway returns at once, and what was already sent stays in force.
ServerResult NModelFSEntry::PutTrustees(const NFSTrusteeInfo& changes) {
    const NConnectionID connection = Connect();
    if (!connection.IsValid()) return connection.Error();
    // Of a trustee whose rights were changed, only those rights are sent: another workstation may
    // have changed the others since the list was read.
    const auto changedRights = [](const NFSTrusteeInfo::Entry& trustee) {
        // The bits that differ, whether granted or taken away: 0011 edited to 0110 gives 0101. The
        // lambda also serves as a test, since a mask that is not zero counts as true.
        return trustee.mark == NFSTrusteeInfo::Mark::kChanged
                   ? static_cast<FileRights>(trustee.originalRights ^ trustee.rights)
                   : FileRights{0};
    };
    const auto added = [](const NFSTrusteeInfo::Entry& trustee) {
        return trustee.mark == NFSTrusteeInfo::Mark::kAdded;
    };
    NFSTrusteeInfo stored;
    // The server's present list is needed only to merge changed rights or to check additions. For
    // deletions alone it is enough to know which entry the path leads to now, which spares the
    // scan.
    if (std::ranges::any_of(changes.Entries(), changedRights) ||
        std::ranges::any_of(changes.Entries(), added)) {
        if (const ServerResult result = LoadTrustees(stored)) return result;
    } else if (changes.Source()) {
        stored.SetSource(EntryAtPath());
    }
    // The source is the number of the entry from which the list was read. If the file was deleted
    // and another made under its name, the numbers differ and nothing is sent. A number that
    // cannot be read counts as different too, while a list without a source is not compared.
    if (changes.Source() && stored.Source() != changes.Source()) return kErrInvalidPath;
    // An add would replace the rights that another workstation has given the same trustee.
    if (std::ranges::any_of(changes.Entries(), [&](const NFSTrusteeInfo::Entry& trustee) {
            return added(trustee) && stored.GetEntry(trustee.objectID);
        })) {
        return kErrTrusteeAddedElsewhere;
    }
    // Dropped before the first call, because even a partly sent list makes the kept one stale.
    trustees.Drop();
    const std::string path = PathWithoutServer();
    for (NFSTrusteeInfo::Entry trustee : changes.Entries()) {
        if (trustee.mark == NFSTrusteeInfo::Mark::kChanged) {
            const FileRights changed = changedRights(trustee);
            // Rights changed and changed back leave the trustee as the server has it now, even
            // where another workstation has taken it away meanwhile.
            if (!changed) continue;
            if (const NFSTrusteeInfo::Entry* now = stored.GetEntry(trustee.objectID)) {
                // Takes the changed bits from the edit and the others from the server. With 0011
                // edited to 0110, `changed` is 0101; if the server now has 1011, the result is
                // 1010 | 0100 = 1110. A trustee that is gone from the server skips this and is
                // sent with its edited rights whole.
                trustee.rights = (now->rights & ~changed) | (trustee.rights & changed);
            }
        }
        if (const ServerResult result = SendTrustee(connection, path, trustee)) return result;
    }
    return kSuccess;
}

ServerResult NModelFSEntry::LoadTrustees(NFSTrusteeInfo& list) {
    const NConnectionID connection = Connect();
    if (!connection.IsValid()) return connection.Error();
    list = NFSTrusteeInfo(IsServerOfAtLeast(kServerType310));
    list.SetSource(EntryAtPath());

    const std::string path = PathWithoutServer();
    // The call moves `sequence` on from batch to batch, and the scan is over when it comes back as
    // kScanStart.
    for (std::uint32_t sequence = 0; sequence != kScanStart;) {
        std::vector<FileTrustee> batch;
        const ServerResult result =
            QXIntScanForTrustees(connection, kNoDirectoryHandle, path, sequence, batch);
        // Taken as the end of the list and not as a failure, so the trustees gathered so far are
        // kept.
        if (result == kErrInvalidPath) break;
        if (result != kSuccess) return result;
        for (const auto& [objectID, rights] : batch) list.AddEntry(objectID, rights, false);
    }
    return kSuccess;
}

// Reads the number anew from the server. Any failure gives no number, which PutTrustees treats as
// a mismatch when the edited list has a source.
std::optional<EntryNumber> NModelFSEntry::EntryAtPath() {
    const NDirectoryHandle handle(*this);
    QXENTRY_INFO now;
    if (handle.Error() || ReadInfo(handle, now) != kSuccess) return std::nullopt;
    return now.sequence;
}

// Guards a change that rests on an earlier read: the information is read again through the handle,
// and a different entry number means that the path now leads to another entry. A failure of the
// read itself is passed on.
ServerResult NModelFSEntry::RefuseAnother(const NDirectoryHandle& handle,
                                          const QXENTRY_INFO& read) {
    QXENTRY_INFO now;
    if (const ServerResult result = ReadInfo(handle, now)) return result;
    return now.sequence == read.sequence ? ServerResult{kSuccess} : kErrBadDirectoryHandle;
}
