/*
 * Builds buttons, check boxes, radio buttons and group boxes on the one standard button class,
 * told apart by their style bits. The constructors without bounds add no style, as the control
 * comes from its parent's template.
 */
#include "platform/classes/button.h"

TButton::TButton(TWindowsObject* parent, int id, TModule* module) : TControl(parent, id, module) {
    BaseOn(kButtonClass);
}

TButton::TButton(TWindowsObject* parent, int id, std::string_view text, const Rect& bounds,
                 TModule* module)
    : TControl(parent, id, text, bounds, module) {
    BaseOn(kButtonClass);
}

TCheckBox::TCheckBox(TWindowsObject* parent, int id, TModule* module)
    : TButton(parent, id, module) {}

TCheckBox::TCheckBox(TWindowsObject* parent, int id, std::string_view text, const Rect& bounds,
                     TModule* module)
    : TButton(parent, id, text, bounds, module) {
    attr.style |= BS_AUTOCHECKBOX;
}

// The buffer stays the caller's and must outlive the transfers; without one, both directions do
// nothing.
void TCheckBox::Transfer(TransferDirection direction) {
    if (!buffer) return;
    if (direction == TransferDirection::kToControls) {
        SetCheck(*buffer);
    } else {
        *buffer = GetCheck();
    }
}

TRadioButton::TRadioButton(TWindowsObject* parent, int id, TModule* module)
    : TCheckBox(parent, id, module) {}

TRadioButton::TRadioButton(TWindowsObject* parent, int id, std::string_view text,
                           const Rect& bounds, TModule* module)
    : TCheckBox(parent, id, text, bounds, module) {
    // The check box constructor has already set its kind, and kinds are numbers, not flags: 3 | 9
    // would give 11, an owner-drawn button. Without WS_GROUP the button joins the group begun
    // before it.
    attr.style = (attr.style & ~(BS_KIND | WS_GROUP)) | BS_AUTORADIOBUTTON;
}

TGroupBox::TGroupBox(TWindowsObject* parent, int id, TModule* module)
    : TControl(parent, id, module) {
    BaseOn(kButtonClass);
}

TGroupBox::TGroupBox(TWindowsObject* parent, int id, std::string_view text, const Rect& bounds,
                     TModule* module)
    : TControl(parent, id, text, bounds, module) {
    BaseOn(kButtonClass, BS_GROUPBOX);
    // A frame takes no input, so Tab passes it by. WS_GROUP stays and ends the group before it.
    attr.style &= ~WS_TABSTOP;
}
