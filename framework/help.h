#pragma once

#include "platform/system/export.h"
#include "resources/help_context.h"

/// Posted to the active top-level window for each press of F1. The frame passes it on to the
/// active view, which answers non-zero if it has shown a topic of its own.
inline constexpr unsigned kF1HelpMessage = 0x539;

/// Shows the topic from the help file of the user's language, or says that the file is missing.
QX_API void OpenHelp(HelpContext context);
/// Also makes the topic the one that the viewer's Contents button leads to.
QX_API void OpenHelpAsContents(HelpContext context);
/// Closes the viewer if it shows one of the console's three help files.
void CloseHelpFiles();
