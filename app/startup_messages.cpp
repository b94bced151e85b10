/*
 * Defines the program's own string table, keyed by the numbers of StartupMessage, and shows its
 * texts. TextOf looks a text up by the same number in the program's instance, and ShowStartupError
 * sends a finished text to standard error and then to a message box.
 */
#include "app/startup_messages.h"

#include <iostream>

#include "platform/resources/define.h"
#include "platform/windows/dialog.h"

namespace {

constexpr std::pair<int, std::string_view> Entry(StartupMessage message, std::string_view text) {
    return {static_cast<int>(message), text};
}

using enum StartupMessage;

// Callers fill the placeholders by position, so an edit must keep their number, order and types.
// In a version the middle part is padded to two digits: 4, 1, 0 reads 4.01.0.
const res::Strings kStrings{
    Entry(kFrameworkFailed, "Initialization of the Tessark Administrator failed."),
    Entry(kNoResources, "Cannot load Tessark Administrator resource DLL: %s"),
    Entry(kNoCodePage,
          "Initialization of the Unicode Tables failed: Country id = %d and code page = %d\n"
          "Choose another language and region in the desktop's settings.\n"
          "Verify that you have the correct Unicode tables in your path."),
    Entry(kNoMainWindow, "Cannot create MDI Application"),
    Entry(kWrongResourceVersion,
          "The %s file, version: %u.%02u.%u, does not correspond with the version\n"
          "the Tessark Administrator is expecting (version: %u.%02u.%u).\n"
          "The Tessark Administrator cannot continue without the correct version."),
    Entry(kNoNetwork, "The Tessark Administrator cannot use the network.\n\n%s"),
    Entry(kCaption, "Tessark Administrator"),
};

}  // namespace

std::string TextOf(StartupMessage message) {
    return LoadString(ProgramInstance(), static_cast<int>(message));
}

void ShowStartupError(std::string_view text) {
    // Also for whoever started the program from a terminal or a script.
    std::cerr << text << '\n';
    MessageBox(0, text, TextOf(kCaption), MB_ICONSTOP);
}
