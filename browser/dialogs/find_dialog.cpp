#include "browser/dialogs/find_dialog.h"

#include "browser/browser.h"
#include "framework/console_window.h"
#include "platform/system/text.h"
#include "platform/windows/control_messages.h"
#include "resources/browser/find_dialog.h"
#include "resources/browser/help_contexts.h"

namespace qxtree {
namespace {

constexpr int kTextLength = 258;

}  // namespace

NBrowserFindDialog::NBrowserFindDialog(NBrowser& browser)
    : NDialog(&browser, find_dialog::kTemplate),
      browser(browser),
      text(this, find_dialog::kText, kTextLength) {
    OnChild(find_dialog::kText, EN_CHANGE, &NBrowserFindDialog::HandleEdit);
    OnCommand(find_dialog::kNext, [this] { Find(true); });
    BindHelp(help::kBrowser);
}

void NBrowserFindDialog::SetupWindow() {
    NDialog::SetupWindow();
    savedCaret = browser.CaretRow();

    const Rect rows = GetWindowRect(browser.ListBox().Handle());
    const Size size = GetWindowRect(Handle()).Extent();
    const Point corner{rows.right - GetSystemMetrics(SM_CXVSCROLL) - size.width,
                       rows.top + GetSystemMetrics(SM_CYCAPTION)};
    MoveWindow(Handle(), Rect::At(corner, size));
    Show();
    text.Focus();
    browser.Console().Enable(false);
}

void NBrowserFindDialog::ShutDownWindow() {
    browser.Console().Enable(true);
    NDialog::ShutDownWindow();
    browser.Focus();
}

void NBrowserFindDialog::Type(char32_t character) {
    text.Insert(ToUtf8(character));
}

void NBrowserFindDialog::HandleEdit() {
    if (text.Text().empty()) browser.SelectRow(savedCaret);
    Find(false);
}

void NBrowserFindDialog::Find(bool next) {
    const std::string prefix = text.Text();
    if (prefix.empty()) return;
    if (const auto row = browser.FindNode(prefix, next)) browser.SelectRow(*row);
}

}  // namespace qxtree
