#include "platform/resources/define.h"
#include "resources/pagectl/elements.h"
#include "resources/pages_leaves/computer.h"

using namespace res;

namespace computer {
namespace {

const Dialog kCreate{
    kCreateTemplate, "Create Computer",
    CreationLayout({Form{{"Computer &Name:", NewNameEdit()}}}, "Create &Another Computer")};

const Page kIdentify{kIdentifyTemplate, IdentificationLayout(kIdentification)};

}  // namespace
}  // namespace computer
