#pragma once

#include <cstdint>
#include <optional>

#include "platform/system/files.h"

namespace qxfiles {

/// Reads and writes `length` bytes, or all up to the source's end, into an empty destination, and
/// answers how many that were. With `sparse`, blocks of zeros are not written.
Result<std::uint64_t> CopyBlocks(File& source, File& destination,
                                 std::optional<std::uint64_t> length, bool sparse);

}  // namespace qxfiles
