#include "pages/leaves/computer.h"

#include "pagectl/addresses/address_page.h"
#include "resources/pagectl/addresses.h"
#include "resources/pagectl/field_help_contexts.h"
#include "resources/pages_leaves/computer.h"
#include "schema/lists/typed_lists.h"
#include "schema/models/computer.h"

namespace qxpagesa {
namespace {

using namespace computer;

constexpr Field kIdentification[] = {
    MultiValued("CN", kOtherName),
    SingleValued("Description", kDescription, {.maxLength = 1024}),
    MultiValued("L", kLocation, {.maxLength = 128}),
    MultiValued("OU", kDepartment),
    MultiValued("O", kOrganization),
    ObjectNames("Owner", kOwner, {classes::kUser}),
    MultiValued("Serial Number", kSerialNumber, {.mode = EditMode::kPrintable}),
    ObjectNames("Server", kServer, {classes::kServer, classes::kAfpServer, classes::kPrintServer}),
};

}  // namespace

void MyComputerMpew::AddPages() {
    AddIdentification(kIdentifyTemplate, help::kComputerIdentification, kIdentification);
    AddNameList("Operator", list_page::kOperatorTemplate, help::kOperator, {classes::kUser});
    AddPage<MyAddressListDialog>(str::kNetworkAddressPage, help::kNetworkAddress,
                                 Model().List<NetList>("Network Address"));
    AddSeeAlso();
}

AddComputerDlg::AddComputerDlg(AddLoopRecord& loop)
    : NAddObjectDlg(loop, kCreateTemplate, help::kCreateComputer) {}

Use<NModel> AddComputerDlg::AddObject() {
    return ModelDSCOMPUTER::AddObject(ContainerName(), Name());
}

}  // namespace qxpagesa
