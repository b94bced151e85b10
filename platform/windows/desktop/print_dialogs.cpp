/*
 * Runs the print and print setup dialogs on a printer made from the caller's settings. The user
 * changes that printer through PrintDialog, and its state is copied back only on acceptance, so a
 * cancel leaves the settings as they were. The print dialog can also carry one check box for the
 * caller, and asks before an output file is replaced.
 */
#include <QBoxLayout>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QPrintDialog>
#include <QPushButton>

#include "platform/windows/core/modal.h"
#include "platform/windows/core/window.h"
#include "platform/windows/desktop/common_dialog.h"
#include "platform/windows/desktop/printer_settings.h"

using namespace windows;

namespace {

/// The toolkit's dialog for choosing a printer, with its paper behind the Properties button.
class PrintDialog : public QPrintDialog {
public:
    PrintDialog(QPrinter& printer, HWND owner) : QPrintDialog(&printer, DialogParent()) {
        // Replaces the whole set of options, so those not named, such as a page range, are not
        // offered.
        setOptions(PrintToFile | PrintShowPageSize | PrintCollateCopies);
        AddHelpButton(*this, owner, CommonDialogKind::kPrint);
        // Past the toolkit's own questions.
        QDialogButtonBox& buttons = ButtonsOf(*this);
        // The null slot drops every connection from this signal to the dialog. Were the old one
        // left, the toolkit's handler would run as well.
        disconnect(&buttons, &QDialogButtonBox::accepted, this, nullptr);
        connect(&buttons, &QDialogButtonBox::accepted, this, &QPrintDialog::accept);
    }

    /// Just above the buttons.
    void Add(QWidget& widget) {
        auto* column = static_cast<QBoxLayout*>(layout());
        // Relies on the row of buttons being the last item of the dialog's outer layout.
        column->insertWidget(column->count() - 1, &widget);
    }

    PrinterSettings Settings() { return PrinterSettings(PrinterSettings::Data::Of(*printer())); }
};

}  // namespace

bool RunPrintDialog(HWND owner, PrinterSettings& settings, PrintOption* option) {
    const CallScope scope;
    const auto printer = settings.Get().MakePrinter();
    PrintDialog dialog(*printer, owner);
    // Declared after the dialog, so it is destroyed first and leaves its parent. In the other
    // order the dialog would delete a child that lives on the stack.
    QCheckBox box;
    if (option) {
        box.setText(ToQt(option->text));
        box.setChecked(option->checked);
        dialog.Add(box);
    }
    do {
        // Refusing to replace the file leads back to the dialog. With no output file the name is
        // empty, and MayReplace agrees without asking.
        if (!RunCommonDialog(dialog)) return false;
    } while (!MayReplace(dialog, printer->outputFileName()));

    settings = dialog.Settings();
    if (option) option->checked = box.isChecked();
    return true;
}

bool RunPrintSetupDialog(HWND owner, PrinterSettings& settings) {
    const CallScope scope;
    const auto printer = settings.Get().MakePrinter();
    PrintDialog dialog(*printer, owner);
    dialog.setWindowTitle("Print Setup");
    // The toolkit labels this button for printing, while here it only stores settings.
    ButtonsOf(dialog).button(QDialogButtonBox::Ok)->setText("OK");
    if (!RunCommonDialog(dialog)) return false;
    settings = dialog.Settings();
    return true;
}
