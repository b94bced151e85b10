#pragma once

#include "platform/classes/button.h"

/// One right of an inherited rights filter: a filter glyph, a check box and the right's name. It
/// never changes its own state; its owner answers the click with SetCheck.
///
/// The control is an owner-drawn button whose parent passes WM_DRAWITEM back, as an NDialog does.
class QX_API NMaskCheckBox : public TButton {
public:
    NMaskCheckBox(TWindowsObject* parent, int id, TModule* module = nullptr);
    NMaskCheckBox(TWindowsObject* parent, int id, std::string_view text, const Rect& bounds,
                  TModule* module = nullptr);

    /// BF_CHECKED if the right passes the filter, BF_UNCHECKED if it is masked, BF_GRAYED if that
    /// is unknown. BM_GETCHECK and BM_SETCHECK work as well.
    int GetCheck() const { return state; }
    void SetCheck(int newState);

protected:
    void WMDrawItem(TMessage& message) override;

private:
    void BindHandlers();
    /// Answers where they end.
    int DrawGlyphs(DRAWITEMSTRUCT& item) const;

    int state = BF_UNCHECKED;
};
