#pragma once

// The values of directory attributes.

#include <array>
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

enum class Syntax : std::uint32_t {
    kUnknown = 0,
    kDistinguishedName = 1,
    kCaseExactString = 2,
    kCaseIgnoreString = 3,
    kPrintableString = 4,
    kNumericString = 5,
    kCaseIgnoreList = 6,
    kBoolean = 7,
    kInteger = 8,
    kOctetString = 9,
    kTelephoneNumber = 10,
    kFaxNumber = 11,
    kNetAddress = 12,
    kOctetList = 13,
    kEmailAddress = 14,
    kPath = 15,
    kReplicaPointer = 16,
    kObjectAcl = 17,
    kPostalAddress = 18,
    kTimestamp = 19,
    kClassName = 20,
    kStream = 21,
    kCounter = 22,
    kBackLink = 23,
    kTime = 24,
    kTypedName = 25,
    kHold = 26,
    kInterval = 27,
};

struct Octet_String_T {
    std::string bytes;
    bool operator==(const Octet_String_T&) const = default;
};

using Postal_Address_T = std::array<std::string, 6>;

struct Fax_Number_T {
    std::string telephoneNumber;
    std::uint32_t bitCount = 0;
    std::string bits;
    bool operator==(const Fax_Number_T&) const = default;
};

struct Net_Address_T {
    std::uint32_t type = 0;
    std::string bytes;
    bool operator==(const Net_Address_T&) const = default;
};

struct EMail_Address_T {
    std::uint32_t type = 0;
    std::string address;
    bool operator==(const EMail_Address_T&) const = default;
};

struct Path_T {
    std::uint32_t nameSpace = 0;
    std::string volumeName;
    std::string path;
    bool operator==(const Path_T&) const = default;
};

inline constexpr std::uint32_t kReplicaMaster = 0;
inline constexpr std::uint32_t kReplicaReadWrite = 1;
inline constexpr std::uint32_t kReplicaReadOnly = 2;
inline constexpr std::uint32_t kReplicaSubordinate = 3;

struct Replica_Pointer_T {
    std::string serverName;
    std::uint32_t typeAndState = kReplicaMaster;  ///< The state is in the high 16 bits.
    std::uint32_t number = 0;

    std::uint32_t Type() const { return typeAndState & 0xFFFF; }
    std::uint32_t State() const { return typeAndState >> 16; }
    bool operator==(const Replica_Pointer_T&) const = default;
};

struct Object_ACL_T {
    std::string attribute;  ///< An attribute, kEntryRightsName or kAllAttributesName.
    std::string trustee;    ///< An object, kRootName, kPublicName or kInheritanceMaskName.
    std::uint32_t rights = 0;
    bool operator==(const Object_ACL_T&) const = default;
};

struct QXDS_TimeStamp_T {
    std::uint32_t seconds = 0;
    std::uint16_t replicaNumber = 0;
    std::uint16_t event = 0;
    bool operator==(const QXDS_TimeStamp_T&) const = default;
};

struct Back_Link_T {
    std::uint32_t remoteId = 0;
    std::string objectName;
    bool operator==(const Back_Link_T&) const = default;
};

struct Typed_Name_T {
    std::string objectName;
    std::uint32_t level = 0;
    std::uint32_t interval = 0;
    bool operator==(const Typed_Name_T&) const = default;
};

struct Hold_T {
    std::string objectName;
    std::uint32_t amount = 0;
    bool operator==(const Hold_T&) const = default;
};

/// One value. Besides the records above:
/// - `std::string` for names, class names, telephone numbers and the string syntaxes;
/// - `std::int32_t` for integers, counters, intervals and times (seconds since 1970, universal);
/// - `std::vector<std::string>` for the two list syntaxes;
/// - `Octet_String_T` also for streams and the unknown syntax.
using DsValue = std::variant<std::string, bool, std::int32_t, std::vector<std::string>,
                             Octet_String_T, Postal_Address_T, Fax_Number_T, Net_Address_T,
                             EMail_Address_T, Path_T, Replica_Pointer_T, Object_ACL_T,
                             QXDS_TimeStamp_T, Back_Link_T, Typed_Name_T, Hold_T>;

/// The blank value of the type that the syntax uses.
DsValue EmptyValue(Syntax syntax);
bool HasSyntax(const DsValue& value, Syntax syntax);

/// The part of a value that names an object, or null if it has none.
std::string* ObjectNameIn(DsValue& value, Syntax syntax);
