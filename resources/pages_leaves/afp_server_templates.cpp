/*
 * Builds the AFP server's creation dialog around a single name row, and its identification page
 * straight from the kIdentification table, so a new field is added there and not here.
 */
#include "platform/resources/define.h"
#include "resources/pagectl/elements.h"
#include "resources/pages_leaves/afp_server.h"

using namespace res;

namespace afp_server {
namespace {

const Dialog kCreate{kCreateTemplate, "Create AFP Server", [] {
                         return CreationLayout({Form{{"AFP Server &Name:", NewNameEdit()}}},
                                               "Create &Another AFP Server");
                     }};

const Page kIdentify{kIdentifyTemplate, [] { return IdentificationLayout(kIdentification); }};

}  // namespace
}  // namespace afp_server
