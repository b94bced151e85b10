#pragma once

// The strings that every library uses. Each library's own are in its folder.

namespace str {

inline constexpr int kCaption = 51;
inline constexpr int kErrorCaption = 56;
inline constexpr int kUnknownObject = 61;

}  // namespace str
