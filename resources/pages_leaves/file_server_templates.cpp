/*
 * Lays out a file server's creation dialog, its identification page and its list of supported
 * services, and words the questions about accounting. The fields common to servers come from
 * server_pages by the using directive.
 */
#include "platform/resources/define.h"
#include "resources/pagectl/elements.h"
#include "resources/pages_leaves/file_server.h"

using namespace res;
using namespace server_pages;

namespace file_server {
namespace {

const Dialog kCreate{kCreateTemplate, "Create Tessark Server", [] {
                         return CreationLayout({Form{{"Server &Name:", NewNameEdit()}}},
                                               "Create &Another Tessark Server");
                     }};

// The address rows are taken out of their own form so that Status and Version can follow them in
// one list, which IdentificationLayout then receives beside the common fields. Declaring another
// kIdentification in this namespace would hide the common table.
Element IdentifyLayout() {
    std::vector<Element> more = FieldLayout(kAddressFields).children;
    more.push_back(Row{"Status:", Value{kStatus}});
    more.push_back(Row{"Version:", LongValue{kVersion}});
    // The list is moved, so it must not be read after this call.
    return IdentificationLayout(kIdentification, "Name:", std::move(more));
}

const Page kIdentify{kIdentifyTemplate, [] { return IdentifyLayout(); }};

const Page kSupportedServices{kSupportedServicesTemplate,
                              [] { return ValueListLayout("&Supported Services:"); }};

const Strings kStrings{
    {str::kInstallAccountingQuestion, "Do you want to install accounting?"},
    {str::kRemoveAccountingQuestion, "Do you want to remove accounting?"},
    {str::kAccountingButton, "Accounting"},
    {str::kCannotRemoveAccountingPages,
     "An error occurred during an attempt to remove accounting."},
    {str::kNoBinderyContext,
     "Unable to install accounting, the bindery context is not set on the server."},
};

}  // namespace
}  // namespace file_server
