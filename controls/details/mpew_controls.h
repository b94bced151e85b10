#pragma once

// The controls around the pages of a details window.

#include "platform/classes/button.h"
#include "platform/classes/list_box.h"

/// The list of page titles. Each is a sheet of paper whose folded corner is filled once the page
/// has been changed.
class QX_API MpewListBox : public TListBox {
public:
    MpewListBox(TWindowsObject* parent, int id);

    static int ItemHeight();
    /// What the list needs to show the title whole.
    static int WidthFor(std::string_view title);

    /// Selects the next or the previous entry as the user would, stopping at the ends.
    void NextOrPrior(int step) const;
    void SetItemStatus(int index, bool changed) const;
    void DrawItems(DRAWITEMSTRUCT& item) const;

private:
    void WMKeyDown(TMessage& message);
};

class QX_API MpewButton : public TButton {
public:
    MpewButton(TWindowsObject* parent, int id, std::string_view text, bool isDefault = false);

    /// Keeps the size that the text needs.
    void Move(Point topLeft) const { MoveWindow(Handle(), Rect::At(topLeft, Extent())); }
    Size Extent() const { return attr.bounds.Extent(); }

private:
    void WMKeyDown(TMessage& message);
};
