#pragma once

#include "client/qxcalls/files/salvage.h"
#include "dircore/fs_init.h"
#include "fsmodel/cached.h"
#include "fsmodel/entry_fields.h"
#include "fsmodel/model_fs.h"

/// A deleted file that can still be salvaged. Its title is the name that the file had; the model's
/// name adds the file's number, since several may have had that name.
class QX_API NMFSDeletedFile : public NModelFS, public EntryFields {
public:
    explicit NMFSDeletedFile(const NMFSDeletedFileInfoInit& init);

    const QXDELETED_INFO& Info(ServerResult* error = nullptr) override;
    std::uint16_t DeletedDate(ServerResult* error = nullptr) { return Info(error).deleted.date; }
    std::uint16_t DeletedTime(ServerResult* error = nullptr) { return Info(error).deleted.time; }
    ObjectId DeletorID(ServerResult* error = nullptr) { return Info(error).deletorID; }
    ObjectId ModifierID(ServerResult* error = nullptr) { return LastModifierID(error); }

    // After either has succeeded the model stands for nothing. A server that cannot salvage gives
    // kErrFailed.

    /// Restores the file under that name; kErrSalvageNameTaken if a file has it.
    ServerResult UnDeleteEntry(std::string_view name);
    ServerResult PurgeDeletedFile();
    int Remove() override { return PurgeDeletedFile(); }

private:
    ServerResult ReadInfo(QXDELETED_INFO& info);
    ServerResult CheckServer(const NConnectionID& connection);

    SalvageLocation location;
    Cached<QXDELETED_INFO> record;
};
