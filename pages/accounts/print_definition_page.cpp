#include "pages/accounts/print_definition_page.h"

#include "client/qxnet/names.h"
#include "client/qxnet/rights.h"
#include "client/qxpsrv/print_definitions.h"
#include "dircore/model_ds.h"
#include "pagectl/dialogs/print_definition_message.h"
#include "pagectl/fields/unreadable_note.h"
#include "platform/classes/list_box.h"
#include "platform/windows/input.h"
#include "resources/pages_accounts/print_definitions.h"

namespace qxpagesb {
namespace {

constexpr std::string_view kDefinitionsAttribute = "Printer Control";

}  // namespace

PrintDefinitionPage::PrintDefinitionPage(TWindowsObject* window, ResourceName name, TModule* module,
                                         NModelDS& model, int caption)
    : MpewDialog(window, std::move(name), module),
      model(model),
      caption(caption),
      context(QXDSDuplicateContext(model.Context())) {
    if (const int result =
            Keep(QXDSSetContext(context, ContextKey::kNameContext, model.ObjectName()))) {
        Tell(str::kCannotSetDefinitionContext, result);
    }
}

PrintDefinitionPage::~PrintDefinitionPage() {
    if (const int result = QXDSFreeContext(context)) {
        Tell(str::kCannotFreeDefinitionContext, result);
    }
}

void PrintDefinitionPage::Tell(int textId, int code, std::string_view subject) const {
    // Whatever was asked, what the user needs to know is that another workstation came first.
    if (IsResult(code, kErrDefinitionChanged)) textId = str::kDefinitionChanged;
    MsgBox(caption, textId, ToServerResult(code), subject);
}

void PrintDefinitionPage::ReadWriteRight() {
    std::string user;
    std::string container;
    std::uint32_t rights = 0;
    mayWrite = !QXDSWhoAmI(context, user) && !QXDSCanonicalizeName(context, user, user) &&
               !QXDSGetContext(context, ContextKey::kNameContext, container) &&
               !QXDSGetEffectiveRights(context, "." + user, "." + container, kDefinitionsAttribute,
                                       rights) &&
               (rights & (kAttrWrite | kAttrSupervisor));
}

bool PrintDefinitionPage::ShowsUnreadable(int result) const {
    return ShowUnreadable(*this, print_definition_pages::kUnreadable, IsUnreadable(result));
}

HelpContext HelpFor(Action action, HelpContext create, HelpContext modify, HelpContext remove) {
    switch (action) {
    case Action::kChange: return modify;
    case Action::kDelete: return remove;
    case Action::kCreate:
    case Action::kNone: break;
    }
    return create;
}

std::string EditorTitle(int id, std::string_view words) {
    std::string title = ResourceString(id);
    if (title.empty()) title = "( " + std::string(words) + " )";
    return title;
}

void Relist(TListBox& list, const std::function<void()>& fill) {
    const WaitCursor wait;
    const int top = list.GetTopIndex();
    list.Send(WM_SETREDRAW, false);
    list.ClearList();
    fill();
    list.Send(WM_SETREDRAW, true);
    list.SetTopIndex(top);
}

int RowBefore(int selected) {
    return selected > 1 ? selected - 1 : 0;
}

}  // namespace qxpagesb
