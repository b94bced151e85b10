#include "schema/models/pair_writes.h"

#include "schema/requests.h"

bool qxschema::WriteOtherSide(std::string_view other, ChangeType change, std::string_view attribute,
                              std::string_view value) {
    const AttributeValue written{std::string(attribute), Syntax::kDistinguishedName,
                                 std::string(value)};
    return CheckModified(other, DSModifyValues(other, change, {written}));
}

bool qxschema::WriteEquivalence(std::string_view subject, std::string_view equalTo,
                                ChangeType change) {
    return CheckModified(subject, DSModifySecurityEquiv(subject, equalTo, change));
}
