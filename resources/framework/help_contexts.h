/*
 * Numbers the framework's help topics; those without a file name open in HelpContext's default,
 * kConsoleHelpFile.
 */
#pragma once

#include "resources/help_context.h"

namespace help {

inline constexpr HelpContext kContents{23000};
// The file names here repeat kGlossaryHelpFile and kErrorHelpFile, so a renamed file must change
// in both places.
inline constexpr HelpContext kGlossary{23001, "QX_GLOSS.HLP"};
inline constexpr HelpContext kErrorMessages{23002, "QX_ERROR.HLP"};
inline constexpr HelpContext kNewFeatures{23003};
inline constexpr HelpContext kMenusAndWindows{23010};
inline constexpr HelpContext kOptions{23011};
inline constexpr HelpContext kRemoteConsole{23014};
inline constexpr HelpContext kPrint{32003};
inline constexpr HelpContext kPrintSetup{32004};

}  // namespace help
