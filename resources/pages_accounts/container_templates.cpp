#include "platform/resources/define.h"
#include "resources/pagectl/elements.h"
#include "resources/pages_accounts/container.h"

using namespace res;

namespace container {
namespace {

Element Creation(const char* nameLabel, const char* createAnother) {
    return CreationLayout({Form{{nameLabel, NewNameEdit()}}}, createAnother,
                          {CheckBox{kUserDefaults, "Define &User Defaults"}});
}

const Dialog kCreateUnit{
    kCreateUnitTemplate, "Create Organizational Unit",
    [] { return Creation("Organizational Unit &Name:", "Create &Another Organizational Unit"); }};
const Dialog kCreateOrganization{
    kCreateOrganizationTemplate, "Create Organization",
    [] { return Creation("Organization &Name:", "Create &Another Organization"); }};

const Page kIdentifyUnit{kIdentifyUnitTemplate,
                         [] { return IdentificationLayout(kUnitIdentification); }};
const Page kIdentifyOrganization{kIdentifyOrganizationTemplate,
                                 [] { return IdentificationLayout(kOrganizationIdentification); }};

}  // namespace
}  // namespace container
