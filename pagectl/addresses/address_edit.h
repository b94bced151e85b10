#pragma once

#include <optional>

#include "pagectl/fields/qx_edit.h"

/// One field of a network address.
struct AddressField {
    enum class Type { kHexadecimal, kDecimal, kText };
    struct Range {
        int minimum = 0;
        int maximum = 0;
    };

    int id = kNoId;
    Type type = Type::kText;
    int maxLength = 0;
    /// What the field holds at first in a restriction.
    std::string_view wildcard{};
    /// The largest number that can be stored.
    int capacity = 0;
    /// A number outside it is pointed out when the user leaves the field.
    std::optional<Range> usual{};
};

/// An edit that takes only the characters of its field.
class QX_API NAddressEdit : public BaseQXEdit {
public:
    NAddressEdit(TWindowsObject* parent, const AddressField& field);

    /// 0 for an empty edit.
    int GetVal() const;
    bool CanBeStored() const;
    /// Tells the user which numbers are valid, and takes the focus.
    void ReportRange();

protected:
    bool Accepts(char32_t character) const override;

private:
    bool IsUnusual() const;
    bool IsLeftFor(HWND next) const;
    void WMKillFocus(TMessage& message);
    void WMQXEditValidate();

    const AddressField field;
    bool reporting = false;
};
