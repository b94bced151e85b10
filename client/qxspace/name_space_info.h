#pragma once

// What a name space keeps about each entry beside its names: its fields are listed first, then an
// entry's values are read by the fields' identifiers.

#include <cstdint>
#include <span>
#include <string_view>

#include "client/common/connection_handle.h"
#include "client/common/file_records.h"
#include "client/common/results.h"
#include "client/qxcalls/files/paths.h"

/// The buffer holds what fitted; the call goes on from there when it is made again.
inline constexpr ServerResult kNSMoreData = 112;

/// The kinds of value of a field.
enum class NSFieldType : std::uint8_t {
    kNumber = 0,
    /// A number whose bits are rights, read as a mode.
    kRights = 1,
    kHexNumber = 2,
    kCount = 3,
    /// Ends with a zero.
    kText = 4,
    /// A byte that gives the length, and the text.
    kCountedText = 5,
};

/// Fills the buffer with field definitions, from the `iteration`th on, which the call advances:
/// a 16-bit count of all definitions, in the first buffer only, then for each its 32-bit
/// identifier, its type, its 16-bit size and its zero-terminated name, all little-endian.
/// `count` receives how many the buffer holds. kErrInvalidNameSpace for one that is not loaded.
QX_API ServerResult QXGetNSSpecificFormat(ConnectionHandle connection, VolumeNumber volume,
                                          NameSpace space, std::span<std::uint8_t> buffer,
                                          std::uint16_t& count, std::uint32_t& iteration);
/// The buffer comes with the identifiers of the fields wanted, 32 bits each and closed by a 0, and
/// goes back with their values one after another, as wide as their definitions say; `count`
/// receives how many. kNSMoreData when the rest did not fit: they follow, if they are asked for
/// again. The entry is named in DOS in the handle's directory.
QX_API ServerResult QXRetrieveNSSpecificInfo(ConnectionHandle connection, DirectoryHandle handle,
                                             std::string_view entryName, NameSpace space,
                                             std::span<std::uint8_t> buffer, std::uint16_t& count);
