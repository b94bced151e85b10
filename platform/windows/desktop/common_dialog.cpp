#include "platform/windows/desktop/common_dialog.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QPushButton>

#include "platform/windows/core/modal.h"
#include "platform/windows/message_loop.h"
#include "platform/windows/window.h"

namespace windows {

void AddHelpButton(QDialog& dialog, HWND owner, CommonDialogKind kind) {
    auto* buttons = dialog.findChild<QDialogButtonBox*>({}, Qt::FindDirectChildrenOnly);
    if (!buttons) return;
    QPushButton* help = buttons->addButton(QDialogButtonBox::Help);
    help->setAutoDefault(false);
    help->setShortcut(QKeySequence::HelpContents);
    QObject::connect(help, &QPushButton::clicked, &dialog, [owner, kind] {
        const CommonDialogHelp request{kind};
        SendMessage(owner, RegisterWindowMessage(kCommonDialogHelpMessage), 0, ToParam(&request));
    });
}

bool RunCommonDialog(QDialog& dialog) {
    RunModal(dialog);
    return dialog.result() == QDialog::Accepted;
}

}  // namespace windows
