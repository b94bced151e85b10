#pragma once

inline constexpr char kConsoleHelpFile[] = "QXSHELL.HLP";
inline constexpr char kGlossaryHelpFile[] = "QX_GLOSS.HLP";
inline constexpr char kErrorHelpFile[] = "QX_ERROR.HLP";

/// A topic of a help file. Each library lists its own in resources/<library>/help_contexts.h:
///
///   namespace help {
///   inline constexpr HelpContext kCreateUser{14001};
///   }
///
/// and writes the topics in help/<file>/<library>.md. A test finds every context that is written
/// this way, in whichever source file, and fails on one that has no topic.
struct HelpContext {
    constexpr explicit HelpContext(int number, const char* file = kConsoleHelpFile)
        : number(number), file(file) {}

    int number;
    const char* file;
};
