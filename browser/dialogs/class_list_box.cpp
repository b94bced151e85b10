#include "browser/dialogs/class_list_box.h"

#include "framework/translation/translation.h"

namespace qxtree {
namespace {

std::unique_ptr<NIconTextItem> EntryFor(std::string_view className) {
    return std::make_unique<NIconTextItem>(
        className, GETTRANSLATEDNAME(className, NameKind::kClass), GETBITMAPBYCLASS(className));
}

}  // namespace

void ClassListBox::AddClass(std::string_view className) {
    AddString(EntryFor(className));
}

std::vector<std::string> ClassListBox::Classes() const {
    std::vector<std::string> classNames;
    for (int index = 0; index < GetCount(); ++index) classNames.push_back(GetHiddenString(index));
    return classNames;
}

void ClassListBox::MoveClass(int from, int to) {
    auto entry = EntryFor(GetHiddenString(from));
    DeleteString(from);
    NOwnerDrawListBox::InsertString(std::move(entry), to);
}

}  // namespace qxtree
