/*
 * Turns a list box into a combo box by replacing its class and style bits, and limits the typed
 * text at set-up.
 */
#include "platform/classes/combo_box.h"

#include "platform/classes/edit.h"

TComboBox::TComboBox(TWindowsObject* parent, int id, int textLength, TModule* module)
    : TListBox(parent, id, module), textLength(textLength) {
    BaseOn(kComboBoxClass);
}

TComboBox::TComboBox(TWindowsObject* parent, int id, const Rect& bounds, WindowStyle style,
                     int textLength, TModule* module)
    : TListBox(parent, id, bounds, module), textLength(textLength) {
    // The list's bits mean something else to a combo box: LBS_NOTIFY | LBS_SORT is 3, which is
    // CBS_DROPDOWNLIST, whatever `style` asks for.
    attr.style &= ~(LBS_NOTIFY | LBS_SORT | WS_VSCROLL);
    BaseOn(kComboBoxClass, style);
}

void TComboBox::SetupWindow() {
    Send(CB_LIMITTEXT, LimitOfTextLength(textLength));
    TListBox::SetupWindow();
}
