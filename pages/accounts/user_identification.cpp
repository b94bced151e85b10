#include "pages/accounts/user_identification.h"

#include "pagectl/mail/mailbox_page.h"
#include "resources/pages_accounts/user_resources.h"

namespace qxpagesb {
namespace {

using namespace user_identify;

constexpr Field kUserFields[] = {
    MultiValued("CN", kOtherName),
    SingleValued("Surname", kLastName),
    SingleValued("Full Name", kFullName, {.maxLength = 127}),
    SingleValued("Given Name", kGivenName, {.maxLength = 32}),
    SingleValued("Generational Qualifier", kQualifier, {.maxLength = 8}),
    SingleValued("Initials", kInitials, {.maxLength = 8}),
    MultiValued("Facsimile Telephone Number", kFax, {.maxLength = 32}),
    MultiValued("L", kLocation, {.maxLength = 128}),
    MultiValued("OU", kDepartment),
    MultiValued("Title", kTitle),
    SingleValued("Description", kDescription, {.maxLength = 1024}),
    MultiValued("Telephone Number", kTelephone, {.maxLength = 32}),
};

}  // namespace

MyUserIdentificationDialog::MyUserIdentificationDialog(TWindowsObject* window,
                                                       NModelDSDetails& model)
    : IdentificationPage(window, kTemplate, model, kUserFields) {}

void MyUserIdentificationDialog::SetupWindow() {
    IdentificationPage::SetupWindow();
    if (Is410Tree()) return;
    for (const int id :
         {kGivenNameLabel, kInitialsLabel, kQualifierLabel, kGivenName, kInitials, kQualifier}) {
        EnableItem(id, false);
    }
}

}  // namespace qxpagesb
