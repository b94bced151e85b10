#pragma once

#include "client/common/file_records.h"

namespace qxfiles {

inline constexpr std::uint32_t kKilobyte = 1024;
inline constexpr std::uint32_t kSectorsPerKilobyte = kKilobyte / kSectorBytes;
/// Limits are kept in these units.
inline constexpr std::uint32_t kKilobytesPerUnit = kSpaceUnitBytes / kKilobyte;

}  // namespace qxfiles
