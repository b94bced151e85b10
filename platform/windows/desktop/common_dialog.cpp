/*
 * Gives the toolkit's dialogs what the common dialogs share: a Help button that reports to the
 * owner window, a modal run, and a question before a file is replaced.
 */
#include "platform/windows/desktop/common_dialog.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QPushButton>

#include "platform/windows/core/convert.h"
#include "platform/windows/core/modal.h"
#include "platform/windows/dialog.h"

namespace windows {

QDialogButtonBox& ButtonsOf(const QDialog& dialog) {
    return *dialog.findChild<QDialogButtonBox*>({}, Qt::FindDirectChildrenOnly);
}

void AddHelpButton(QDialog& dialog, HWND owner, CommonDialogKind kind) {
    QPushButton* help = ButtonsOf(dialog).addButton(QDialogButtonBox::Help);
    // Enter still goes to the dialog's default button, even while Help has the focus.
    help->setAutoDefault(false);
    help->setShortcut(QKeySequence::HelpContents);
    QObject::connect(help, &QPushButton::clicked, &dialog, [owner, kind] {
        // The request can live on the stack because SendMessage returns only after the owner has
        // answered.
        const CommonDialogHelp request{kind};
        SendMessage(owner, RegisterWindowMessage(kCommonDialogHelpMessage), 0, ToParam(&request));
    });
}

bool RunCommonDialog(QDialog& dialog) {
    // Some desktops give the toolkit's buttons pictures, which no other dialog of ours has.
    for (QAbstractButton* button : ButtonsOf(dialog).buttons()) button->setIcon({});
    RunModal(dialog);
    return dialog.result() == QDialog::Accepted;
}

bool MayReplace(const QDialog& dialog, const QString& file) {
    // A folder, a missing file or an empty name needs no question.
    if (!QFileInfo(file).isFile()) return true;
    // No is the default button, so a stray Enter keeps the file.
    return MessageBox(0, FromQt(file) + " already exists.\nDo you want to replace it?",
                      FromQt(dialog.windowTitle()),
                      MB_YESNO | MB_DEFBUTTON2 | MB_ICONEXCLAMATION) == IDYES;
}

}  // namespace windows
