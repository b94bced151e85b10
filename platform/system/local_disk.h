#pragma once

#include "platform/system/files.h"

namespace platform_system {

inline constexpr char kLocalDriveLetter = 'C';

/// The workstation's disk. Of the attributes it keeps only kFileReadOnly, as the right to write.
FileSystem& LocalDisk();

/// Writes a new file beside the old one and then lets it take the old one's name and permissions.
/// A link is followed, and a read-only file refused.
std::error_code ReplaceLocalFile(std::string_view path, std::string_view contents);

}  // namespace platform_system
