#pragma once

#include "controls/lists/picture_list_box.h"

/// A list with a patch of colour before each text.
class QX_API NListBoxColorText : public PictureListBox<NColorTextItem, Color> {
public:
    using PictureListBox::PictureListBox;

    std::optional<Color> GetColor(int index) const {
        const NColorTextItem* item = GetItem(index);
        return item ? std::optional(item->GetColor()) : std::nullopt;
    }
    void SetColor(Color swatch, int index) const {
        ChangePicture(index, &NColorTextItem::SetColor, swatch);
    }
};
