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
        setOptions(PrintToFile | PrintShowPageSize | PrintCollateCopies);
        AddHelpButton(*this, owner, CommonDialogKind::kPrint);
    }

    /// Just above the buttons.
    void Add(QWidget& widget) {
        auto* column = static_cast<QBoxLayout*>(layout());
        column->insertWidget(column->count() - 1, &widget);
    }

    bool Run(PrinterSettings& settings) {
        if (!RunCommonDialog(*this)) return false;
        settings = PrinterSettings(PrinterSettings::Data::Of(*printer()));
        return true;
    }
};

}  // namespace

bool RunPrintDialog(HWND owner, PrinterSettings& settings, PrintOption* option) {
    const CallScope scope;
    const auto printer = settings.Get().MakePrinter();
    PrintDialog dialog(*printer, owner);
    if (!option) return dialog.Run(settings);

    QCheckBox box(ToQt(option->text));
    box.setChecked(option->checked);
    dialog.Add(box);
    if (!dialog.Run(settings)) return false;
    option->checked = box.isChecked();
    return true;
}

bool RunPrintSetupDialog(HWND owner, PrinterSettings& settings) {
    const CallScope scope;
    const auto printer = settings.Get().MakePrinter();
    PrintDialog dialog(*printer, owner);
    dialog.setWindowTitle("Print Setup");
    dialog.findChild<QDialogButtonBox*>({}, Qt::FindDirectChildrenOnly)
        ->button(QDialogButtonBox::Ok)
        ->setText("OK");
    return dialog.Run(settings);
}
