#pragma once

// The strings and the dialog of mailboxes and of the messaging models.

namespace str {

inline constexpr int kChangesMayFail = 917;
inline constexpr int kDeleteMailOf = 921;
inline constexpr int kMailboxIdExists = 925;
inline constexpr int kCannotMapName = 620;
inline constexpr int kMailboxNotCopied = 1106;
inline constexpr int kInvalidMailboxId = 1107;

// Deleting messaging objects.
inline constexpr int kConfirmDeleteMessagingServer = 1056;
inline constexpr int kConfirmDeleteRoutingGroup = 977;

}  // namespace str

namespace retain_mail {

inline constexpr char kTemplate[] = "MAIL_FOUND_DLG";
inline constexpr int kDeleteAll = 101;
inline constexpr int kRetainAll = 102;
inline constexpr int kAskEach = 103;
inline constexpr int kHelp = 104;

}  // namespace retain_mail
