/*
 * Pairs the record last read from the server with changes still to be sent. Info fills the record
 * through ReadInfo, which derived classes supply; the setters store values in `pending` and mark
 * them in `changeMask`; Write has SendChanges send them and then clears both sides. ReadAgain
 * refreshes the record before single bits are changed. Calls about the volume go through OnVolume,
 * which connects first and then finds the volume's number.
 */
#include "fsmodel/entry_model.h"

#include "client/qxcalls/files/volumes.h"
#include "dircore/fs_init.h"
#include "dircore/servers/connection_id.h"
#include "fsmodel/directory_handle.h"

NModelFSEntry::NModelFSEntry(const NModelInit& init, std::uint32_t classType)
    : NModelFS(init, classType) {
    if (const auto* entry = dynamic_cast<const NMFSEntryInfoInit*>(&init)) {
        volumeObject = entry->DSVolumeName();
        serverObject = entry->DSServerName();
    }
}

// Looks for an existing model of the volume's root and copies its name, which is kept from then
// on. For a path such as SYS:PUBLIC/A, find gives 3, so the key is the server's name, a slash and
// "SYS:". While no name is found, the next call looks again.
const std::string& NModelFSEntry::DSVolumeName() const {
    if (!volumeObject.empty()) return volumeObject;
    const std::string path = GetPathWithVolume(ObjectName());
    const std::string root = ServerName() + '/' + path.substr(0, path.find(':') + 1);
    const auto* volume =
        dynamic_cast<const NModelFSEntry*>(NModel::AlreadyPresent(classes::kFSVolume, root));
    if (volume && volume != this) volumeObject = volume->volumeObject;
    return volumeObject;
}

const QXENTRY_INFO& NModelFSEntry::Info(ServerResult* error) {
    return record.Get(error, [this](QXENTRY_INFO& info) {
        const NDirectoryHandle handle(*this);
        return handle.Error() ? handle.Error() : ReadInfo(handle, info);
    });
}

ServerResult NModelFSEntry::SetAttributes(std::uint32_t attributes) {
    return Change(kChangeAttributes, pending.attributes, attributes);
}

// Builds on pending attributes if there are some, otherwise on those the server has now. From
// 0x21, turning 0x01 off gives (0x21 & ~0x01) | 0 = 0x20, and turning 0x02 on gives 0x23.
ServerResult NModelFSEntry::SetAttribute(std::uint32_t attributes, bool on) {
    return ChangeStoredAttributes(attributes, on ? attributes : 0);
}

ServerResult NModelFSEntry::SetInheritedRightsMask(FileRights mask) {
    return Change(kChangeInheritedRights, pending.inheritedRightsMask, mask);
}

ServerResult NModelFSEntry::SetCreationDate(std::uint16_t date) {
    return Change(kChangeCreationDate, pending.created.date, date);
}

ServerResult NModelFSEntry::SetCreationTime(std::uint16_t time) {
    return Change(kChangeCreationTime, pending.created.time, time);
}

ServerResult NModelFSEntry::SetOwnerID(ObjectId owner) {
    return Change(kChangeOwner, pending.ownerID, owner);
}

ServerResult NModelFSEntry::SetModifyDate(std::uint16_t date) {
    return Change(kChangeModifyDate, pending.modified.date, date);
}

ServerResult NModelFSEntry::SetModifyTime(std::uint16_t time) {
    return Change(kChangeModifyTime, pending.modified.time, time);
}

ServerResult NModelFSEntry::SetLastArchivedDate(std::uint16_t date) {
    return Change(kChangeArchivedDate, pending.archived.date, date);
}

ServerResult NModelFSEntry::SetLastArchivedTime(std::uint16_t time) {
    return Change(kChangeArchivedTime, pending.archived.time, time);
}

ServerResult NModelFSEntry::SetLastArchiverID(ObjectId archiver) {
    return Change(kChangeArchiver, pending.archiverID, archiver);
}

ServerResult NModelFSEntry::ReadAgain() {
    ServerResult error = kSuccess;
    // The number is copied out before Hold replaces the record. A failed read is not reported
    // here, because ChangeStoredBits asks Info again and returns that error.
    const EntryNumber sequence = Info(&error).sequence;
    if (error) return kSuccess;
    QXENTRY_INFO now;
    const NDirectoryHandle handle(*this);
    if (NConnectionID::HasTold(handle.Error())) return handle.Error();
    // One that is no longer found under its name, or is another entry now, keeps what was read:
    // the write goes to the entry that was read, or says why it cannot.
    if (handle.Error() || ReadInfo(handle, now) != kSuccess || now.sequence != sequence) {
        return kSuccess;
    }
    record.Hold(now);
    return kSuccess;
}

ServerResult NModelFSEntry::Write() {
    // With nothing pending no call is made, but the record is still dropped below, so the next
    // getter reads anew.
    if (changeMask != 0) {
        ServerResult error = kSuccess;
        const QXENTRY_INFO& current = Info(&error);
        if (error) return error;
        const NDirectoryHandle handle(*this);
        // What was read and is no longer found has gone, as one replaced by another has.
        if (handle.Error() == kErrInvalidPath || handle.Error() == kErrNotFound) {
            return kErrBadDirectoryHandle;
        }
        if (handle.Error()) return handle.Error();
        if (const ServerResult result = SendChanges(handle, current)) return result;
    }
    // The returns above skip this, which is what keeps the changes after a failure.
    Clear();
    return kSuccess;
}

// The mask has to go together with `pending`: a bit left set would name a field that has just been
// zeroed. The volume's number and name spaces stay cached.
void NModelFSEntry::Clear() {
    changeMask = 0;
    pending = {};
    record.Drop();
}

::VolumeNumber NModelFSEntry::VolumeNumber(ServerResult* error) {
    return volumeNumber.Get(error, [this](::VolumeNumber& number) {
        const NConnectionID connection = Connect();
        if (!connection.IsValid()) return connection.Error();
        ParsedPath parts;
        if (const ServerResult result = QXParsePath(Path(), parts)) return result;
        return QXGetVolumeNumber(connection, parts.volume, number);
    });
}

ServerResult NModelFSEntry::OnVolume(const VolumeCall& call) {
    const NConnectionID connection = Connect();
    if (!connection.IsValid()) return connection.Error();
    ServerResult error = kSuccess;
    const ::VolumeNumber number = VolumeNumber(&error);
    return error ? error : call(connection, number);
}

std::uint32_t NModelFSEntry::VolumeFeatures(ServerResult* error) {
    ExtendedVolumeInfo info;
    const ServerResult result = OnVolume([&](ConnectionHandle connection, ::VolumeNumber volume) {
        // The server is not asked here, but it has already been connected and the volume's number
        // found, so a failure of either still reaches `error`.
        if (!IsServerOfAtLeast(kServerTypeDirectory)) return ServerResult{kSuccess};
        return QXGetExtendedVolumeInfo(connection, volume, info);
    });
    if (error) *error = result;
    return info.features;
}
