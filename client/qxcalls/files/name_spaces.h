#pragma once

// An entry's names in the name spaces of its volume. The server derives the others from the one
// that the entry was created with. A name space that the volume lacks gives kErrInvalidNameSpace,
// and an entry that is missing kErrNotFound. In a Macintosh name, "\" and "/" are written after a
// "\".

#include <array>
#include <vector>

#include "client/qxcalls/files/paths.h"

/// In the order of their numbers, DOS first. Needs a server of type 2 or more.
QX_API ServerResult QXGetLoadedNameSpaces(ConnectionHandle connection, VolumeNumber volume,
                                          std::vector<NameSpace>& loaded);
/// The name space in which the entry with that DOS path was created.
QX_API ServerResult QXGetEntryNameSpace(ConnectionHandle connection, DirectoryHandle handle,
                                        std::string_view path, NameSpace& creator);
/// `name` may be the path's string. A volume's root has an empty name.
QX_API ServerResult QXGetNameSpaceEntryName(ConnectionHandle connection, DirectoryHandle handle,
                                            std::string_view path, NameSpace pathSpace,
                                            NameSpace wanted, std::string& name);

enum class RenameMode : std::uint8_t {
    /// The other name spaces get names derived from the new one.
    kAllNameSpaces = 3,
    kThisNameSpace = 4,
};

/// Renames an entry of the handle's directory. `attributes` only choose between files and
/// directories. Fails as QXRenameFile does. Needs a server of type 2 or more.
QX_API ServerResult QXRenameEntryInNameSpace(ConnectionHandle connection, DirectoryHandle handle,
                                             NameSpace space, std::string_view name,
                                             SearchAttributes attributes, std::string_view newName,
                                             RenameMode mode);

struct NSEntryLocation {
    VolumeNumber volume = 0;
    NameSpace nameSpace = NameSpace::kDos;
    EntryNumber directoryBase = 0;
};

/// Where the entry with that DOS path lies in `space`. Every server knows the DOS name space.
QX_API ServerResult QXGetNSEntryLocation(ConnectionHandle connection, DirectoryHandle handle,
                                         std::string_view path, NameSpace space,
                                         NSEntryLocation& location);

// The raw request (see QXRequest) that allocates a directory handle in a name space.

inline constexpr std::uint8_t kNameSpaceFunction = 87;

#pragma pack(push, 1)

struct RequestPath {
    enum class Start : std::uint8_t { kHandle = 0, kDirectoryBase = 1, kVolumeName = 0xFF };

    VolumeNumber volume = 0;
    /// A directory handle or a directory base.
    std::uint32_t base = 0;
    Start start = Start::kHandle;
    std::uint8_t componentCount = 0;
    /// Each after a byte with its length.
    std::array<char, 300> components{};
};

struct AllocateHandleRequest {
    static constexpr std::uint8_t kSubfunction = 12;
    static constexpr std::uint16_t kTemporary = 1;

    std::uint8_t subfunction = kSubfunction;
    NameSpace nameSpace = NameSpace::kDos;
    std::uint8_t reserved = 0;
    std::uint16_t mode = kTemporary;
    RequestPath path;
};
static_assert(sizeof(AllocateHandleRequest) == 312);

struct AllocateHandleReply {
    DirectoryHandle handle = kNoDirectoryHandle;
    VolumeNumber volume = 0;
    std::uint32_t reserved = 0;
};
static_assert(sizeof(AllocateHandleReply) == 6);

#pragma pack(pop)

/// kErrInvalidPath when the path does not fit.
QX_API ServerResult QXBuildRequestPath(RequestPath& request, DirectoryHandle handle,
                                       std::string_view path);
