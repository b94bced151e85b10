/*
 * Builds the ACL values that give a print server its rights to a printer or queue and sends them
 * to that object in a single modification. A second helper hands a creation's result to the shared
 * check.
 */
#include "schema/models/print_trustee.h"

#include "schema/requests.h"

DsResult qxschema::AddPrintTrustee(std::string_view target, std::string_view printServer,
                                   bool status) {
    const auto acl = [&](std::string_view attribute, std::uint32_t rights) {
        return AttributeValue{
            "ACL", Syntax::kObjectAcl,
            Object_ACL_T{std::string(attribute), std::string(printServer), rights}};
    };
    std::vector<AttributeValue> values{acl(kEntryRightsName, kEntryBrowse),
                                       acl(kAllAttributesName, kAttrRead)};
    // With status set the request carries three ACL values, otherwise two.
    if (status) values.push_back(acl("Status", kAttrWrite));
    return DSModifyValues(target, ChangeType::kOverwriteValue, values);
}

bool qxschema::CheckPrintObjectAdded(int result) {
    return CheckAdded(result);
}
