#pragma once

// The creation dialog and the identification page of a directory map.

#include "resources/help_context.h"
#include "resources/pagectl/field_table.h"

namespace directory_map {

inline constexpr char kCreateTemplate[] = "DIALOGDIRECTORY_MAP";
inline constexpr char kIdentifyTemplate[] = "DIRECTORY_MAPIDENTIFY";

// The directory, in both: the Volume object, the path inside it and the button that browses.
inline constexpr int kVolume = 300;
inline constexpr int kPath = 301;
inline constexpr int kBrowse = 302;
inline constexpr int kMaxPathLength = 1023;

inline constexpr Field kIdentification[] = {
    MultiValued("Other &Name:", "CN", 201),
    Description("&Description:", "Description", 210, {.maxLength = 1024}),
    MultiValued("&Location:", "L", 213, {.maxLength = 128}),
    MultiValued("De&partment:", "OU", 216),
    MultiValued("&Organization:", "O", 219),
};

}  // namespace directory_map

namespace help {

inline constexpr HelpContext kCreateDirectoryMap{10500};
inline constexpr HelpContext kDirectoryMapIdentification{20500};

}  // namespace help
