#pragma once

// Copies one file with what its server keeps about it: data, attributes, time of the last change,
// its name in the name space that made it, Finder information, resource fork and extended
// attributes.

#include <optional>
#include <string>

#include "client/common/file_records.h"
#include "client/common/results.h"
#include "platform/system/export.h"

/// One end of a copy.
struct TAB {
    /// The DOS name. The destination's becomes the one that the server has given the new file.
    std::string name;
    /// "VOLUME:DIR\DIR", perhaps after the server's name; without a connection, a path of the
    /// workstation.
    std::string directory;
    ConnectionHandle connection = kNoConnection;
    VolumeNumber volume = 0;
    /// The source's is the one that created it. A destination without one is created through its
    /// workstation path.
    std::optional<NameSpace> nameSpace = NameSpace::kDos;
    /// Of the source: the names are those of the OS/2 name space.
    bool os2Name = false;
    /// Treats the file as one of the workstation, although it has a connection.
    bool local = false;

    // Set by the copy.

    bool nameChanged = false;
    /// The bytes that were copied, and how many they stand for if they are a compressed image.
    std::uint32_t size = 0;
    std::uint32_t secondSize = 0;
};

/// Without it, a file on a server gets only kFileAttrNeedsArchiving.
inline constexpr std::uint32_t kCopyAttributes = 0x01;
/// Blocks of zeros are left as holes, where the destination can have them.
inline constexpr std::uint32_t kCopySparse = 0x04;
/// A compressed file goes to a volume that compresses as its image.
inline constexpr std::uint32_t kCopyCompressed = 0x08;
/// The image goes to any destination, and a source that is such an image is recognised.
inline constexpr std::uint32_t kCopyImageAnywhere = 0x10;

/// Where a copy has met a failure.
enum class CopyStep : std::uint16_t {
    kNone = 0,
    kCreate = 0x1200,
    kCreateLocally = 0x1300,
    kOpenSource = 0x1400,
    kCopyInServer = 0x1500,
    kCopyBlocks = 0x1600,
    kReadStamp = 0x2000,
    kSetStamp = 0x2200,
    kReadLocalAttributes = 0x2400,
    kSetLocalAttributes = 0x2500,
    kSourceMacID = 0x2700,
    kDestinationMacID = 0x2800,
    kSourceMacInfo = 0x2900,
    kDestinationMacInfo = 0x3000,
    kOpenSourceFork = 0x3200,
    kOpenDestinationFork = 0x3300,
    kNameInNameSpace = 0x3400,
    kOpenDestinationEAs = 0x3500,
    kOpenSourceEAs = 0x3600,
    kOpenEAForWrite = 0x3700,
    kReadEA = 0x3800,
    kWriteEA = 0x3900,
    kFindEA = 0x4000,
    kDestinationEntry = 0x4100,
    kSourceEntry = 0x4200,
    kOldDestinationEntry = 0x4300,
    kOldSourceEntry = 0x4400,
    kSetOldEntry = 0x4500,
    kVolumeCompression = 0x4600,
    kSourceCompression = 0x4700,
    kImageHeader = 0x4800,
    kEARefused = 0x4800,
};

struct CopyOutcome {
    enum class Result {
        kCopied,
        /// The source could not be opened, the destination could not be created, or the extended
        /// attributes could not be copied. No new file is left.
        kNotCopied,
        /// The data or the resource fork could not be copied. No new file is left.
        kDataNotCopied,
        /// The new file is whole, but lacks the source's attributes.
        kNotFinished,
    };

    Result result = Result::kCopied;
    /// Of the last failure, even one that has not stopped the copy. The error is a server's code,
    /// or the system's number for a file of the workstation.
    CopyStep step = CopyStep::kNone;
    ServerResult error = kSuccess;

    bool Flawless() const { return result == Result::kCopied && step == CopyStep::kNone; }
    bool operator==(const CopyOutcome&) const = default;
};

/// Replaces a file that exists, but asks the user first if that is read-only or delete-inhibit.
[[nodiscard]] QX_API CopyOutcome QXCopyFile(TAB& source, TAB& destination, std::uint32_t flags);
