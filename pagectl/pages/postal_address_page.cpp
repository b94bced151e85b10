#include "pagectl/pages/postal_address_page.h"

#include "resources/pagectl/fields.h"
#include "schema/lists/typed_lists.h"

using namespace postal_address;

namespace {

constexpr int kLineLength = 31;
constexpr const char* kLabel = "Postal Address";

struct AddressField {
    const char* attribute;
    int id;
};

constexpr AddressField kFields[] = {
    {"SA", kStreet}, {"Postal Office Box", kBox}, {"Physical Delivery Office Name", kCity},
    {"S", kState},   {"Postal Code", kCode},
};

constexpr int kLabelLines = std::tuple_size_v<Postal_Address_T>;

}  // namespace

NPostalAddressDialog::NPostalAddressDialog(TWindowsObject* window, NModelDSDetails& model)
    : FieldPage(window, kTemplate, model) {
    for (const AddressField& field : kFields)
        fields.push_back(&MakeChild<QXEdit>(field.id, kLineLength));
    for (int line = 0; line < kLabelLines; ++line) {
        labelLines.push_back(&MakeChild<QXEdit>(kFirstLine + line, kLineLength));
    }
    OnCommand(kCopy, &NPostalAddressDialog::HandleCopy);
}

void NPostalAddressDialog::SetupWindow() {
    FieldPage::SetupWindow();
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const AttrList& list = List(kFields[i].attribute);
        fields[i]->Load(list.GetString());
        if (!list.CanModify()) fields[i]->Enable(false);
    }
    const PostList& label = List<PostList>(kLabel);
    const Postal_Address_T lines = label.Get();
    for (int line = 0; line < kLabelLines; ++line) {
        labelLines[line]->Load(lines[line]);
        if (!label.CanModify()) labelLines[line]->Enable(false);
    }
    if (!label.CanModify()) EnableItem(kCopy, false);
}

void NPostalAddressDialog::HandleCopy() {
    labelLines[0]->Enter(Model().ObjectTitle());
    for (int line = 1; line < kLabelLines; ++line) {
        labelLines[line]->Enter(fields[line - 1]->Text());
    }
    SetChanged();
}

bool NPostalAddressDialog::CanClose() {
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (!fields[i]->isChanged()) continue;
        AttrList& list = List(kFields[i].attribute);
        list.DeleteAll();
        if (!fields[i]->Text().empty()) list.Add(fields[i]->Text());
    }
    if (std::ranges::none_of(labelLines, &QXEdit::isChanged)) return FieldPage::CanClose();
    Postal_Address_T lines;
    for (int line = 0; line < kLabelLines; ++line) lines[line] = labelLines[line]->Text();
    PostList& label = List<PostList>(kLabel);
    label.DeleteAll();
    label.AddValue(lines);
    return FieldPage::CanClose();
}
