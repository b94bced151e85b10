#include "pagectl/dialogs/mved_box.h"

#include "framework/messages.h"
#include "resources/pagectl/field_help_contexts.h"
#include "resources/pagectl/fields.h"
#include "resources/schema/model_strings.h"
#include "schema/lists/attr_list.h"

using namespace value_list;

NMvedBox::NMvedBox(TWindowsObject* parent, AttrList& list, ValueSource source)
    : NDialog(parent, kTemplate), list(list), source(std::move(source)), values(this, kValues) {
    SetCaption(this->source.caption);
    BindHelp(kHelp, help::kValueList);
    OnCommand(kAdd, &NMvedBox::HandleAdd);
    OnCommand(kDelete, &NMvedBox::HandleDelete);
    OnChild(kValues, LBN_SELCHANGE,
            [this] { EnableItem(kDelete, this->list.CanModify() && values.GetSelCount() > 0); });
}

void NMvedBox::SetupWindow() {
    NDialog::SetupWindow();
    values.Add(list.Strings());
    EnableItems({IDOK, kDelete}, false);
    EnableItem(kAdd, list.CanModify());
    FocusItem(list.CanModify() ? kAdd : IDCANCEL);
}

bool NMvedBox::CanClose() {
    values.Store(list);
    return true;
}

void NMvedBox::HandleAdd() {
    std::vector<std::string> added = source.Ask(this);
    if (added.empty()) return;
    if (!source.objects && values.FindExactString(added.front()) >= 0) {
        ShowError(str::kDuplicateValue, str::kErrorCaption);
    } else if (values.AddNew(std::move(added))) {
        OfferOk();
    }
}

void NMvedBox::HandleDelete() {
    values.DeleteSelected();
    EnableItem(kDelete, false);
    OfferOk();
}

void NMvedBox::OfferOk() {
    EnableItem(IDOK);
    SendToItem(kAdd, BM_SETSTYLE, BS_PUSHBUTTON);
    SendToItem(IDOK, BM_SETSTYLE, BS_DEFPUSHBUTTON);
    FocusItem(IDOK);
}
