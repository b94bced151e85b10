#include "controls/lists/list_box_color_text.h"

int NListBoxColorText::AddString(std::string_view hidden, std::string_view shown, Color swatch,
                                 LPARAM data, SystemColor textColor) {
    return AddString(std::make_unique<NColorTextItem>(hidden, shown, swatch, data, textColor));
}

int NListBoxColorText::InsertString(int index, std::string_view hidden, std::string_view shown,
                                    Color swatch, LPARAM data, SystemColor textColor) {
    return NOwnerDrawListBox::InsertString(
        std::make_unique<NColorTextItem>(hidden, shown, swatch, data, textColor), index);
}

NColorTextItem* NListBoxColorText::GetItem(int index) const {
    return dynamic_cast<NColorTextItem*>(NOwnerDrawListBox::GetItem(index));
}

std::optional<Color> NListBoxColorText::GetColor(int index) const {
    const NColorTextItem* item = GetItem(index);
    if (!item) return {};
    return item->GetColor();
}

void NListBoxColorText::SetColor(Color swatch, int index) const {
    NColorTextItem* item = GetItem(index);
    if (!item) return;
    item->SetColor(swatch);
    PictureChanged(index);
}
