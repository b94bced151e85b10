#include "client/common/ds_values.h"

DsValue EmptyValue(Syntax syntax) {
    switch (syntax) {
    case Syntax::kDistinguishedName:
    case Syntax::kCaseExactString:
    case Syntax::kCaseIgnoreString:
    case Syntax::kPrintableString:
    case Syntax::kNumericString:
    case Syntax::kTelephoneNumber:
    case Syntax::kClassName: return std::string();
    case Syntax::kBoolean: return false;
    case Syntax::kInteger:
    case Syntax::kCounter:
    case Syntax::kTime:
    case Syntax::kInterval: return 0;
    case Syntax::kCaseIgnoreList:
    case Syntax::kOctetList: return std::vector<std::string>();
    case Syntax::kPostalAddress: return Postal_Address_T();
    case Syntax::kFaxNumber: return Fax_Number_T();
    case Syntax::kNetAddress: return Net_Address_T();
    case Syntax::kEmailAddress: return EMail_Address_T();
    case Syntax::kPath: return Path_T();
    case Syntax::kReplicaPointer: return Replica_Pointer_T();
    case Syntax::kObjectAcl: return Object_ACL_T();
    case Syntax::kTimestamp: return QXDS_TimeStamp_T();
    case Syntax::kBackLink: return Back_Link_T();
    case Syntax::kTypedName: return Typed_Name_T();
    case Syntax::kHold: return Hold_T();
    case Syntax::kUnknown:
    case Syntax::kOctetString:
    case Syntax::kStream: break;
    }
    return Octet_String_T();
}

bool HasSyntax(const DsValue& value, Syntax syntax) {
    return value.index() == EmptyValue(syntax).index();
}

std::string* ObjectNameIn(DsValue& value, Syntax syntax) {
    if (auto* acl = std::get_if<Object_ACL_T>(&value)) return &acl->trustee;
    if (auto* path = std::get_if<Path_T>(&value)) return &path->volumeName;
    if (auto* replica = std::get_if<Replica_Pointer_T>(&value)) return &replica->serverName;
    if (auto* link = std::get_if<Back_Link_T>(&value)) return &link->objectName;
    if (auto* typed = std::get_if<Typed_Name_T>(&value)) return &typed->objectName;
    if (auto* hold = std::get_if<Hold_T>(&value)) return &hold->objectName;
    return syntax == Syntax::kDistinguishedName ? std::get_if<std::string>(&value) : nullptr;
}
