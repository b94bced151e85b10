#pragma once

namespace str {

inline constexpr int kSnapinFunctionMissing = 58;
inline constexpr int kLoginNameInvalid = 1048;
inline constexpr int kNoDetails = 1120;

}  // namespace str
