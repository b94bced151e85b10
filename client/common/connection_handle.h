#pragma once

#include <cstdint>

/// An attachment of this workstation to a server. A valid one is never 0 or 0xFFFF.
using ConnectionHandle = std::uint16_t;
inline constexpr ConnectionHandle kNoConnection = 0;

/// The number by which a server knows a directory or bindery object.
using ObjectId = std::uint32_t;
