#include "pages/accounts/user_identification.h"

#include "pagectl/mail/mailbox_page.h"
#include "resources/pages_accounts/user_resources.h"

namespace qxpagesb {

using namespace user_identify;

MyUserIdentificationDialog::MyUserIdentificationDialog(TWindowsObject* window,
                                                       NModelDSDetails& model)
    : IdentificationPage(window, kTemplate, model, kFields) {}

void MyUserIdentificationDialog::SetupWindow() {
    IdentificationPage::SetupWindow();
    if (Is410Tree()) return;
    for (const std::string_view attribute : kMessagingNames) {
        const Field& field = FieldOf(kFields, attribute);
        EnableItem(field.options.labelId, false);
        EnableItem(field.editId, false);
    }
}

}  // namespace qxpagesb
