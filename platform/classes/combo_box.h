#pragma once

#include "platform/classes/list_box.h"

/// A list that drops down from a field. The text length is like an edit's.
class QX_API TComboBox : public TListBox {
public:
    TComboBox(TWindowsObject* parent, int id, int textLength = 0, TModule* module = nullptr);
    /// `style`: CBS_ bits.
    TComboBox(TWindowsObject* parent, int id, const Rect& bounds, WindowStyle style,
              int textLength = 0, TModule* module = nullptr);

    std::string Text() const { return GetWindowText(Handle()); }
    /// Selects the entry with that text, if there is one. A box that takes no typed text is
    /// otherwise left empty.
    void SetText(std::string_view text) const { SetWindowText(Handle(), text); }
    void ShowList(bool show = true) const { Send(CB_SHOWDROPDOWN, show); }
    /// Of the typed text, which the user then types over.
    void SelectAll() const { Send(EM_SETSEL, 0, -1); }

protected:
    void SetupWindow() override;

private:
    int textLength;
};
