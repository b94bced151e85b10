#include "pagectl/pages/field_page.h"

#include <algorithm>

#include "pagectl/details/snapin_mpew.h"
#include "pagectl/fields/mved_control.h"
#include "pagectl/fields/sved_control.h"
#include "pagectl/fields/unreadable_note.h"
#include "resources/pagectl/fields.h"

FieldPage::FieldPage(TWindowsObject* window, ResourceName name, NModelDSDetails& model,
                     std::span<const Field> fields, TModule* module)
    : MpewDialog(window, std::move(name), module), model(&model) {
    for (const Field& field : fields) AddField(field);
}

QXEdit& FieldPage::AddField(const Field& field) {
    AttrList& list = List(field.attribute);
    fieldLists.push_back(&list);
    const std::string context = model->GetParentContextString();
    if (field.spinId != kNoId) return MakeChild<NMvedControl>(list, field, context);
    return MakeChild<NSvedControl>(list, field, context);
}

bool FieldPage::MayReadFields() const {
    return std::ranges::all_of(fieldLists, [](const AttrList* list) { return list->CanRead(); });
}

void IdentificationPage::SetupWindow() {
    FieldPage::SetupWindow();
    // Empty fields would look as though the object had no such values.
    ShowUnreadable(*this, identification::kUnreadable, !MayReadFields());
    const std::string name = Model().IsAlias()
                                 ? NModelDSDetails::GetRealObjectName(Model().ObjectName())
                                 : Model().ObjectName();
    SetItemText(identification::kName, name);
    if (MpewWindow* const window = DetailsWindow()) {
        window->SetCaption(NSnapinMpew::DetailsCaption(Model()));
    }
}
