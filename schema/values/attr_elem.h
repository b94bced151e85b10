#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "client/common/ds_values.h"
#include "platform/system/export.h"

/// One value of an attribute: what the directory stores, and the text that stands for it.
class QX_API AttrElem {
public:
    virtual ~AttrElem();

    const DsValue& Get() const { return value; }
    /// The value must be of the class's own type.
    void Set(DsValue newValue);

    std::string GetString() const { return typedText ? *typedText : Describe(); }
    /// Each class says what it takes from the text. By default the text is only shown.
    virtual void SetString(std::string_view text);

    /// A copy is made from the stored value, so it forgets how that was typed.
    virtual std::unique_ptr<AttrElem> Copy() const = 0;

    bool operator==(const AttrElem& other) const { return Equals(other.value); }
    /// The same for equal values.
    virtual std::size_t Hash() const;

protected:
    explicit AttrElem(DsValue value) : value(std::move(value)) {}
    AttrElem(const AttrElem&) = default;
    AttrElem& operator=(const AttrElem&) = default;

    virtual std::string Describe() const = 0;
    virtual bool Equals(const DsValue& other) const;

    DsValue value;

private:
    std::optional<std::string> typedText;
};

/// The base of the class `Self`, whose values are of the type `Record`.
template <typename Self, typename Record>
class QX_API ElemOf : public AttrElem {
public:
    using RecordType = Record;

    explicit ElemOf(Record record = {}) : AttrElem(std::move(record)) {}

    static Self FromText(std::string_view text) {
        Self made;
        made.SetString(text);
        return made;
    }

    const Record& Value() const { return std::get<Record>(value); }
    std::unique_ptr<AttrElem> Copy() const override { return std::make_unique<Self>(Value()); }

protected:
    Record& Stored() { return std::get<Record>(value); }
};
