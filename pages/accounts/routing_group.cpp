#include "pages/accounts/routing_group.h"

#include "framework/messages.h"
#include "pages/accounts/object_choice.h"
#include "resources/pagectl/fields.h"
#include "resources/pages_accounts/routing_group.h"
#include "resources/schema/model_strings.h"
#include "resources/shared_strings.h"
#include "schema/models/routing_group.h"

namespace qxpagesb {
using namespace routing_group;

void MyMsgPipeMpew::AddPages() {
    AddIdentification(kIdentifyTemplate, help::kRoutingGroupIdentification, kIdentification);
    AddPage<MsgPipeDialog>(str::kMessagingServersPage, help::kMessagingServers, Model());
    AddSeeAlso();
}

AddMsgPipeDlg::AddMsgPipeDlg(AddLoopRecord& loop)
    : NAddObjectDlg(loop, kCreateTemplate, help::kCreateRoutingGroup),
      postmaster(this, kPostmaster) {
    OnCommand(kPostmasterBrowse, &AddMsgPipeDlg::HandlePMGeneralBrowse);
}

// Even a cancelled choice enables Create: the checks on closing say what is missing.
void AddMsgPipeDlg::HandlePMGeneralBrowse() {
    ChooseInto(this, ContainerName(), postmaster, classes::kUser);
    EnableItem(IDOK);
}

bool AddMsgPipeDlg::CanBeClosed() {
    if (Name().empty() || postmaster.IsEmpty()) {
        ShowError(str::kAllFieldsRequired, str::kConsoleName);
        (Name().empty() ? nameEdit : postmaster).Focus();
        return false;
    }
    return NAddObjectDlg::CanBeClosed();
}

Use<NModel> AddMsgPipeDlg::AddObject() {
    return ModelDSMSGPIPE::AddObject(ContainerName(), Name(), postmaster.Text());
}

MsgPipeDialog::MsgPipeDialog(TWindowsObject* window, NModelDSDetails& group)
    : LiveListDialog(
          window, kServersTemplate, group.List("Member"),
          ValueSource::Objects(group.GetParentContextString(), {classes::kMessagingServer})) {}

void MsgPipeDialog::SetupWindow() {
    LiveListDialog::SetupWindow();
    if (!list.CanModify()) EnableItem(list_page::kValues, false);
}

}  // namespace qxpagesb
