#pragma once

// The names of the directory's classes that the console knows.

#include <string_view>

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
inline constexpr std::string_view kBinderyQueue = "Bindery Queue";
inline constexpr std::string_view kAlias = "Alias";
inline constexpr std::string_view kMessageRoutingGroup = "Message Routing Group";
inline constexpr std::string_view kMessagingServer = "Messaging Server";
inline constexpr std::string_view kExternalEntity = "External Entity";
inline constexpr std::string_view kList = "List";
/// The class of the root.
inline constexpr std::string_view kTop = "Top";
inline constexpr std::string_view kUnknown = "Unknown";

}  // namespace classes
