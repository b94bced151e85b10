/*
 * Puts two templates into effect by constructing file-local constants: a creation dialog whose
 * form asks only for a name, and an identification page whose rows come from the kIdentification
 * table.
 */
#include "platform/resources/define.h"
#include "resources/pagectl/elements.h"
#include "resources/pages_accounts/external_entity.h"

using namespace res;

namespace external_entity {
namespace {

const Dialog kCreate{kCreateTemplate, "Create External Entity", [] {
                         return CreationLayout({Form{{"External Entity &Name:", NewNameEdit()}}},
                                               "Create &Another External Entity");
                     }};

const Page kIdentify{kIdentifyTemplate, [] { return IdentificationLayout(kIdentification); }};

}  // namespace
}  // namespace external_entity
