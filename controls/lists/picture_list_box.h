/*
 * Gives an owner-draw list entries of one type with a picture: the arguments become an Entry, the
 * base list owns it, and GetItem casts it back.
 */
#pragma once

#include "controls/lists/owner_draw_list_box.h"

/// A list of `Entry` objects, each of which is made with a `Picture` to go before its text.
template <typename Entry, typename Picture>
class QX_API PictureListBox : public NOwnerDrawListBox {
public:
    using NOwnerDrawListBox::NOwnerDrawListBox;

    int AddString(std::string_view hidden, std::string_view shown, Picture picture, LPARAM data = 0,
                  SystemColor textColor = COLOR_WINDOWTEXT) {
        return AddString(std::make_unique<Entry>(hidden, shown, picture, data, textColor));
    }
    // Hides the base class's overloads, so a call through this class cannot add a plain Item.
    int AddString(std::unique_ptr<Entry> item) {
        return NOwnerDrawListBox::AddString(std::move(item));
    }
    int InsertString(int index, std::string_view hidden, std::string_view shown, Picture picture,
                     LPARAM data = 0, SystemColor textColor = COLOR_WINDOWTEXT) {
        return NOwnerDrawListBox::InsertString(
            std::make_unique<Entry>(hidden, shown, picture, data, textColor), index);
    }

    Entry* GetItem(int index) const {
        // Null for a bad index, and also for an item of another type added through the base class.
        return dynamic_cast<Entry*>(NOwnerDrawListBox::GetItem(index));
    }

protected:
    void ChangePicture(int index, void (Entry::*set)(Picture), Picture picture) const {
        Entry* item = GetItem(index);
        if (!item) return;
        (item->*set)(std::move(picture));
        // Comes after the setter, because the row is fitted to the new picture's size.
        PictureChanged(index);
    }
};
