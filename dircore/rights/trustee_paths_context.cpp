/*
 * Asks for the container in which to search and whether to include what lies below it. The field
 * starts from the caller's context, browsing can replace its text, and CanClose checks it before
 * handing anything back.
 */
#include "dircore/rights/trustee_paths_context.h"

#include "dircore/model_ds.h"
#include "dircore/select/select_object.h"
#include "framework/messages.h"
#include "resources/dircore/rights/dialogs.h"
#include "resources/dircore/rights/help_contexts.h"

using namespace search_context;

namespace {

constexpr int kFieldLength = 514;

bool CheckContext(std::string_view name) {
    if (NModelDS::IsValidDSContext(name, /*mustBeContainer=*/true) == kSuccess) return true;
    ShowInformation(str::kInvalidContext);
    return false;
}

}  // namespace

NDlgTrusteePathsContext::NDlgTrusteePathsContext(TWindowsObject* parent, std::string& context,
                                                 bool& subtree)
    : NDialog(parent, kTemplate),
      context(context),
      subtree(subtree),
      field(this, kContext, kFieldLength),
      browseButton(this, kBrowse) {
    OnCommand(kBrowse, &NDlgTrusteePathsContext::BrowseProc);
    BindHelp(kHelp, help::kTrusteeSearchContext);
}

void NDlgTrusteePathsContext::SetupWindow() {
    NDialog::SetupWindow();
    // An empty context falls back to the current one of the model.
    field.SetText(context.empty() ? NModelDS::GetContextString() : context);
}

bool NDlgTrusteePathsContext::CanClose() {
    // An empty field stands for the root.
    std::string name = NameOrRoot(field.Text());
    if (!CheckContext(name)) {
        field.Focus();
        field.SelectAll();
        return false;
    }
    // The caller's variables are written through references only once the name has passed, so a
    // refused name leaves them unchanged and the dialog open for correction.
    context = std::move(name);
    subtree = IsItemChecked(kSubtree);
    return true;
}

void NDlgTrusteePathsContext::BrowseProc() {
    const std::string above = ParentName(field.Text());
    // The check only informs here; browsing starts from the parent of the typed name either way.
    // Cancelling leaves the field as it was.
    CheckContext(above);
    if (const auto name = SelectObject(this, {.context = above, .showRoot = true})) {
        field.SetText(*name);
    }
    browseButton.Focus();
}
