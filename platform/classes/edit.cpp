/*
 * Makes a text field out of a static by changing its class, and adds the limit on typing and the
 * selection.
 */
#include "platform/classes/edit.h"

TEdit::TEdit(TWindowsObject* parent, int id, int textLength, TModule* module)
    : TStatic(parent, id, module), textLength(textLength) {
    BaseOn(kEditClass);
}

TEdit::TEdit(TWindowsObject* parent, int id, std::string_view text, const Rect& bounds,
             int textLength, TModule* module)
    : TStatic(parent, id, text, bounds, module), textLength(textLength) {
    BaseOn(kEditClass, WS_TABSTOP | WS_BORDER);
}

void TEdit::SetTextLength(int length) {
    textLength = length;
    Send(EM_LIMITTEXT, LimitOfTextLength(length));
}

TextRange TEdit::Selection() const {
    TextRange range;
    Send(EM_GETSEL, 0, ToParam(&range));
    return range;
}

void TEdit::SetupWindow() {
    // With 0 no message is sent, and the control keeps the limit it has; a length of 21 sends 20.
    if (textLength > 0) SetTextLength(textLength);
    TStatic::SetupWindow();
}
