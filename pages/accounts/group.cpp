#include "pages/accounts/group.h"

#include "pagectl/files/trustee_paths_page.h"
#include "pagectl/mail/email_page.h"
#include "pagectl/mail/mailbox_page.h"
#include "pages/accounts/group_dialog.h"
#include "resources/pagectl/files.h"
#include "resources/pagectl/mail.h"
#include "resources/pages_accounts/group.h"
#include "schema/lists/typed_lists.h"
#include "schema/models/group.h"

namespace qxpagesb {
namespace {

using namespace group;

constexpr Field kIdentification[] = {
    MultiValued("CN", kOtherName),
    SingleValued("Description", kDescription, {.maxLength = 254}),
    MultiValued("L", kLocation, {.maxLength = 128}),
    MultiValued("OU", kDepartment),
    MultiValued("O", kOrganization),
    ObjectNames("Owner", kOwner, {classes::kUser}),
};

}  // namespace

void MyGroupMpew::AddPages() {
    AddIdentification(kIdentifyTemplate, help::kGroupIdentification, kIdentification);
    AddPage<GroupDialog>(str::kMembersPage, help::kGroupMembers, kMembersTemplate, Model(),
                         "Member", ClassFilter{classes::kUser});
    if (Is410Tree()) {
        AddPage<MyMailboxInfoDialog>(str::kMailboxPage, help::kMailbox, Model());
        AddPage<MyEMailAddressDialog>(str::kForeignEmailAddress, help::kForeignEmail,
                                      Model().List<EmailList>("EMail Address"));
    }
    AddPage<NDlgUserGroupTrusteePaths>(str::kRightsToFilesPage, help::kRightsToFiles, Model());
    AddSeeAlso();
}

AddGroupDlg::AddGroupDlg(AddLoopRecord& loop)
    : NAddObjectDlg(loop, kCreateTemplate, help::kCreateGroup) {}

Use<NModel> AddGroupDlg::AddObject() {
    return ModelDSGROUP::AddObject(ContainerName(), Name());
}

}  // namespace qxpagesb
