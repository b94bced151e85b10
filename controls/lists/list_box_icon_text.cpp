#include "controls/lists/list_box_icon_text.h"

int NListBoxIconText::AddString(std::string_view hidden, std::string_view shown, Bitmap bitmap,
                                LPARAM data, SystemColor textColor) {
    return AddString(std::make_unique<NIconTextItem>(hidden, shown, bitmap, data, textColor));
}

int NListBoxIconText::InsertString(int index, std::string_view hidden, std::string_view shown,
                                   Bitmap bitmap, LPARAM data, SystemColor textColor) {
    return NOwnerDrawListBox::InsertString(
        std::make_unique<NIconTextItem>(hidden, shown, bitmap, data, textColor), index);
}

NIconTextItem* NListBoxIconText::GetItem(int index) const {
    return dynamic_cast<NIconTextItem*>(NOwnerDrawListBox::GetItem(index));
}

Bitmap NListBoxIconText::GetBitmap(int index) const {
    const NIconTextItem* item = GetItem(index);
    if (!item) return {};
    return item->GetBitmap();
}

void NListBoxIconText::SetBitmap(Bitmap bitmap, int index) const {
    NIconTextItem* item = GetItem(index);
    if (!item) return;
    item->SetBitmap(bitmap);
    PictureChanged(index);
}
