#include "platform/classes/static.h"

TStatic::TStatic(TWindowsObject* parent, int id, TModule* module) : TControl(parent, id, module) {
    BaseOn(kStaticClass);
}

TStatic::TStatic(TWindowsObject* parent, int id, std::string_view text, const Rect& bounds,
                 TModule* module)
    : TControl(parent, id, text, bounds, module) {
    BaseOn(kStaticClass);
    attr.style &= ~WS_TABSTOP;
}

void TStatic::Transfer(TransferDirection direction) {
    if (!buffer) return;
    if (direction == TransferDirection::kToControls) {
        SetText(*buffer);
    } else {
        *buffer = Text();
    }
}
