/*
 * Shows which objects of a selection were not found and asks whether to go on without them. The
 * number of objects picks the template, SetupWindow fills the list and, when no other objects
 * remain, leaves Cancel as the way out. Copying and printing both work from the rows of that list.
 */
#include "browser/dialogs/not_found_dialog.h"

#include "browser/printing/printed_rows.h"
#include "controls/lists/list_box_icon_text.h"
#include "framework/dialog.h"
#include "framework/messages.h"
#include "framework/model.h"
#include "framework/translation/translation.h"
#include "resources/browser/dialogs.h"
#include "resources/browser/help_contexts.h"

namespace qxtree {
namespace {

using namespace not_found_dialog;

constexpr int kLinePadding = 2;

class NObjNotFoundDlg : public NDialog {
public:
    // The selection is kept by reference and read again in SetupWindow, so it must outlive the
    // dialog. ContinueWithout ensures this by running the dialog to its end before it returns.
    NObjNotFoundDlg(TWindowsObject* parent, const NSelection& notFound, bool othersRemain)
        : NDialog(parent, notFound.size() > 1 ? kTemplateForSeveral : kTemplateForOne),
          notFound(notFound),
          othersRemain(othersRemain) {
        OnCommand(kCopy, [this] { list.Send(WM_COPY); });
        OnCommand(kPrint, &NObjNotFoundDlg::ShowPrintDialog);
        BindHelp(kHelp, help::kObjectsNotFound);
    }

private:
    void SetupWindow() override {
        NDialog::SetupWindow();
        for (NNode* object : notFound) {
            const NModel* model = object->GetModel();
            // A node without a model has no name or class to show, so the list can have fewer rows
            // than the selection has nodes.
            if (!model) continue;
            list.AddString("", model->ObjectName(), GETBITMAPBYCLASS(model->BaseClass()));
        }
        if (othersRemain) return;
        EnableItem(IDOK, false);
        SetItemText(kMayContinue, "");
        // The focus must not stay on a disabled button, which takes no keys.
        FocusItem(IDCANCEL);
    }

    SpoolResult Print(PrinterContext& printer) override {
        // A row is the text height plus the padding, so 16 pixels of text make rows of 18. The
        // right margin is half an inch: 300 pixels at 600 to the inch.
        return PrintRows(printer,
                         {.count = list.GetCount(),
                          .height = printer.GetTextMetrics().height + kLinePadding,
                          .rightMargin = printer.PixelsPerInch() / 2,
                          .draw = [this](PrinterContext& context, int row, const Rect& area) {
                              list.PrintItem(context, area, row);
                          }});
    }

    const NSelection& notFound;
    bool othersRemain;
    NListBoxIconText list{this, kObjects};
};

}  // namespace

bool ContinueWithout(TWindowsObject* parent, const NSelection& notFound, bool othersRemain) {
    NObjNotFoundDlg dialog(parent, notFound, othersRemain);
    return dialog.Execute() == IDOK;
}

}  // namespace qxtree
