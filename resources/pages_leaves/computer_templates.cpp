/*
 * Builds a computer's creation dialog, which asks for a name alone, and its identification page,
 * whose rows come from the kIdentification table and follow its order.
 */
#include "platform/resources/define.h"
#include "resources/pagectl/elements.h"
#include "resources/pages_leaves/computer.h"

using namespace res;

namespace computer {
namespace {

const Dialog kCreate{kCreateTemplate, "Create Computer", [] {
                         return CreationLayout({Form{{"Computer &Name:", NewNameEdit()}}},
                                               "Create &Another Computer");
                     }};

const Page kIdentify{kIdentifyTemplate, [] { return IdentificationLayout(kIdentification); }};

}  // namespace
}  // namespace computer
