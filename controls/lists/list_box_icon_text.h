#pragma once

#include "controls/lists/picture_list_box.h"

/// A list with a bitmap before each text.
class QX_API NListBoxIconText : public PictureListBox<NIconTextItem, Bitmap> {
public:
    using PictureListBox::PictureListBox;

    Bitmap GetBitmap(int index) const {
        const NIconTextItem* item = GetItem(index);
        return item ? item->GetBitmap() : Bitmap();
    }
    void SetBitmap(Bitmap bitmap, int index) const {
        ChangePicture(index, &NIconTextItem::SetBitmap, std::move(bitmap));
    }
};
