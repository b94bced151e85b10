#include "dircore/select/change_context.h"

#include "client/qxnet/objects.h"
#include "dircore/contexts.h"
#include "dircore/errors.h"
#include "dircore/names.h"
#include "framework/messages.h"
#include "platform/system/text.h"
#include "resources/dircore/dialogs.h"
#include "resources/dircore/help_contexts.h"
#include "resources/dircore/strings.h"

namespace {

constexpr int kPlaceCheckContext = 39;

}  // namespace

NFlatBrowserChangeContext::NFlatBrowserChangeContext(TWindowsObject* parent, std::string& context)
    : NDialog(parent, change_context::kTemplate),
      context(context),
      field(this, change_context::kContext) {
    BindHelp(change_context::kHelp, help::kChangeContext);
}

void NFlatBrowserChangeContext::SetupWindow() {
    NDialog::SetupWindow();
    field.SetText(context);
    field.SelectAll();
}

bool NFlatBrowserChangeContext::CanClose() {
    const DsContext own;
    std::string name = NameOrRoot(Trim(field.Text()));
    DsResult result = UseFullNames(own);
    if (result == kSuccess) result = QXDSReadObjectInfo(own, name, &name, nullptr);

    if (result == kSuccess) {
        context = name;
        return true;
    }
    if (result == kErrNoSuchEntry || result == kErrIllegalName) {
        ShowError(str::kInvalidContext, str::kConsoleCaption);
    } else {
        ReportDirectoryError(kPlaceCheckContext, result, str::kDirectoryError);
    }
    // What is typed next replaces the context that was refused.
    FocusItem(change_context::kContext);
    return false;
}
