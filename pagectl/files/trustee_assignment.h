#pragma once

#include "fsmodel/entry_model.h"

/// One assignment of an object's rights to a file, a directory or a volume's root, as the server
/// had it when this was made, and what has been done to it since.
class QX_API NTrusteePathsInfo {
public:
    enum class Status : std::uint8_t { kUnchanged = 0, kChanged = 1, kNew = 2, kDeleted = 4 };
    /// The step at which reading failed.
    enum class Stage { kRead = 0, kUserRights = 3, kTrusteeList = 4, kTrusteeID = 5 };

    /// What a new assignment starts with: Read and File Scan.
    static constexpr FileRights kNewRights = 0x0041;

    /// Reads the assignment of the trustee, a full name, from the entry's server.
    NTrusteePathsInfo(Use<NModelFSEntry> entry, std::string_view trustee);
    virtual ~NTrusteePathsInfo();

    NModelFSEntry& Entry() const { return *entry; }
    /// The full name of the Volume object.
    const std::string& VolumeName() const { return entry->DSVolumeName(); }
    /// Inside the volume, without the colon and the "\" after it; empty for the root.
    const std::string& Path() const { return path; }
    bool IsDirectory() const;

    Stage FailedStage() const { return stage; }
    ServerResult Error() const { return error; }

    /// Whether the user may change it: with Access Control, or as a supervisor of the server.
    bool IsEditable() const { return (userRights & kFileRightAccessControl) || supervisor; }
    FileRights Rights() const { return rights; }
    void SetRight(FileRights bit, bool on) { SetRights(on ? rights | bit : rights & ~bit); }
    void SetRights(FileRights given);
    Status GetStatus() const { return status; }
    /// A new one stays new when it changes.
    void SetStatus(Status next);

    /// Sends the change, if there is one and the user may make it. 0 when it is written.
    ServerResult PutTrustees() const;

private:
    void Read(std::string_view trustee);

    Use<NModelFSEntry> entry;
    std::string path;
    ObjectId trusteeID = 0;
    /// The entry whose trustees were read.
    std::optional<EntryNumber> source;
    FileRights userRights = 0;
    FileRights rights = 0;
    /// As the server had them when they were read.
    FileRights readRights = 0;
    bool supervisor = false;
    Stage stage = Stage::kRead;
    ServerResult error = kSuccess;
    Status status = Status::kUnchanged;
};
