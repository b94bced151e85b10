#pragma once

// Listing, making, changing and removing files and directories by their DOS names.
//
// A listing shows only what the caller may see. In a pattern, "*" stands for any characters and "?"
// for one; "*.*" also fits names without a dot. A name that is empty, too long or holds a forbidden
// character is refused with kErrInvalidFileName, one with a wildcard with kErrWildcardInName. To
// the calls that make, rename or remove an entry, a path that ends in a separator has an empty
// name.

#include "client/qxcalls/files/paths.h"

/// A directory that is being listed. Set `sequence` to kScanStart for another pass.
struct FileSearch {
    VolumeNumber volume = 0;
    EntryNumber directory = 0;
    std::uint32_t sequence = kScanStart;
};

QX_API ServerResult QXIntFileSearchInitialize(ConnectionHandle connection, DirectoryHandle handle,
                                              std::string_view path, FileSearch& search);
/// Gives the next entry and moves the search past it; kErrNotFound at the end.
QX_API ServerResult QXIntFileSearchContinue(ConnectionHandle connection, FileSearch& search,
                                            SearchAttributes attributes, std::string_view pattern,
                                            QXENTRY_INFO& found);

/// Gives the next entry of the handle's directory after `sequence`, which starts at kScanStart;
/// kErrNotFound at the end. An empty pattern describes that directory itself, a volume's root too.
QX_API ServerResult QXIntScanDirEntryInfo(ConnectionHandle connection, DirectoryHandle handle,
                                          SearchAttributes attributes, std::uint32_t& sequence,
                                          std::string_view pattern, QXENTRY_INFO& found);

/// Changes the fields named by `mask` (kChangeAttributes...) of the entry with that sequence, which
/// is the handle's directory or lies in it; kErrBadDirectoryHandle when it has gone. A value that
/// really changes needs a right, else kErrNoModifyRights: Supervisor for the owner, Access Control
/// for the inherited rights, Access Control in the parent for the space limit, Modify for the rest.
QX_API ServerResult QXModifyEntryInfo(ConnectionHandle connection, DirectoryHandle handle,
                                      SearchAttributes attributes, EntryNumber sequence,
                                      std::uint32_t mask, const QXENTRY_INFO& values);

/// With a handle, `path` is one plain name. Answers kErrNotFound (0x89FF) only when the name is
/// taken; kErrNoCreateRights, kErrDirectoryFull. `rightsMask` becomes the inherited rights mask.
QX_API ServerResult QXCreateDirectory(ConnectionHandle connection, DirectoryHandle handle,
                                      std::string_view path, std::uint8_t rightsMask);
/// kErrDirectoryNotEmpty, kErrNoDeleteRights; kErrInvalidPath when it is missing. Its salvageable
/// files go to kDeletedFilesDirectory.
QX_API ServerResult QXDeleteDirectory(ConnectionHandle connection, DirectoryHandle handle,
                                      std::string_view path);
/// `newName` is a plain name, or a whole path in the same parent. kErrAllNamesExist when it is
/// taken, kErrNoRenameRights, kErrAllReadOnly for rename-inhibit.
QX_API ServerResult QXRenameDirectory(ConnectionHandle connection, DirectoryHandle handle,
                                      std::string_view path, std::string_view newName);

/// Makes an empty file, as QXCreateDirectory makes a directory. It never replaces one.
QX_API ServerResult QXCreateFile(ConnectionHandle connection, DirectoryHandle handle,
                                 std::string_view path);
/// The last component may be a pattern; all files that fit are erased, or none. kErrNotFound when
/// none fits; kErrAllReadOnly for a read-only, delete-inhibit or transactional one;
/// kErrAllFilesInUse for an open one; kErrNoDeleteRights.
QX_API ServerResult QXIntEraseFiles(ConnectionHandle connection, DirectoryHandle handle,
                                    std::string_view path, SearchAttributes attributes);
/// Within its directory; fails as QXRenameDirectory does, and with kErrAllFilesInUse.
QX_API ServerResult QXRenameFile(ConnectionHandle connection, DirectoryHandle handle,
                                 std::string_view path, SearchAttributes attributes,
                                 std::string_view newName);
/// Moves a file or a directory, with all its names, trustees and contents, into the directory that
/// `newDirectory` names on the same volume, where it keeps its names. That path starts from the
/// handle unless it names its volume. Needs the Modify right to the
/// entry and the Create right to the directory. kErrRenameAcrossVolumes for another volume,
/// kErrAllNamesExist when one of its names is taken there, kErrInvalidPath into itself; else fails
/// as QXRenameFile does.
QX_API ServerResult QXMoveEntry(ConnectionHandle connection, DirectoryHandle handle,
                                std::string_view path, std::string_view newDirectory);
/// Replaces the low eight attributes of a file or directory.
QX_API ServerResult QXSetFileAttributes(ConnectionHandle connection, DirectoryHandle handle,
                                        std::string_view path, SearchAttributes attributes,
                                        std::uint8_t newAttributes);

// The calls of the oldest servers, which the newer ones answer too.

struct DirectoryInformation {
    EntryNumber sequence = 0;
    std::string name;
    PackedDateTime created;
    ObjectId ownerID = 0;
    std::uint8_t maximumRights = 0;
};

/// Describes the directory that the path names; kErrInvalidPath for anything else.
QX_API ServerResult QXIntScanDirectoryInformation(ConnectionHandle connection,
                                                  DirectoryHandle handle, std::string_view path,
                                                  DirectoryInformation& information);
/// Writes `created`, `ownerID` and `maximumRights`.
QX_API ServerResult QXSetDirInformation(ConnectionHandle connection, DirectoryHandle handle,
                                        std::string_view path,
                                        const DirectoryInformation& information);
/// Revokes first, then grants.
QX_API ServerResult QXSetDirMaxRightsMask(ConnectionHandle connection, DirectoryHandle handle,
                                          std::string_view path, std::uint8_t revoke,
                                          std::uint8_t grant);

struct FileInformation {
    EntryNumber sequence = 0;
    std::string name;
    /// The low sixteen attributes; the high byte is what these servers call extended attributes.
    std::uint16_t attributes = 0;
    std::uint32_t size = 0;
    std::uint16_t creationDate = 0;
    std::uint16_t lastAccessDate = 0;
    PackedDateTime modified;
    ObjectId ownerID = 0;
    PackedDateTime archived;
};

/// Describes the file that the path names, or answers kErrNotFound.
QX_API ServerResult QXScanFileInformationOld(ConnectionHandle connection, DirectoryHandle handle,
                                             std::string_view path, SearchAttributes attributes,
                                             FileInformation& information);
/// Writes all but `sequence`, `name` and `size`.
QX_API ServerResult QXSetFileInformation(ConnectionHandle connection, DirectoryHandle handle,
                                         std::string_view path, SearchAttributes attributes,
                                         const FileInformation& information);
