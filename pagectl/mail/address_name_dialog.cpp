/*
 * Shows the mail system that an address type stands for and hands the name typed back through the
 * caller's string, which must outlive the dialog.
 */
#include "pagectl/mail/address_name_dialog.h"

#include "framework/resources.h"
#include "pagectl/mail/mail_systems.h"
#include "resources/pagectl/mail.h"

MyAddressNameDialog::MyAddressNameDialog(TWindowsObject* parent, std::string& result,
                                         int addressType)
    : NDialog(parent, address_name::kTemplate),
      result(result),
      name(this, address_name::kName, 1024),
      addressType(addressType) {
    BindHelp(address_name::kHelp, help::kForeignEmail);
}

void MyAddressNameDialog::SetupWindow() {
    NDialog::SetupWindow();
    // Both ends are checked before the index is used, so a negative type also shows as the other
    // system.
    const bool known = addressType >= 0 && addressType < static_cast<int>(std::size(kMailSystems));
    SetItemText(address_name::kType, known ? std::string(kMailSystems[addressType])
                                           : ResourceString(str::kOtherMailSystem));
}

bool MyAddressNameDialog::CanClose() {
    // An empty name is accepted too.
    result = name.Text();
    return true;
}
