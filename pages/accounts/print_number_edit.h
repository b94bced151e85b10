#pragma once

#include <cstdint>
#include <optional>

#include "pagectl/fields/qx_edit.h"

/// A field of digits for a number in a range. Leaving it for another field with a number out of
/// range says which numbers are allowed; leaving it with no number also brings back the last good
/// one. The dialog's OK asks IsValid itself.
class MyIntEdit : public BaseQXEdit {
public:
    MyIntEdit(TWindowsObject* parent, int id, int digits, std::uint16_t maximum,
              std::uint16_t minimum);

    /// None when the text is no number.
    std::optional<unsigned> GetVal() const;
    /// The last good value.
    void SetVal(unsigned value) { lastGood = value; }
    /// Shows the value, which becomes the last good one.
    void Show(unsigned value);
    bool IsValid() const;
    /// The value when it is valid, and otherwise the last good one.
    unsigned ValidVal() const { return IsValid() ? *GetVal() : lastGood; }
    /// Tells which numbers are allowed, and gives the field the focus.
    void ReportRange();

private:
    void WMKillFocus(TMessage& message);
    void WMQXEditValidate();

    const std::uint16_t maximum;
    const std::uint16_t minimum;
    unsigned lastGood = 0;
    bool reporting = false;
};
