#pragma once

namespace str {

inline constexpr int kSnapinFunctionMissing = 58;
inline constexpr int kLoginNameInvalid = 1048;

}  // namespace str
