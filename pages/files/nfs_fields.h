#pragma once

// Reading what the NFS name space keeps about an entry: the definitions of its fields, and their
// values, as the name-space library hands them over.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/system/export.h"

namespace qxpagesc {

struct NfsField {
    std::uint32_t id = 0;
    /// At most 31 characters.
    std::string name;
    std::uint8_t type = 0;
    std::uint16_t size = 0;
    /// As the reply has it; none until it has been read.
    std::optional<std::string> value;
};

/// As many identifiers as one request can hold: with the closing 0 they fill 256 bytes.
inline constexpr std::size_t kFieldsPerRequest = 63;

/// Appends the definitions that one buffer holds, `count` at most, without reading past its end.
/// The first buffer begins with the number of all definitions, which `total` receives.
QX_API void ParseNfsDefinitions(std::span<const std::uint8_t> buffer, std::size_t count, bool first,
                                std::vector<NfsField>& fields, std::size_t* total);
/// Fills the values of the fields, in order, from one reply of `count` values, as far as the
/// buffer goes; answers how many were read.
QX_API std::size_t ParseNfsValues(std::span<const std::uint8_t> buffer, std::size_t count,
                                  std::span<NfsField* const> fields);
/// The value as the page shows it; empty when the field has none.
QX_API std::string NfsFieldText(const NfsField& field);
/// "[drwxr-xr-x]" and the like.
QX_API std::string FormatNFSRights(std::uint32_t mode);
/// A number of up to four bytes, little-endian.
QX_API std::uint32_t NfsNumber(std::string_view bytes);

}  // namespace qxpagesc
