/*
 * Defines three templates, a creation dialog and two pages, as file-local constants that no other
 * file can name, so constructing them is what puts them into effect. Their layouts are passed as
 * lambdas.
 */
#include "platform/resources/define.h"
#include "resources/pagectl/elements.h"
#include "resources/pages_accounts/distribution_list.h"

using namespace res;

namespace distribution_list {
namespace {

const Dialog kCreate{kCreateTemplate, "Create Distribution List", [] {
                         return CreationLayout(
                             {Form{{"Distribution List &Name:", NewNameEdit()},
                                   {"&Mailbox Location:", Joined{Edit{kMailboxLocation}.ReadOnly(),
                                                                 BrowseButton(kMailboxBrowse)}}}},
                             "Create &Another Distribution List");
                     }};

// The rows come from the kIdentification table, so a field is added or changed there.
const Page kIdentify{kIdentifyTemplate, [] { return IdentificationLayout(kIdentification); }};

const Page kMembers{kMembersTemplate, [] { return ValueListLayout("&Members:"); }};

}  // namespace
}  // namespace distribution_list
