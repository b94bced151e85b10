#pragma once

// The strings of a server's accounting. Those of charge rates that the pages share are in
// resources/shared_strings.h.

namespace str {

inline constexpr int kCannotRemoveAccounting = 682;
inline constexpr int kCannotCreateAccounting = 683;
inline constexpr int kCannotReadValue = 686;

}  // namespace str
