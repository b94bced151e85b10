#pragma once

// The numbers that servers and their clients agree on.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "client/common/connection_handle.h"

// The generations of servers, as QXGetFileServerType reports them.
inline constexpr int kServerType2x = 0;      ///< Has calls of its own, and cannot salvage.
inline constexpr int kServerType310 = 1;     ///< From here on: the entry-information calls.
inline constexpr int kServerType3x = 2;      ///< From here on: name spaces.
inline constexpr int kServerTypeHosted = 3;  ///< Runs on another system, and cannot salvage.
inline constexpr int kServerTypeDirectory = 4;

/// Of a server or a bindery object.
inline constexpr std::size_t kMaxBinderyNameBytes = 47;

/// The type of a network address of 12 bytes: network 4, node 6, socket 2.
inline constexpr std::uint32_t kAddressIpx = 0;

// The "Status" of a server's object.
inline constexpr std::int32_t kStatusUnknown = 0;
inline constexpr std::int32_t kStatusDown = 1;
inline constexpr std::int32_t kStatusUp = 2;

/// Goes high byte first.
enum class BinderyType : std::uint16_t {
    kUser = 0x0100,
    kGroup = 0x0200,
    kQueue = 0x0300,
    kFileServer = 0x0400,
    kPrintServer = 0x0700,
    kAny = 0xFFFF,
};

inline constexpr ObjectId kSupervisorId = 0x01000000;
/// Where a scan of a bindery or of files starts.
inline constexpr ObjectId kScanStart = 0xFFFFFFFF;

struct BinderyObject {
    ObjectId id = 0;
    BinderyType type = BinderyType::kAny;
    std::string name;
};

enum class PropertyKind : std::uint8_t { kItem = 0, kSet = 2 };

/// One piece of a property's value. A set's pieces hold the IDs of 32 members each.
using PropertySegment = std::array<std::uint8_t, 128>;

// A security byte holds the level needed to write in its high half, and to read in its low half.
// The levels: 0 anybody, 1 whoever is logged in, 2 the object itself, 3 a supervisor.
inline constexpr std::uint8_t kSecuritySupervisorWrites = 0x31;
// An access level holds the caller's own level in both halves.
inline constexpr std::uint8_t kAccessAnybody = 0x00;
inline constexpr std::uint8_t kAccessObject = 0x22;
inline constexpr std::uint8_t kAccessSupervisor = 0x33;
