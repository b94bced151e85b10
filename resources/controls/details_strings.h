#pragma once

namespace str {

inline constexpr int kOk = 412;
inline constexpr int kCancel = 413;
inline constexpr int kHelp = 414;
inline constexpr int kDiscardChanges = 705;
inline constexpr int kCloseDetails = 706;

}  // namespace str
