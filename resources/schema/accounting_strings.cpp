/*
 * Supplies the texts for failures in removing, installing or reading a server's accounting, each
 * under its number from the header.
 */
#include "resources/schema/accounting_strings.h"

#include "platform/resources/define.h"

namespace {

// None of the three texts has a placeholder, so they can be shown without formatting.
const res::Strings kStrings{
    {str::kCannotRemoveAccounting,
     "Accounting could not be removed. (Delete property operation failed.)"},
    {str::kCannotCreateAccounting,
     "Accounting could not be installed. (Create property operation failed.)"},
    {str::kCannotReadValue, "An error occurred during an attempt to read a property value."},
};

}  // namespace
