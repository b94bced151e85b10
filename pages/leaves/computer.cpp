#include "pages/leaves/computer.h"

#include "resources/pagectl/field_help_contexts.h"
#include "resources/pages_leaves/computer.h"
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
    AddNetworkAddress();
    AddSeeAlso();
}

AddComputerDlg::AddComputerDlg(AddLoopRecord& loop)
    : NAddObjectDlg(loop, kCreateTemplate, help::kCreateComputer) {}

Use<NModel> AddComputerDlg::AddObject() {
    return ModelDSCOMPUTER::AddObject(ContainerName(), Name());
}

}  // namespace qxpagesa
