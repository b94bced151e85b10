#pragma once

// The classes that the console knows: their names, and the bits of NModel::GetBaseClassType.

#include <cstdint>
#include <string_view>

#include "platform/system/export.h"

namespace classes {

inline constexpr std::string_view kCountry = "Country";
inline constexpr std::string_view kOrganization = "Organization";
inline constexpr std::string_view kOrganizationalUnit = "Organizational Unit";
inline constexpr std::string_view kLocality = "Locality";
inline constexpr std::string_view kDirectory = "Directory";
inline constexpr std::string_view kFile = "File";
inline constexpr std::string_view kUser = "User";
inline constexpr std::string_view kVolume = "Volume";
inline constexpr std::string_view kGroup = "Group";
inline constexpr std::string_view kServer = "JWR Server";
inline constexpr std::string_view kAfpServer = "AFP Server";
inline constexpr std::string_view kPrintServer = "Print Server";
inline constexpr std::string_view kPrinter = "Printer";
inline constexpr std::string_view kQueue = "Queue";
inline constexpr std::string_view kProfile = "Profile";
inline constexpr std::string_view kComputer = "Computer";
inline constexpr std::string_view kOrganizationalRole = "Organizational Role";
inline constexpr std::string_view kDirectoryMap = "Directory Map";
inline constexpr std::string_view kBinderyObject = "Bindery Object";
inline constexpr std::string_view kAlias = "Alias";
inline constexpr std::string_view kMessageRoutingGroup = "Message Routing Group";
inline constexpr std::string_view kMessagingServer = "Messaging Server";
inline constexpr std::string_view kExternalEntity = "External Entity";
inline constexpr std::string_view kList = "List";
/// The class of the root.
inline constexpr std::string_view kTop = "Top";
inline constexpr std::string_view kUnknown = "Unknown";

}  // namespace classes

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
