#pragma once

// The other side of a pair: what a group, a role or a user writes into the objects that it names.
// Each tells the user of a failure, and answers whether the change was made.

#include <string_view>

#include "client/common/ds_constants.h"

namespace qxschema {

/// Adds `value` to the other object's attribute for ChangeType::kOverwriteValue, and removes it
/// for kClearValue.
bool WriteOtherSide(std::string_view other, ChangeType change, std::string_view attribute,
                    std::string_view value);

/// Begins the subject's equivalence to an object for ChangeType::kOverwriteValue, and ends it for
/// any other.
bool WriteEquivalence(std::string_view subject, std::string_view equalTo, ChangeType change);

}  // namespace qxschema
