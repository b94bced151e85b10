/*
 * Asks for a context and hands back only a name that passed the check in CanClose. Inside the
 * dialog the root goes by a visible name, while callers know it as an empty string: the
 * constructor converts on the way in and Context on the way out. Typed and browsed names both end
 * up in the edit field, so they take the same path through the check.
 */
#include "browser/dialogs/set_context_dialog.h"

#include "dircore/classes.h"
#include "dircore/lookup.h"
#include "dircore/names.h"
#include "dircore/select/select_object.h"
#include "framework/dialog.h"
#include "framework/messages.h"
#include "platform/classes/edit.h"
#include "resources/browser/browser_strings.h"
#include "resources/browser/dialogs.h"
#include "resources/browser/help_contexts.h"

namespace qxtree {
namespace {

using namespace set_context_dialog;

constexpr int kContextLength = 514;

constexpr std::string_view kContextClasses[] = {
    classes::kCountry,  classes::kOrganization, classes::kOrganizationalUnit,
    classes::kLocality, classes::kVolume,       classes::kDirectory,
};

class NBrowserSetDlg : public NDialog {
public:
    NBrowserSetDlg(TWindowsObject* parent, std::string_view current)
        : NDialog(parent, kTemplate), context(NameOrRoot(current)) {
        OnCommand(kBrowse, &NBrowserSetDlg::BrowseContext);
        BindHelp(kHelp, help::kSetCurrentContext);
    }

    std::string Context() const { return IsRootName(context) ? "" : context; }

    bool CanClose() override {
        // An empty field counts as the root. The member is overwritten even if the check then
        // fails, which does no harm as ChooseContext reads it only after IDOK.
        context = NameOrRoot(field.Text());
        if (CheckObjectOrPath(context, /*mustBeContainer=*/true) == 0) {
            context = StoredSpelling(context);
            return true;
        }
        ShowMessage(str::kInvalidContext, MB_OK, str::kBrowserCaption);
        field.Focus();
        // Refusing to close keeps the dialog open with the rejected text still in the field, ready
        // to be corrected.
        return false;
    }

private:
    void SetupWindow() override {
        NDialog::SetupWindow();
        SetItemText(kCurrent, context);
        field.SetText(context);
    }

    void BrowseContext() {
        const auto chosen =
            SelectObject(this, {.context = field.Text(),
                                .classes = {std::begin(kContextClasses), std::end(kContextClasses)},
                                .showRoot = true,
                                .selectionLabel = ResourceString(str::kSelectedObjectsLabel)});
        // Without a choice the typed text stays. A chosen name is only put into the field and is
        // checked like any other on closing.
        if (chosen) field.SetText(*chosen);
        field.Focus();
    }

    std::string context;
    // One more than the longest name, for the terminating zero: 514 + 1 = 515.
    TEdit field{this, kNew, kContextLength + 1};
};

}  // namespace

std::optional<std::string> ChooseContext(TWindowsObject* parent, std::string_view current) {
    NBrowserSetDlg dialog(parent, current);
    if (dialog.Execute() != IDOK) return std::nullopt;
    return dialog.Context();
}

}  // namespace qxtree
