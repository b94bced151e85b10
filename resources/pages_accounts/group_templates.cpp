/*
 * Defines a creation dialog, two pages and two refusal messages as file-local constants that take
 * effect by being constructed.
 */
#include "platform/resources/define.h"
#include "resources/pagectl/elements.h"
#include "resources/pages_accounts/group.h"

using namespace res;

namespace group {
namespace {

const Dialog kCreate{
    kCreateTemplate, "Create Group", [] {
        return CreationLayout({Form{{"Group &Name:", NewNameEdit()}}}, "Create &Another Group");
    }};

const Page kIdentify{kIdentifyTemplate, [] { return IdentificationLayout(kIdentification); }};

const Page kMembers{kMembersTemplate, [] { return ValueListLayout("&Group Members:"); }};

// Both texts end in a colon and a line break, so the object's name can follow. kMembersPage is
// left out because 184 is already defined elsewhere.
const Strings kStrings{
    {str::kCannotAddName, "You do not have sufficient rights to add the object:\n"},
    {str::kCannotDeleteName, "You do not have sufficient rights to delete the object:\n"},
};

}  // namespace
}  // namespace group
