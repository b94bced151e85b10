#pragma once

#include "platform/classes/control.h"

/// A label, or any other control that is only wanted for its text.
class QX_API TStatic : public TControl {
public:
    TStatic(TWindowsObject* parent, int id, TModule* module = nullptr);
    TStatic(TWindowsObject* parent, int id, std::string_view text, const Rect& bounds,
            TModule* module = nullptr);

    std::string Text() const { return GetWindowText(Handle()); }
    void SetText(std::string_view text) const { SetWindowText(Handle(), text); }
    bool IsEmpty() const { return Send(WM_GETTEXTLENGTH) == 0; }
    void Clear() const { SetText(""); }

    /// The text to show at set-up, and to replace on OK; null for none.
    void SetTransferBuffer(std::string* text) { buffer = text; }
    void Transfer(TransferDirection direction) override;

private:
    std::string* buffer = nullptr;
};
