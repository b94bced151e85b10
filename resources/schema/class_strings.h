/*
 * Numbers the texts of the user and server models for callers, while class_strings.cpp holds the
 * wording. The numbers interleave with those of other string headers, so check them all before
 * taking a free one.
 */
#pragma once

// The strings of the models of users, groups, containers and servers.

namespace str {

// Users.
inline constexpr int kLanguageName = 1;
inline constexpr int kEveryoneGroup = 127;
inline constexpr int kKeyPairNotGenerated = 616;
inline constexpr int kTrusteesPendingSync = 1103;
inline constexpr int kTrusteesUseMaster = 1104;
// Its text explains the Retry and Cancel buttons, so it fits only a message box that offers both.
inline constexpr int kTrusteesRetryOrCancel = 1105;

// Servers.
inline constexpr int kDeleteActiveServer = 709;
inline constexpr int kDeleteServerOfUnknownStatus = 710;
inline constexpr int kCannotDeleteDirectoryServer = 711;
inline constexpr int kServerAlreadyInTree = 713;
inline constexpr int kServerAddressUnknown = 714;
inline constexpr int kServerVersionUnknown = 715;
// Unlike the address and version texts, this one does not say that the server cannot be added.
inline constexpr int kServerTreeUnknown = 719;
inline constexpr int kNoPreferredServer = 720;
inline constexpr int kServerTooOld = 724;

}  // namespace str
