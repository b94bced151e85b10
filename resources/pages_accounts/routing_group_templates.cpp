#include "platform/resources/define.h"
#include "resources/pagectl/elements.h"
#include "resources/pages_accounts/routing_group.h"

using namespace res;

namespace routing_group {
namespace {

const Dialog kCreate{
    kCreateTemplate, "Create Message Routing Group", [] {
        return CreationLayout(
            {Form{{"Message Routing Group &Name:", NewNameEdit()},
                  {"&Postmaster General:",
                   Joined{Edit{kPostmaster}.ReadOnly(), BrowseButton(kPostmasterBrowse)}}}},
            "Create &Another Message Routing Group");
    }};

const Page kIdentify{kIdentifyTemplate, [] { return IdentificationLayout(kIdentification); }};

const Page kServers{kServersTemplate, [] { return ValueListLayout("&Messaging Servers:"); }};

const Strings kStrings{
    {str::kMessagingServersPage, "Messaging Servers"},
};

}  // namespace
}  // namespace routing_group
