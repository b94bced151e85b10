#include <QMessageBox>
#include <QPushButton>

#include "platform/windows/core/convert.h"
#include "platform/windows/core/modal.h"
#include "platform/windows/dialog.h"

using namespace windows;

namespace {

constexpr unsigned kButtonsMask = 0x00F;
constexpr unsigned kIconMask = 0x0F0;
constexpr unsigned kDefaultMask = 0xF00;

struct Choice {
    int id;
    QMessageBox::StandardButton button;
};

constexpr Choice kOk{IDOK, QMessageBox::Ok};
constexpr Choice kCancel{IDCANCEL, QMessageBox::Cancel};
constexpr Choice kAbort{IDABORT, QMessageBox::Abort};
constexpr Choice kRetry{IDRETRY, QMessageBox::Retry};
constexpr Choice kIgnore{IDIGNORE, QMessageBox::Ignore};
constexpr Choice kYes{IDYES, QMessageBox::Yes};
constexpr Choice kNo{IDNO, QMessageBox::No};

struct Choices {
    std::vector<Choice> offered;
    /// The answer of Esc, and of a box that the program's end cuts short.
    Choice wayOut;
};

Choices ChoicesOf(unsigned flags) {
    switch (flags & kButtonsMask) {
    case MB_OKCANCEL: return {{kOk, kCancel}, kCancel};
    case MB_ABORTRETRYIGNORE: return {{kAbort, kRetry, kIgnore}, kAbort};
    case MB_YESNOCANCEL: return {{kYes, kNo, kCancel}, kCancel};
    case MB_YESNO: return {{kYes, kNo}, kNo};
    case MB_RETRYCANCEL: return {{kRetry, kCancel}, kCancel};
    default: return {{kOk}, kOk};
    }
}

QMessageBox::Icon IconOf(unsigned flags) {
    switch (flags & kIconMask) {
    case MB_ICONSTOP: return QMessageBox::Critical;
    case MB_ICONQUESTION: return QMessageBox::Question;
    case MB_ICONEXCLAMATION: return QMessageBox::Warning;
    case MB_ICONINFORMATION: return QMessageBox::Information;
    default: return QMessageBox::NoIcon;
    }
}

}  // namespace

int MessageBox(HWND, std::string_view text, std::string_view caption, unsigned flags) {
    const auto [offered, wayOut] = ChoicesOf(flags);
    const std::size_t preferred = (flags & kDefaultMask) / MB_DEFBUTTON2;

    QMessageBox box(DialogParent());
    box.setWindowTitle(ToQt(caption));
    box.setIcon(IconOf(flags));
    box.setTextFormat(Qt::PlainText);
    box.setText(ToQt(text));
    for (const Choice& choice : offered) box.addButton(choice.button);
    box.setDefaultButton(offered[preferred < offered.size() ? preferred : 0].button);
    box.setEscapeButton(wayOut.button);
    RunModal(box);

    for (const Choice& choice : offered) {
        if (box.clickedButton() == box.button(choice.button)) return choice.id;
    }
    return wayOut.id;
}
