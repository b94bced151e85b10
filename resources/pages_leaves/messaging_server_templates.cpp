/*
 * Lays out a messaging server's creation dialog, its pages and the dialog for one supported
 * gateway. The three list pages share ValueListLayout and differ in template and label.
 */
#include "platform/resources/define.h"
#include "resources/pagectl/elements.h"
#include "resources/pages_leaves/messaging_server.h"

using namespace res;
using namespace server_pages;

namespace messaging_server {
namespace {

const Dialog kCreate{kCreateTemplate, "Create Messaging Server", [] {
                         return CreationLayout({Form{{"Messaging Server &Name:", NewNameEdit()}}},
                                               "Create &Another Messaging Server");
                     }};

// The host server and database location come first, then the status and version. LongValue is used
// for the texts that may need more room than a plain Value.
Element IdentifyLayout() {
    return IdentificationLayout(
        kIdentification, "Name:",
        {Row{"Tessark Server:", LongValue{kHostServer}},
         Row{"Database Location:", LongValue{kDatabaseLocation}}, Row{"Status:", Value{kStatus}},
         Row{"Version:", LongValue{kVersion}}});
}

const Page kIdentify{kIdentifyTemplate, [] { return IdentifyLayout(); }};

const Page kRoutingGroups{kRoutingGroupsTemplate,
                          [] { return ValueListLayout("&Message Routing Groups:"); }};
const Page kGateways{kGatewaysTemplate, [] { return ValueListLayout("&Supported Gateways:"); }};
const Page kPostmasters{kPostmastersTemplate, [] { return ValueListLayout("&Postmasters:"); }};

// Takes its identifiers from input_dialog, so code that reads that dialog's text and choice can
// read this one. CBS_SORT orders the types by text: an item's index need not be its order of
// insertion, so match on the text or item data.
const Dialog kGatewayEntry{kGatewayEntryTemplate, "Supported Gateway", [] {
                               return Column{
                                   Form{{"&Name:", Edit{input_dialog::kText}.Chars(12)},
                                        {"&Type:", ComboBox{input_dialog::kChoice}.With(CBS_SORT)}},
                                   Buttons{Default{IDOK, "OK"}, Button{IDCANCEL, "Cancel"},
                                           Button{input_dialog::kHelp, "&Help"}},
                               };
                           }};

// The gateways page has no title here because its string, 236, is an attribute's display name.
const Strings kStrings{
    {str::kRoutingGroupsPage, "Message Routing Groups"},
    {str::kPostmastersPage, "Postmasters"},
};

}  // namespace
}  // namespace messaging_server
