#include "framework/fatal_message_dialog.h"

#include <cstdlib>
#include <memory>

#include "framework/messages.h"
#include "platform/resources/catalog.h"
#include "platform/windows/dialog.h"
#include "resources/framework/fatal_message.h"

namespace {

constexpr std::size_t kReserveSize = 8 << 20;

/// From malloc, which unlike new does not report its own failure through this dialog.
std::unique_ptr<void, void (*)(void*)> reserve(nullptr, std::free);

/// Lends the reserve to whatever is allocated while it lives.
class ReserveLoan {
public:
    ReserveLoan() : lent(reserve != nullptr) { reserve.reset(); }
    ~ReserveLoan() {
        if (lent) NFatalMsgDlg::Init();
    }

private:
    bool lent;
};

std::string CodeText(long code, int subCode) {
    return subCode == 0 ? Format("%d", code) : Format("%d:%d", code, subCode);
}

}  // namespace

void NFatalMsgDlg::Init() {
    reserve.reset(std::malloc(kReserveSize));
}

void NFatalMsgDlg::KillDlg() {
    reserve.reset();
}

void NFatalMsgDlg::Display(int module, int message, long code, int subCode, HINSTANCE library) {
    const ReserveLoan loan;
    if (library) {
        // A library with resources of its own names its module there too.
        return Display(LoadString(library, module) + std::to_string(message),
                       LoadString(library, message), code, subCode);
    }
    Display(module, message, LoadString(ConsoleResources(), message), code, subCode);
}

void NFatalMsgDlg::Display(int module, int message, std::string_view text, long code, int subCode) {
    const ReserveLoan loan;
    Display(ResourceString(module) + std::to_string(message), text, code, subCode);
}

void NFatalMsgDlg::Display(std::string_view heading, std::string_view text, long code,
                           int subCode) {
    // Not a fault of the console: the user can do something about it.
    if (ShowDatabaseFailure(subCode) || ShowDatabaseFailure(static_cast<int>(code))) return;
    namespace ids = fatal_message;
    const ReserveLoan loan;
    const auto procedure = [&](HWND dialog, unsigned event, WPARAM id, LPARAM) -> LRESULT {
        if (event == WM_INITDIALOG) {
            SetDlgItemText(dialog, ids::kHeading, heading);
            SetDlgItemText(dialog, ids::kText, text);
            SetDlgItemText(dialog, ids::kCode, CodeText(code, subCode));
            return true;
        }
        if (event != WM_COMMAND || (id != ids::kDismiss && id != IDCANCEL)) return false;
        EndDialog(dialog, IDOK);
        return true;
    };
    DialogBox({.library = ConsoleResources(),
               .name = ids::kTemplate,
               .parent = GetActiveWindow(),
               .procedure = procedure});
}
