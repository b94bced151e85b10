#include "pagectl/details/object_mpew.h"

#include "framework/translation/translation.h"
#include "pagectl/addresses/address_page.h"
#include "pagectl/mail/email_page.h"
#include "pagectl/mail/mailbox_page.h"
#include "pagectl/pages/field_page.h"
#include "pagectl/pages/list_page.h"
#include "pagectl/pages/postal_address_page.h"
#include "pagectl/pages/stream_page.h"
#include "platform/windows/input.h"
#include "resources/pagectl/addresses.h"
#include "resources/pagectl/field_help_contexts.h"
#include "resources/pagectl/field_strings.h"
#include "resources/pagectl/fields.h"
#include "resources/pagectl/mail.h"
#include "schema/lists/stream_list.h"

NObjectMpew::NObjectMpew(TWindowsObject* parent, NModelDSDetails& object)
    : NObjectMpew(parent, object.WorkingCopy()) {}

NObjectMpew::NObjectMpew(TWindowsObject* parent, Use<NModelDSDetails> copy)
    : NSnapinMpew(parent, *copy, DetailsCaption(*copy)), model(std::move(copy)) {}

bool NObjectMpew::Create() {
    {
        const WaitCursor wait;
        if (!model->ReadDetails()) return false;
    }
    AddPages();
    return NSnapinMpew::Create();
}

bool NObjectMpew::CanClose() {
    if (!NSnapinMpew::CanClose()) return false;
    const WaitCursor wait;
    return model->Modify();
}

void NObjectMpew::AddIdentification(ResourceName name, HelpContext help,
                                    std::span<const Field> fields) {
    AddPage<IdentificationPage>(str::kIdentificationPage, help, std::move(name), Model(), fields);
}

void NObjectMpew::AddNameList(std::string_view attribute, ResourceName name, HelpContext help,
                              const ClassFilter& classes) {
    const std::string title =
        GETTRANSLATEDNAME(attribute, NameKind::kAttribute, Model().BaseClass());
    AddPage<MyListDialog>(title, help, std::move(name), Model().List(attribute),
                          ValueSource::Objects(Model().GetParentContextString(), classes));
}

void NObjectMpew::AddSeeAlso() {
    AddNameList("See Also", list_page::kSeeAlsoTemplate, help::kSeeAlso);
}

void NObjectMpew::AddPostalAddress() {
    AddPage<NPostalAddressDialog>(str::kPostalAddressPage, help::kPostalAddress, Model());
}

void NObjectMpew::AddLoginScript(HelpContext help) {
    const std::string title =
        GETTRANSLATEDNAME("Login Script", NameKind::kAttribute, Model().BaseClass());
    AddPage<StreamDialog>(title, help, stream_page::kLoginScriptTemplate,
                          Model().List<StreamList>("Login Script"));
}

void NObjectMpew::AddNetworkAddress() {
    AddPage<MyAddressListDialog>(str::kNetworkAddressPage, help::kNetworkAddress,
                                 Model().List<NetList>("Network Address"));
}

void NObjectMpew::AddForeignEmail() {
    AddPage<MyEMailAddressDialog>(str::kForeignEmailAddress, help::kForeignEmail,
                                  Model().List<EmailList>("EMail Address"));
}

void NObjectMpew::AddMailPages() {
    if (!Is410Tree()) return;
    AddPage<MyMailboxInfoDialog>(str::kMailboxPage, help::kMailbox, Model());
    AddForeignEmail();
}
