#pragma once

// The classes that the console knows: their names, and the bits of NModel::GetBaseClassType.

#include <cstdint>
#include <string_view>

#include "client/common/class_names.h"
#include "platform/system/export.h"

namespace class_types {

inline constexpr std::uint32_t kCountry = 0x1;
inline constexpr std::uint32_t kOrganization = 0x2;
inline constexpr std::uint32_t kOrganizationalUnit = 0x4;
inline constexpr std::uint32_t kLocality = 0x8;
inline constexpr std::uint32_t kDirectory = 0x10;
inline constexpr std::uint32_t kFile = 0x20;
inline constexpr std::uint32_t kUser = 0x40;
inline constexpr std::uint32_t kVolume = 0x80;
inline constexpr std::uint32_t kGroup = 0x100;
inline constexpr std::uint32_t kServer = 0x200;
inline constexpr std::uint32_t kAfpServer = 0x400;
inline constexpr std::uint32_t kPrintServer = 0x800;
inline constexpr std::uint32_t kPrinter = 0x1000;
inline constexpr std::uint32_t kQueue = 0x2000;
inline constexpr std::uint32_t kProfile = 0x4000;
inline constexpr std::uint32_t kComputer = 0x8000;
inline constexpr std::uint32_t kOrganizationalRole = 0x10000;
inline constexpr std::uint32_t kDirectoryMap = 0x20000;
inline constexpr std::uint32_t kBinderyObject = 0x40000;
inline constexpr std::uint32_t kBinderyQueue = 0x80000;
inline constexpr std::uint32_t kAlias = 0x100000;
/// Any class without a model of its own.
inline constexpr std::uint32_t kUnknown = 0x200000;
inline constexpr std::uint32_t kDeletedFile = 0x800000;
inline constexpr std::uint32_t kMessageRoutingGroup = 0x1000000;
inline constexpr std::uint32_t kMessagingServer = 0x2000000;
inline constexpr std::uint32_t kExternalEntity = 0x4000000;
inline constexpr std::uint32_t kList = 0x8000000;
/// Any class of an outside snap-in.
inline constexpr std::uint32_t kSnapin = 0x10000000;

}  // namespace class_types

/// 0 for "Top", "Unknown" and every class that is not named above.
QX_API std::uint32_t BaseClassTypeOf(std::string_view className);
