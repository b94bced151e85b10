#pragma once

#include "platform/classes/control.h"

class QX_API TButton : public TControl {
public:
    TButton(TWindowsObject* parent, int id, TModule* module = nullptr);
    TButton(TWindowsObject* parent, int id, std::string_view text, const Rect& bounds,
            TModule* module = nullptr);

    /// Whether this is the push button that Enter presses. A dialog has one at most.
    void SetDefault(bool isDefault = true) const {
        Send(BM_SETSTYLE, isDefault ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON);
    }
};

class QX_API TCheckBox : public TButton {
public:
    TCheckBox(TWindowsObject* parent, int id, TModule* module = nullptr);
    TCheckBox(TWindowsObject* parent, int id, std::string_view text, const Rect& bounds,
              TModule* module = nullptr);

    /// BF_UNCHECKED, BF_CHECKED or BF_GRAYED.
    int GetCheck() const { return static_cast<int>(Send(BM_GETCHECK)); }
    void SetCheck(int state) const { Send(BM_SETCHECK, state); }
    bool IsChecked() const { return GetCheck() == BF_CHECKED; }
    void Check(bool checked = true) const { SetCheck(checked ? BF_CHECKED : BF_UNCHECKED); }
    void Uncheck() const { Check(false); }

    /// The state to show at set-up, and to replace on OK; null for none.
    void SetTransferBuffer(int* state) { buffer = state; }
    void Transfer(TransferDirection direction) override;

private:
    int* buffer = nullptr;
};

/// Checking one by program leaves the others of its group as they are: see CheckRadioButton.
class QX_API TRadioButton : public TCheckBox {
public:
    TRadioButton(TWindowsObject* parent, int id, TModule* module = nullptr);
    TRadioButton(TWindowsObject* parent, int id, std::string_view text, const Rect& bounds,
                 TModule* module = nullptr);
};

class QX_API TGroupBox : public TControl {
public:
    TGroupBox(TWindowsObject* parent, int id, TModule* module = nullptr);
    TGroupBox(TWindowsObject* parent, int id, std::string_view text, const Rect& bounds,
              TModule* module = nullptr);
};
