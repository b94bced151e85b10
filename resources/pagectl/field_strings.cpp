#include "resources/pagectl/field_strings.h"

#include "platform/resources/define.h"

namespace {

const res::Strings kStrings{
    {str::kIdentificationPage, "Identification"},
    {str::kPostalAddressPage, "Postal Address"},
    {str::kRenameRightsRequired, "You must have Object Rename rights to rename %s."},
    {str::kValueOutOfRange, "The value must be between %1%ld and %2%ld, inclusive."},
};

}  // namespace
