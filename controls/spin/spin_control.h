#pragma once

#include "controls/buttons/spin_button.h"
#include "controls/spin/fields.h"
#include "controls/spin/international.h"

/// What the date and the time control share: a framed row of fields, and two buttons that step the
/// field that was used last. The parent hears EN_CHANGE, under the control's id, of every change.
class QX_API NSpinControl : public TControl {
public:
    /// The ids of the numeric fields, from the left.
    static constexpr int kFirstField = 4050;
    static constexpr int kSecondField = 4052;
    static constexpr int kThirdField = 4054;
    static constexpr int kUpButton = 4055;
    static constexpr int kDownButton = 4056;
    static constexpr int kAmPmField = 4057;

    bool IsEmpty() const;
    void Clear();
    bool IsModified() const;
    void HideSpinButtons() const;
    /// Refuses what cannot be a date or time, with a beep, a message that tells the range of the
    /// field at fault, and the focus on it. An empty control is accepted, and so is a disabled one.
    bool CanClose() override;

protected:
    NSpinControl(TWindowsObject* parent, int id);
    NSpinControl(TWindowsObject* parent, int id, const Rect& bounds);

    /// Appends a field, and the text that stands before it.
    template <typename Field, typename... Arguments>
    Field& AddField(std::string_view separator, Arguments&&... arguments) {
        Field& field = MakeChild<Field>(std::forward<Arguments>(arguments)...);
        Append(field, separator);
        return field;
    }
    /// Changes several fields, which the control reads back, and reports, only as a whole.
    void Fill(const std::function<void()>& change);
    void MarkModified(bool modified = true) const;

    /// Takes the value from the fields, after any change.
    virtual void ReadFields() = 0;
    /// The first field whose value is impossible, or null.
    virtual const NEditDateTime* FieldAtFault() const = 0;
    virtual void StepField(NSpinField& field, int direction) { field.Step(direction); }
    /// Mends what a step or a typed field left impossible, once the user is done: when a spin
    /// button is released, and when the focus leaves the control.
    virtual void Settle() {}

    void SetupWindow() override;
    void GetWindowClass(WindowClass& windowClass) const override;
    void Paint(PaintContext& dc) override;
    void WMSize(TMessage& message) override;

    const NInternational intl;

private:
    struct Slot {
        NSpinField* field;
        std::string separator;
    };

    void Init();
    void Append(NSpinField& field, std::string_view separator);
    void Step(int direction);
    void Tick(NButtonSpin& button, int direction);
    void Arrange() const;
    void Changed();
    void WMKeyDown(TMessage& message);
    void Tab(bool backwards);
    void WMSetFocus();
    void WMEnable(TMessage& message);

    std::vector<Slot> slots;
    std::size_t current = 0;
    NButtonSpinUp upButton{this, kUpButton};
    NButtonSpinDown downButton{this, kDownButton};
    bool filling = false;
};
