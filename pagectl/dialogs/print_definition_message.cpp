#include "pagectl/dialogs/print_definition_message.h"

#include "framework/messages.h"

namespace {

constexpr char kGeneralTitle[] = "( Print Forms / Devices Definition )";

}  // namespace

void MsgBox(int titleId, int textId, ServerResult code, std::string_view subject) {
    std::string message = ResourceString(textId);
    if (const std::size_t at = message.find("%s"); at != std::string::npos) {
        message.replace(at, 2, subject);
    }
    const std::string text = Format("AX=0x%04X\n#%u\n", code, textId) + message;
    std::string title = ResourceString(titleId);
    if (title.empty()) title = kGeneralTitle;
    ShowMessage(text, MB_ICONINFORMATION, title);
}
