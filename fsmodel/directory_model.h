#pragma once

#include <functional>
#include <limits>
#include <span>

#include "client/qxcalls/files/salvage.h"
#include "dircore/fs_init.h"
#include "fsmodel/entry_model.h"

class NMFSDeletedFile;
class TWindowsObject;
struct NMarkedNode;
struct Path_T;

/// A salvageable file as a listing found it.
struct DeletedFileFound {
    SalvageLocation location;
    QXDELETED_INFO record;
    /// Found among the files of deleted directories, kept at the volume's root.
    bool sheltered = false;
};

/// Why a copy or move has stopped.
struct CopyFailure {
    /// A resource string, to be formatted with the marked entry's name and `error`; 0 if all went
    /// well.
    int message = 0;
    /// The server's code, or kErrFailed.
    ServerResult error = kSuccess;

    explicit operator bool() const { return message != 0; }
    bool operator==(const CopyFailure&) const = default;
};

/// A directory on a volume.
class QX_API NModelFSDirectory : public NModelFSEntry {
public:
    /// The RestrictionLimit of a directory that has none.
    static constexpr std::uint32_t kNoLimit = 0xFFFFFFFF;

    explicit NModelFSDirectory(const NModelInit& init);

    /// Creates the directory with that path, in capitals. Its parent has to exist.
    static ServerResult Conceive(std::string_view path);
    /// Why a user's home directory could not be created; empty for success.
    static std::string RetrieveDirErrorText(ServerResult error, const Path_T& home);

    /// Creates a subdirectory.
    ServerResult Add(std::string_view name);
    int Remove() override;
    Presence FindOnNetwork() override;
    /// Takes only the last component of `newName`; kErrAllNamesExist when that is taken.
    ServerResult SetNSNames(std::string_view nameSpace, std::string& newName,
                            RenameScope scope) override;
    void Clear() override;

    // Listing.

    bool Container() const override { return true; }
    /// The records are NMFSEntryInfoInit: directories, then files. With a filter each kind is
    /// sorted, and its pattern for files holds for both.
    int GetSubords(NList<NModelInit>& records, const NBrowserFilterPrefs* filter) override;
    int GetSubordsCount(std::size_t& count) override;
    int ListContainable(std::vector<std::string>& classNames) override;

    // Space, in KB. A server of type 0 has no figures, and gives kErrFailed.

    bool IsRestricted(ServerResult* error = nullptr);
    std::uint32_t RestrictionLimit(ServerResult* error = nullptr);
    /// Rounds down to units of 4 KB.
    ServerResult SetRestrictionLimit(std::uint32_t kilobytes);
    ServerResult RemoveRestrictionLimit();
    std::uint64_t SpaceUsed(ServerResult* error = nullptr);
    std::uint64_t MaxSpaceAvailable(ServerResult* error = nullptr);
    virtual std::uint64_t CurrentSpaceAvailable(ServerResult* error = nullptr);

    // These bring files and whole trees into this directory, in order, and may ask the user before
    // they replace a file. The first failure marks its node and ends the work; what is done stays
    // done. The dependents of a moved entry hear that it is deleted. Nobody hears of the new
    // entries: see madeNewEntry.

    CopyFailure Copy(std::span<NMarkedNode> sources);
    CopyFailure Move(std::span<NMarkedNode> sources);

    // These append the salvageable files whose names fit the pattern, or all for an empty one. The
    // user sees the progress above `parent` and may cancel, which is no failure. What was found
    // before a failure stays in the list. A server of type 0 gives kErrFailed.

    ServerResult GetDeletedFiles(std::vector<Use<NMFSDeletedFile>>& files, std::string_view pattern,
                                 TWindowsObject* parent,
                                 std::size_t maximum = std::numeric_limits<std::size_t>::max());
    /// Those of the deleted directories of the whole volume.
    ServerResult GetDeletedFilesFromDeletedDirect(std::vector<Use<NMFSDeletedFile>>& files,
                                                  std::string_view pattern, TWindowsObject* parent);
    /// As those, without making the models: each file as the listing found it, handed to `keep`
    /// as it is found, while the listing goes on, to be kept where its caller keeps it. The model
    /// of such a file is made by DeletedFileModel when something asks of it more than its record.
    using KeepDeletedFile = std::function<void(DeletedFileFound&&)>;
    ServerResult FindDeletedFiles(const KeepDeletedFile& keep, std::string_view pattern,
                                  TWindowsObject* parent);
    ServerResult FindDeletedFilesFromDeletedDirect(const KeepDeletedFile& keep,
                                                   std::string_view pattern,
                                                   TWindowsObject* parent);
    /// The model of a file that one of those found, as the listings that make them make it; null
    /// if it cannot be made.
    Use<NMFSDeletedFile> DeletedFileModel(const DeletedFileFound& file);
    /// "?" stands for one character, and "*" for all up to the next dot. Case matters.
    static bool WildMatch(std::string_view pattern, std::string_view name);

    /// The record from which to make the model of what has that path below this directory.
    NMFSEntryInfoInit ChildRecord(std::string_view path, std::string_view className,
                                  NUpdate* parent = nullptr) const;

protected:
    ServerResult ReadInfo(const NDirectoryHandle& handle, QXENTRY_INFO& info) override;
    ServerResult SendChanges(const NDirectoryHandle& handle, const QXENTRY_INFO& current) override;
    ServerResult RenameInDos(const NDirectoryHandle& handle, std::string_view newName) override;

    const DirSpaceInfo& Space(ServerResult* error);
    virtual ServerResult ReadSpace(DirSpaceInfo& figures);

private:
    /// ChildRecord below the directory of that path, which a listing works out once for all.
    NMFSEntryInfoInit RecordBelow(std::string_view directory, std::string_view path,
                                  std::string_view className, NUpdate* parent) const;
    ServerResult ForEachEntry(SearchAttributes attributes, std::string_view pattern,
                              const std::function<void(const QXENTRY_INFO&)>& visit);
    ServerResult ReadOldInfo(ConnectionHandle connection, QXENTRY_INFO& info);
    ServerResult SendOldChanges(ConnectionHandle connection, const QXENTRY_INFO& current);

    Cached<DirSpaceInfo> space;
};
