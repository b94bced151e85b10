#pragma once

#include "controls/lists/owner_draw_list_box.h"

/// A list with a patch of colour before each text.
class QX_API NListBoxColorText : public NOwnerDrawListBox {
public:
    using NOwnerDrawListBox::NOwnerDrawListBox;

    int AddString(std::string_view hidden, std::string_view shown, Color swatch, LPARAM data = 0,
                  SystemColor textColor = COLOR_WINDOWTEXT);
    int AddString(std::unique_ptr<NColorTextItem> item) {
        return NOwnerDrawListBox::AddString(std::move(item));
    }
    int InsertString(int index, std::string_view hidden, std::string_view shown, Color swatch,
                     LPARAM data = 0, SystemColor textColor = COLOR_WINDOWTEXT);

    NColorTextItem* GetItem(int index) const;
    std::optional<Color> GetColor(int index) const;
    void SetColor(Color swatch, int index) const;
};
