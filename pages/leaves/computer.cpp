/*
 * Gives computers their property pages and their create dialog; AddObject passes the container and
 * the typed name on to the model class.
 */
#include "pages/leaves/computer.h"

#include "resources/pagectl/field_help_contexts.h"
#include "resources/pages_leaves/computer.h"
#include "schema/models/computer.h"

namespace qxpagesa {

using namespace computer;

void MyComputerMpew::AddPages() {
    AddIdentification(kIdentifyTemplate, help::kComputerIdentification, kIdentification);
    // The operator list passes users as its class list.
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
