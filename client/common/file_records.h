#pragma once

// What servers say about their volumes, directories and files.

#include <array>
#include <cstdint>
#include <string>

#include "client/common/connection_handle.h"
#include "client/common/server_constants.h"
#include "platform/system/time.h"

using VolumeNumber = std::uint8_t;
/// The number of a file or directory on its server. It is never 0 and never used again, and serves
/// as the entry's sequence, its directory base and its Macintosh entry ID.
using EntryNumber = std::uint32_t;

/// An entry has a name in each name space that its volume carries.
enum class NameSpace : std::uint8_t { kDos, kMacintosh, kNfs, kFtam, kOs2 };
inline constexpr std::size_t kNameSpaceCount = 5;
/// A DOS name is in capitals: up to eight bytes, then perhaps a dot and up to three more.
inline constexpr std::size_t kMaxDosNameBytes = 12;

// Attributes of an entry.

inline constexpr std::uint32_t kFileAttrReadOnly = 0x00000001;
inline constexpr std::uint32_t kFileAttrHidden = 0x00000002;
inline constexpr std::uint32_t kFileAttrSystem = 0x00000004;
inline constexpr std::uint32_t kFileAttrExecuteOnly = 0x00000008;
inline constexpr std::uint32_t kFileAttrDirectory = 0x00000010;
inline constexpr std::uint32_t kFileAttrNeedsArchiving = 0x00000020;
inline constexpr std::uint32_t kFileAttrShareable = 0x00000080;
inline constexpr std::uint32_t kFileAttrSearchMode = 0x00000700;
inline constexpr std::uint32_t kFileAttrDontSubAllocate = 0x00000800;
inline constexpr std::uint32_t kFileAttrTransactional = 0x00001000;
inline constexpr std::uint32_t kFileAttrIndexed = 0x00002000;
inline constexpr std::uint32_t kFileAttrReadAudit = 0x00004000;
inline constexpr std::uint32_t kFileAttrWriteAudit = 0x00008000;
inline constexpr std::uint32_t kFileAttrImmediatePurge = 0x00010000;
inline constexpr std::uint32_t kFileAttrRenameInhibit = 0x00020000;
inline constexpr std::uint32_t kFileAttrDeleteInhibit = 0x00040000;
inline constexpr std::uint32_t kFileAttrCopyInhibit = 0x00080000;
inline constexpr std::uint32_t kFileAttrMigrated = 0x00400000;
inline constexpr std::uint32_t kFileAttrDontMigrate = 0x00800000;
inline constexpr std::uint32_t kFileAttrImmediateCompress = 0x02000000;
inline constexpr std::uint32_t kFileAttrCompressed = 0x04000000;
inline constexpr std::uint32_t kFileAttrDontCompress = 0x08000000;
inline constexpr std::uint32_t kFileAttrCantCompress = 0x20000000;
/// Only the server sets these; whatever a caller writes there is ignored.
inline constexpr std::uint32_t kFileAttrKeptByServer =
    kFileAttrDirectory | kFileAttrMigrated | kFileAttrCompressed | kFileAttrCantCompress;

/// Which entries a call looks at: files, or directories with kSearchDirectories, or both with
/// kSearchBothKinds. Hidden and system entries are missed unless their bit is given too.
using SearchAttributes = std::uint16_t;
inline constexpr SearchAttributes kSearchPlainFiles = 0x0000;
inline constexpr SearchAttributes kSearchHiddenAndSystem = 0x0006;
inline constexpr SearchAttributes kSearchAllFiles = 0x000F;
inline constexpr SearchAttributes kSearchDirectories = 0x0010;
inline constexpr SearchAttributes kSearchAllDirectories = 0x001F;
inline constexpr SearchAttributes kSearchBothKinds = 0x8000;
inline constexpr SearchAttributes kSearchEverything = 0x8006;

/// Rights to a file or directory. Servers of type 0 have only the low eight.
using FileRights = std::uint16_t;
inline constexpr FileRights kFileRightRead = 0x0001;
inline constexpr FileRights kFileRightWrite = 0x0002;
/// Means something only on servers of type 0; the others just keep it.
inline constexpr FileRights kFileRightOpen = 0x0004;
inline constexpr FileRights kFileRightCreate = 0x0008;
inline constexpr FileRights kFileRightErase = 0x0010;
inline constexpr FileRights kFileRightAccessControl = 0x0020;
inline constexpr FileRights kFileRightFileScan = 0x0040;
inline constexpr FileRights kFileRightModify = 0x0080;
inline constexpr FileRights kFileRightSupervisor = 0x0100;
inline constexpr FileRights kAllOldFileRights = 0x00FF;
inline constexpr FileRights kAllFileRights = 0x01FF;

struct FileTrustee {
    ObjectId objectID = 0;
    FileRights rights = 0;

    bool operator==(const FileTrustee&) const = default;
};

// Space. Limits count in units of 4 KB.

inline constexpr std::uint32_t kSectorBytes = 512;
inline constexpr std::uint32_t kSpaceUnitBytes = 4096;
inline constexpr std::uint32_t kNoDirectoryLimit = 0;
inline constexpr std::uint32_t kZeroDirectoryLimit = 0xFFFFFFFF;
/// This, or more, is no limit for an object.
inline constexpr std::uint32_t kNoObjectLimit = 0x40000000;

/// A file or directory.
struct QXENTRY_INFO {
    EntryNumber sequence = 0;
    std::uint32_t attributes = 0;
    std::uint8_t flags = 0;
    /// The name space in which the entry was created.
    NameSpace nameSpace = NameSpace::kDos;
    /// The DOS name; empty for a volume's root.
    std::string name;
    PackedDateTime created;
    ObjectId ownerID = 0;
    PackedDateTime archived;
    ObjectId archiverID = 0;
    PackedDateTime modified;
    /// On servers of type 0, the maximum-rights mask.
    FileRights inheritedRightsMask = 0;

    // Files only.
    ObjectId modifierID = 0;
    std::uint32_t size = 0;
    std::uint16_t lastAccessDate = 0;

    // Directories only.
    std::uint32_t maximumSpace = kNoDirectoryLimit;

    bool IsDirectory() const { return attributes & kFileAttrDirectory; }
    bool operator==(const QXENTRY_INFO&) const = default;
};

// Which fields of a QXENTRY_INFO are to be changed.

inline constexpr std::uint32_t kChangeAttributes = 0x0002;
inline constexpr std::uint32_t kChangeCreationDate = 0x0004;
inline constexpr std::uint32_t kChangeCreationTime = 0x0008;
inline constexpr std::uint32_t kChangeOwner = 0x0010;
inline constexpr std::uint32_t kChangeArchivedDate = 0x0020;
inline constexpr std::uint32_t kChangeArchivedTime = 0x0040;
inline constexpr std::uint32_t kChangeArchiver = 0x0080;
inline constexpr std::uint32_t kChangeModifyDate = 0x0100;
inline constexpr std::uint32_t kChangeModifyTime = 0x0200;
inline constexpr std::uint32_t kChangeModifier = 0x0400;
inline constexpr std::uint32_t kChangeLastAccessDate = 0x0800;
inline constexpr std::uint32_t kChangeInheritedRights = 0x1000;
inline constexpr std::uint32_t kChangeMaximumSpace = 0x2000;

/// A deleted file that can still be salvaged.
struct QXDELETED_INFO : QXENTRY_INFO {
    PackedDateTime deleted;
    ObjectId deletorID = 0;
};

/// Keeps the salvageable files of deleted directories, in the root of every volume.
inline constexpr char kDeletedFilesDirectory[] = "DELETED.SAV";

// Features of a volume.

inline constexpr std::uint32_t kVolumeSubAllocation = 0x01;
inline constexpr std::uint32_t kVolumeCompression = 0x02;
inline constexpr std::uint32_t kVolumeMigration = 0x04;
inline constexpr std::uint32_t kVolumeAuditing = 0x08;
inline constexpr std::uint32_t kVolumeReadOnly = 0x10;

struct ExtendedVolumeInfo {
    std::uint32_t features = 0;
    std::uint32_t sectorSize = 0;
    std::uint32_t sectorsPerBlock = 0;
    std::uint32_t totalBlocks = 0;
    /// Without what deleted files take up.
    std::uint32_t freeBlocks = 0;
    std::uint32_t subAllocationFreeableBlocks = 0;
    std::uint32_t purgeableSectors = 0;
    std::uint32_t notYetPurgeableSectors = 0;
    std::uint32_t deletedFiles = 0;
    /// In timer ticks, 1092 to the minute.
    std::uint32_t oldestDeletedFileAge = 0;
    std::uint32_t compressedFiles = 0;
    std::uint32_t notCompressibleFiles = 0;
    std::uint32_t sectorsBeforeCompression = 0;
    std::uint32_t sectorsAfterCompression = 0;
    std::uint32_t migratedFiles = 0;
    std::uint32_t migratedSectors = 0;
    std::uint32_t totalDirEntries = 0;
    std::uint32_t availableDirEntries = 0;
};

/// The space of a directory or a whole volume, in sectors of kSectorBytes. The total less what is
/// available is what the directory or volume holds.
struct DirSpaceInfo {
    std::uint32_t totalBlocks = 0;
    std::uint32_t availableBlocks = 0;
    std::uint32_t purgeableBlocks = 0;
    std::uint32_t notYetPurgeableBlocks = 0;
    std::uint32_t totalDirEntries = 0;
    std::uint32_t availableDirEntries = 0;
    std::uint8_t sectorsPerBlock = 0;
};

struct ObjectRestriction {
    ObjectId objectID = 0;
    std::uint32_t limit = kNoObjectLimit;

    bool operator==(const ObjectRestriction&) const = default;
};

/// What an object owns on a volume.
struct ObjectDiskUsage {
    std::uint32_t directories = 0;
    std::uint32_t files = 0;
    /// Of 4 KB.
    std::uint32_t units = 0;
};

using FinderInfo = std::array<std::uint8_t, 32>;

/// A file's contents: what everybody sees, and what only a Macintosh does.
enum class Fork : std::uint8_t { kData, kResource };

inline constexpr std::size_t kMaxExtendedAttributeBytes = 65535;
