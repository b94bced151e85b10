/*
 * Numbers the messages that core_strings.cpp words, so that the code that shows one and the table
 * share one id.
 */
#pragma once

namespace str {

inline constexpr int kSnapinFunctionMissing = 58;
inline constexpr int kLoginNameInvalid = 1048;
inline constexpr int kNoDetails = 1120;

// The network's database.
inline constexpr int kDatabaseReadOnly = 1950;
inline constexpr int kDatabaseLocked = 1951;
inline constexpr int kDatabaseReadOnlyAtStart = 1952;
inline constexpr int kDatabaseFull = 1953;
inline constexpr int kDatabaseGone = 1954;

}  // namespace str
