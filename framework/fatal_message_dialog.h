#pragma once

#include <string_view>

#include "framework/resources.h"

/// Shows an unexpected failure, and returns when the user has seen it:
///
///   NFatalMsgDlg::Display(str::kDirectoryModule, str::kCannotReadObject, kPlace, result);
///
/// The heading is the module's prefix and the message's number. The two codes are shown in the
/// order given, the second only if it is not 0.
class QX_API NFatalMsgDlg {
public:
    NFatalMsgDlg() = delete;

    /// Sets memory aside, so that the dialog can still be shown when there is no other.
    static void Init();
    static void KillDlg();

    /// The message is a string of `library`, by default the console's resources; a library's own
    /// module string is its own too.
    static void Display(int module, int message, long code = 0, int subCode = 0,
                        HINSTANCE library = 0);
    /// With a text in place of the message's own.
    static void Display(int module, int message, std::string_view text, long code = 0,
                        int subCode = 0);
    static void Display(std::string_view heading, std::string_view text, long code = 0,
                        int subCode = 0);
};
