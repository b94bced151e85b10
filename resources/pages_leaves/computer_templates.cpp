#include "platform/resources/define.h"
#include "resources/pagectl/elements.h"
#include "resources/pages_leaves/computer.h"

using namespace res;

namespace computer {
namespace {

const Dialog kCreate{
    kCreateTemplate, "Create Computer",
    CreationLayout({Form{{"Computer &Name:", NewNameEdit()}}}, "Create &Another Computer")};

const Page kIdentify{kIdentifyTemplate, Form{
                                            {"Name:", ObjectNameValue()},
                                            {"Other &Name:", MultiValuedEdit(kOtherName)},
                                            {"&Description:", DescriptionEdit(kDescription)},
                                            {"&Location:", MultiValuedEdit(kLocation)},
                                            {"De&partment:", MultiValuedEdit(kDepartment)},
                                            {"&Organization:", MultiValuedEdit(kOrganization)},
                                            {"O&wner:", MultiValuedEdit(kOwner)},
                                            {"&Serial Number:", MultiValuedEdit(kSerialNumber)},
                                            {"Ser&ver:", MultiValuedEdit(kServer)},
                                        }};

}  // namespace
}  // namespace computer
