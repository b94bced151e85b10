#include "pages/accounts/group_dialog.h"

#include <ranges>

#include "framework/messages.h"
#include "platform/windows/input.h"
#include "resources/pagectl/fields.h"
#include "resources/pages_accounts/group.h"
#include "schema/lists/pair_lists.h"
#include "schema/models/model_ds_details.h"

namespace qxpagesb {

using namespace list_page;

GroupDialog::GroupDialog(TWindowsObject* window, ResourceName name, NModelDSDetails& object,
                         std::string_view attribute, const ClassFilter& classes)
    : MyListDialog(window, std::move(name), object.List<PairList>(attribute),
                   ValueSource::Objects(object.GetParentContextString(), classes)),
      pairs(object.List<PairList>(attribute)) {
    OnMessage(WM_SHOWWINDOW, &GroupDialog::WMShowWindow);
}

void GroupDialog::HandleAdd() {
    const std::vector<std::string> names = source.Ask(this);
    const WaitCursor wait;
    for (const std::string& name : names) {
        if (!name.empty() && values.FindExactString(name) < 0) Add(name);
    }
}

void GroupDialog::Add(const std::string& name) {
    if (!pairs.CanAdd(name)) {
        ShowError(ResourceString(str::kCannotAddName) + name, str::kErrorCaption);
        return;
    }
    pairs.AddPair(name);
    values.Add({name});
    SetChanged();
}

void GroupDialog::HandleDelete() {
    {
        const WaitCursor wait;
        for (const int index : values.GetSelIndexes() | std::views::reverse) Delete(index);
    }
    EnableItem(kDelete, false);
    values.Focus();
}

void GroupDialog::Delete(int index) {
    const std::string name = values.GetString(index);
    if (!pairs.CanDelete(name)) {
        ShowError(ResourceString(str::kCannotDeleteName) + name, str::kErrorCaption);
        return;
    }
    pairs.DeletePair(name);
    values.DeleteString(index);
    SetChanged();
}

void GroupDialog::WMShowWindow(TMessage& message) {
    DefWndProc(message);
    if (!message.wParam || !pairs.IsChanged()) return;
    values.ClearList();
    values.Add(pairs.Strings());
    EnableItem(kDelete, false);
}

}  // namespace qxpagesb
