#pragma once

#include <compare>
#include <cstdint>

/// The version of a client library or of a server.
struct ClientVersion {
    std::uint8_t major = 0;
    std::uint8_t minor = 0;
    std::uint8_t revision = 0;

    auto operator<=>(const ClientVersion&) const = default;
};

/// The client libraries are released together.
inline constexpr ClientVersion kClientVersion{4, 10, 0};
