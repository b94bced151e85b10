#include "pages/accounts/distribution_list.h"

#include "framework/messages.h"
#include "pagectl/mail/mailbox_page.h"
#include "pages/accounts/object_choice.h"
#include "resources/pagectl/mail.h"
#include "resources/pages_accounts/distribution_list.h"
#include "resources/schema/model_strings.h"
#include "resources/shared_strings.h"
#include "schema/models/distribution_list.h"

namespace qxpagesb {
using namespace distribution_list;

// A list has its mailbox pages whatever the tree's schema.
void MyListMpew::AddPages() {
    AddIdentification(kIdentifyTemplate, help::kListIdentification, kIdentification);
    AddPage<MyMailboxInfoDialog>(str::kMailboxPage, help::kMailbox, Model());
    AddForeignEmail();
    AddNameList("Member", kMembersTemplate, help::kListMembers, kMemberClasses);
    AddSeeAlso();
}

AddListDlg::AddListDlg(AddLoopRecord& loop)
    : NAddObjectDlg(loop, kCreateTemplate, help::kCreateList),
      mailboxLocation(this, kMailboxLocation) {
    OnCommand(kMailboxBrowse, &AddListDlg::HandleMailboxLocationBrowse);
}

void AddListDlg::WMCommand(TMessage& message) {
    NAddObjectDlg::WMCommand(message);
    if (Handle() && message.Control() && message.Notification() == EN_CHANGE) {
        EnableItem(IDOK, IsFilledIn());
    }
}

void AddListDlg::HandleMailboxLocationBrowse() {
    ChooseInto(this, ContainerName(), mailboxLocation, classes::kMessagingServer);
    EnableItem(IDOK, IsFilledIn());
}

bool AddListDlg::CanBeClosed() {
    if (Name().empty()) {
        ShowError(str::kInvalidName, str::kConsoleName);
        nameEdit.Focus();
        return false;
    }
    return NAddObjectDlg::CanBeClosed();
}

Use<NModel> AddListDlg::AddObject() {
    return ModelDSList::AddObject(ContainerName(), Name(), mailboxLocation.Text());
}

}  // namespace qxpagesb
