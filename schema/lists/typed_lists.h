#pragma once

// A list class for each syntax. Those of names and of streams have headers of their own.

#include "schema/lists/attr_list.h"
#include "schema/values/net_address.h"
#include "schema/values/simple_values.h"
#include "schema/values/structured_values.h"

class QX_API BoolList : public ListOf<BoolElem, Syntax::kBoolean> {
    using ListOf::ListOf;
};

/// Also for counters.
class QX_API IntList : public ListOf<IntElem, Syntax::kInteger> {
    using ListOf::ListOf;
};

/// A number of seconds.
class QX_API IntervalList : public IntList {
public:
    struct Interval {
        int days = 0;
        int hours = 0;
        int minutes = 0;
        bool operator==(const Interval&) const = default;
    };

    static constexpr Syntax kSyntax = Syntax::kInterval;
    using IntList::IntList;

    /// Without the seconds that are left over.
    Interval GetInterval() const;
    void SetInterval(const Interval& interval);
};

/// A local time is added as `Add(Time(local))`.
class QX_API TimeList : public ListOf<Time, Syntax::kTime> {
public:
    using ListOf::ListOf;
    static std::tm AddDays(const std::tm& local, int count);
};

/// Also for telephone numbers.
class QX_API StrList : public ListOf<StrElem, Syntax::kPrintableString> {
    using ListOf::ListOf;
};

/// The object's other names: its own is never held, added or removed.
class QX_API NameList : public StrList {
public:
    static constexpr Syntax kSyntax = Syntax::kCaseIgnoreString;
    using StrList::StrList;

private:
    std::unique_ptr<AttrElem> MakeElem(const DsValue& value) const override;
    std::unique_ptr<AttrElem> ParseElem(std::string_view text) const override;
    bool IsOwnName(std::string_view text) const;
};

/// With Syntax::kCaseIgnoreList, its texts in their order are the attribute's one value.
class QX_API CiList : public ListOf<CiStr, Syntax::kCaseIgnoreString> {
public:
    using ListOf::ListOf;

private:
    DsResult PutDifferences(Buf_T& request) const override;
    void Fetched(const DsValue& value) override;
};

class QX_API OctetList : public ListOf<OctetString, Syntax::kOctetString> {
    using ListOf::ListOf;
};

class QX_API PostList : public ListOf<PostalAddress, Syntax::kPostalAddress> {
    using ListOf::ListOf;
};

class QX_API FaxList : public ListOf<FaxNumber, Syntax::kFaxNumber> {
    using ListOf::ListOf;
};

class QX_API NetList : public ListOf<NetAddress, Syntax::kNetAddress> {
    using ListOf::ListOf;
};

class QX_API TypedNameList : public ListOf<TypedName, Syntax::kTypedName> {
    using ListOf::ListOf;
};

class QX_API EmailList : public ListOf<EmailAddress, Syntax::kEmailAddress> {
public:
    using ListOf::Add;
    using ListOf::ListOf;
    bool Add(std::string_view address, std::uint32_t type);
};

class QX_API PathList : public ListOf<Path, Syntax::kPath> {
public:
    using ListOf::ListOf;
    /// Checks the volumes.
    bool CheckError() const override;
};
