#pragma once

#include <cstdint>
#include <ctime>

#include "platform/system/text.h"
#include "schema/values/attr_elem.h"

/// Shown as "TRUE" or "FALSE". Any text but "TRUE" means false, and is shown as it was typed.
class QX_API BoolElem final : public ElemOf<BoolElem, bool> {
public:
    using ElemOf::ElemOf;
    void SetString(std::string_view text) override;

private:
    std::string Describe() const override;
};

/// An integer, a counter or an interval. A text means the number that it starts with.
class QX_API IntElem final : public ElemOf<IntElem, std::int32_t> {
public:
    using ElemOf::ElemOf;
    void SetString(std::string_view text) override;

private:
    std::string Describe() const override;
};

/// Seconds since 1970, shown in local time. A text changes only what is shown.
class QX_API Time final : public ElemOf<Time, std::int32_t> {
public:
    /// A moment that the directory cannot hold is taken as the nearest that it can.
    explicit Time(std::time_t moment = 0);
    explicit Time(const std::tm& local);

    std::tm LocalTime() const;

private:
    std::string Describe() const override;
};

/// A value that is its text. Case does not count in comparisons.
template <typename Self>
class QX_API TextElem : public ElemOf<Self, std::string> {
public:
    using ElemOf<Self, std::string>::ElemOf;

    void SetString(std::string_view text) override { this->Stored() = text; }
    std::size_t Hash() const override { return std::hash<std::string>()(FoldCase(this->Value())); }

private:
    std::string Describe() const override { return this->Value(); }
    bool Equals(const DsValue& other) const override {
        const auto* text = std::get_if<std::string>(&other);
        return text && EqualsIgnoringCase(*text, this->Value());
    }
};

class QX_API StrElem final : public TextElem<StrElem> {
    using TextElem::TextElem;
};

/// A text of a syntax that ignores case.
class QX_API CiStr final : public TextElem<CiStr> {
    using TextElem::TextElem;
};

/// The full name of an object.
class QX_API DistStr final : public TextElem<DistStr> {
    using TextElem::TextElem;
};
