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

LiveListDialog::LiveListDialog(TWindowsObject* window, ResourceName name, AttrList& list,
                               ValueSource source)
    : MyListDialog(window, std::move(name), list, std::move(source)) {
    OnMessage(WM_SHOWWINDOW, &LiveListDialog::WMShowWindow);
}

void LiveListDialog::HandleAdd() {
    const std::vector<std::string> names = source.Ask(this);
    if (names.empty()) return;
    const WaitCursor wait;
    std::vector<std::string> added;
    for (std::string& name : values.Unlisted(names)) {
        if (AddName(name)) added.push_back(std::move(name));
    }
    if (added.empty()) return;
    values.Add(added);
    SetChanged();
}

void LiveListDialog::HandleDelete() {
    {
        const WaitCursor wait;
        for (const int index : values.GetSelIndexes() | std::views::reverse) {
            if (!DeleteName(values.GetString(index))) continue;
            values.DeleteString(index);
            SetChanged();
        }
    }
    EnableItem(kDelete, false);
    values.Focus();
}

bool LiveListDialog::AddName(const std::string& name) {
    return list.Add(name);
}

bool LiveListDialog::DeleteName(const std::string& name) {
    return list.DeleteAttr(name);
}

void LiveListDialog::WMShowWindow(TMessage& message) {
    DefWndProc(message);
    if (!message.wParam || !list.IsChanged()) return;
    values.ClearList();
    values.Add(list.Strings());
    EnableItem(kDelete, false);
}

GroupDialog::GroupDialog(TWindowsObject* window, ResourceName name, NModelDSDetails& object,
                         std::string_view attribute, const ClassFilter& classes)
    : LiveListDialog(window, std::move(name), object.List<PairList>(attribute),
                     ValueSource::Objects(object.GetParentContextString(), classes)),
      pairs(object.List<PairList>(attribute)) {}

bool GroupDialog::AddName(const std::string& name) {
    if (!pairs.CanAdd(name)) {
        ShowError(ResourceString(str::kCannotAddName) + name, str::kErrorCaption);
        return false;
    }
    return pairs.AddPair(name);
}

bool GroupDialog::DeleteName(const std::string& name) {
    if (!pairs.CanDelete(name)) {
        ShowError(ResourceString(str::kCannotDeleteName) + name, str::kErrorCaption);
        return false;
    }
    return pairs.DeletePair(name);
}

}  // namespace qxpagesb
