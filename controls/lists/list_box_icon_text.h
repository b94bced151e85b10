#pragma once

#include "controls/lists/owner_draw_list_box.h"

/// A list with a picture before each text.
class QX_API NListBoxIconText : public NOwnerDrawListBox {
public:
    using NOwnerDrawListBox::NOwnerDrawListBox;

    int AddString(std::string_view hidden, std::string_view shown, Bitmap bitmap, LPARAM data = 0,
                  SystemColor textColor = COLOR_WINDOWTEXT);
    int AddString(std::unique_ptr<NIconTextItem> item) {
        return NOwnerDrawListBox::AddString(std::move(item));
    }
    int InsertString(int index, std::string_view hidden, std::string_view shown, Bitmap bitmap,
                     LPARAM data = 0, SystemColor textColor = COLOR_WINDOWTEXT);

    NIconTextItem* GetItem(int index) const;
    Bitmap GetBitmap(int index) const;
    void SetBitmap(Bitmap bitmap, int index) const;
};
