#include "pagectl/pages/list_page.h"

#include "pagectl/fields/unreadable_note.h"
#include "resources/pagectl/fields.h"
#include "schema/lists/attr_list.h"

using namespace list_page;

MyListDialog::MyListDialog(TWindowsObject* window, ResourceName name, AttrList& list,
                           ValueSource source)
    : MpewDialog(window, std::move(name)),
      list(list),
      source(std::move(source)),
      values(this, kValues) {
    OnCommand(kAdd, &MyListDialog::HandleAdd);
    OnCommand(kDelete, &MyListDialog::HandleDelete);
    OnChild(kValues, LBN_SELCHANGE,
            [this] { EnableItem(kDelete, this->list.CanModify() && values.GetSelCount() > 0); });
}

bool MyListDialog::CanClose() {
    values.Store(list);
    return true;
}

void MyListDialog::HandleAdd() {
    std::vector<std::string> added = source.Ask(this);
    const bool isNew = source.objects ? values.AddNew(std::move(added)) : !added.empty();
    if (!source.objects) values.Add(added);
    if (isNew) SetChanged();
}

void MyListDialog::HandleDelete() {
    values.DeleteSelected();
    EnableItem(kDelete, false);
    values.Focus();
    SetChanged();
}

void MyListDialog::SetupWindow() {
    MpewDialog::SetupWindow();
    ShowUnreadable(*this, kUnreadable, list);
    values.Add(list.Strings());
    EnableItem(kDelete, false);
    EnableItem(kAdd, list.CanModify());
}
