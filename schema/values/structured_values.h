#pragma once

// The values that are records. Case counts when they are compared.

#include "schema/values/attr_elem.h"

/// A record that is shown as one of its fields. A text sets that field and leaves the others.
template <typename Self, typename Record, std::string Record::*kShown>
class QX_API RecordElem : public ElemOf<Self, Record> {
public:
    using ElemOf<Self, Record>::ElemOf;
    void SetString(std::string_view text) override { this->Stored().*kShown = text; }

private:
    std::string Describe() const override { return this->Value().*kShown; }
};

class QX_API TypedName final
    : public RecordElem<TypedName, Typed_Name_T, &Typed_Name_T::objectName> {
    using RecordElem::RecordElem;
};

class QX_API Hold final : public RecordElem<Hold, Hold_T, &Hold_T::objectName> {
    using RecordElem::RecordElem;
};

class QX_API BackLink final : public RecordElem<BackLink, Back_Link_T, &Back_Link_T::objectName> {
    using RecordElem::RecordElem;
};

/// Shown without its volume.
class QX_API Path final : public RecordElem<Path, Path_T, &Path_T::path> {
    using RecordElem::RecordElem;
};

/// A text makes it an address of type 0.
class QX_API EmailAddress final
    : public RecordElem<EmailAddress, EMail_Address_T, &EMail_Address_T::address> {
public:
    using RecordElem::RecordElem;
    void SetString(std::string_view text) override;
};

/// Only the number is shown and compared. A text drops the bits that describe the machine.
class QX_API FaxNumber final
    : public RecordElem<FaxNumber, Fax_Number_T, &Fax_Number_T::telephoneNumber> {
public:
    using RecordElem::RecordElem;
    void SetString(std::string_view text) override;

private:
    bool Equals(const DsValue& other) const override;
};

/// Shown as far as its first zero byte.
class QX_API OctetString final
    : public RecordElem<OctetString, Octet_String_T, &Octet_String_T::bytes> {
    using RecordElem::RecordElem;
    std::string Describe() const override;
};

/// The text is its first line.
class QX_API PostalAddress final : public ElemOf<PostalAddress, Postal_Address_T> {
public:
    using ElemOf::ElemOf;
    void SetString(std::string_view text) override { Stored().front() = text; }

private:
    std::string Describe() const override { return Value().front(); }
};

/// It has no text.
class QX_API TimeStamp final : public ElemOf<TimeStamp, QXDS_TimeStamp_T> {
public:
    using ElemOf::ElemOf;
    void SetString(std::string_view) override {}

private:
    std::string Describe() const override { return {}; }
};
