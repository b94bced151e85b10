/*
 * Builds an organizational role's creation dialog, which asks for its name, and its identification
 * page, where the table in the header decides which rows appear and in what order.
 */
#include "platform/resources/define.h"
#include "resources/pagectl/elements.h"
#include "resources/pages_leaves/role.h"

using namespace res;

namespace role {
namespace {

const Dialog kCreate{kCreateTemplate, "Create Organizational Role", [] {
                         return CreationLayout(
                             {Form{{"Organizational Role &Name:", NewNameEdit()}}},
                             "Create &Another Organizational Role");
                     }};

const Page kIdentify{kIdentifyTemplate, [] { return IdentificationLayout(kIdentification); }};

}  // namespace
}  // namespace role
