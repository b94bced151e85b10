#include "pagectl/mail/mailbox_page.h"

#include "client/qxnet/schema.h"
#include "dircore/classes.h"
#include "dircore/select/select_object.h"
#include "dircore/servers/connection_id.h"
#include "dirhelpers/attributes.h"
#include "framework/resources.h"
#include "platform/system/text.h"
#include "platform/windows/dialog.h"
#include "resources/browser/dialogs.h"
#include "resources/pagectl/mail.h"
#include "resources/schema/mail_strings.h"
#include "schema/file_names.h"
#include "schema/mail/mail_base.h"
#include "schema/mail/mailbox_dirs.h"
#include "schema/models/model_ds_details.h"

using namespace mailbox_page;

namespace {

constexpr int kNameLength = static_cast<int>(mail::kMaxMailboxIdBytes);
/// A server that cannot be asked answers that every name is taken.
constexpr int kMostNamesTried = 100;

std::string FirstAsRead(const AttrList& list) {
    return list.AsRead().empty() ? std::string() : list.AsRead().front()->GetString();
}

}  // namespace

DOSFilenameEdit::DOSFilenameEdit(TWindowsObject* parent, int id)
    : QXEdit(parent, id, kNameLength + 1) {}

// The same rules as for the mailbox's directory, which a derived name follows too.
bool DOSFilenameEdit::Accepts(char32_t character) const {
    return mail::IsValidMailboxId(ToUtf8(character));
}

MyMailboxInfoDialog::MyMailboxInfoDialog(TWindowsObject* window, NModelDSDetails& model)
    : MpewDialog(window, kTemplate),
      model(model),
      nameList(model.List("Mailbox ID")),
      locationList(model.List("Mailbox Location")),
      location(this, kLocation, 256),
      name(this, kName) {
    OnCommand(kBrowse, &MyMailboxInfoDialog::HandleFlatBrw);
}

bool MyMailboxInfoDialog::IsTemplate() const {
    return model.ObjectTitle() == NModelDSDetails::kTemplateName;
}

void MyMailboxInfoDialog::SetupWindow() {
    MpewDialog::SetupWindow();
    name.Load(nameList.GetString());
    if (!nameList.CanModify() || IsTemplate()) name.SetReadOnly();
    location.Load(locationList.GetString());
    if (!locationList.CanModify()) EnableItem(kBrowse, false);
}

void MyMailboxInfoDialog::HandleFlatBrw() {
    const std::optional<std::string> server =
        SelectObject(this, {.context = model.GetParentContextString(),
                            .classes = {std::string(classes::kMessagingServer)},
                            .selectionLabel = ResourceString(str::kSelectedObjectsLabel)});
    if (!server) return;
    location.Enter(*server);
    if (nameList.GetString().empty() && !name.IsModified() && !IsTemplate()) {
        name.Enter(CreateHomeDirName(model.ObjectTitle(), LetterCase::kUpper));
    }
}

bool MyMailboxInfoDialog::CanClose() {
    const bool newLocation = location.IsModified();
    if (IsTemplate() || (!newLocation && !name.IsModified())) {
        if (newLocation) locationList.Add(location.Text());
        return true;
    }
    const std::optional<std::string> chosen = ChooseName();
    if (!chosen) return false;
    if (newLocation) locationList.Add(location.Text());
    if (chosen->empty()) {
        nameList.DeleteAll();
    } else if (*chosen != nameList.GetString()) {
        nameList.Add(*chosen);
    }
    return true;
}

std::optional<std::string> MyMailboxInfoDialog::ChooseName() const {
    std::string chosen = name.Text();
    if (!chosen.empty() && !mail::IsValidMailboxId(chosen)) {
        MessageBox(Handle(), ResourceString(str::kMailboxIdNotAllowed, chosen),
                   ResourceString(str::kCaption), MB_ICONEXCLAMATION);
        name.Focus();
        return std::nullopt;
    }
    if (chosen.empty()) chosen = CreateHomeDirName(model.ObjectTitle(), LetterCase::kUpper);
    const std::string server = location.Text();
    // The object's own mailbox is no other's.
    if (chosen.empty() || server.empty() ||
        (chosen == FirstAsRead(nameList) && server == FirstAsRead(locationList))) {
        return chosen;
    }
    DSAttrNameList host;
    DSReadObjectAttributes(NModelDS::GetContextHandle(), server, host, {"Host Device"});
    const std::string* device = host.front().First();
    if (!device || device->empty()) return chosen;

    // The connection tells the user itself why it cannot be made.
    const NConnectionID connection(*device);
    if (!connection.IsValid()) return std::nullopt;
    const std::string wanted = chosen;
    for (int tried = 0; tried < kMostNamesTried; ++tried) {
        if (!MailboxAlreadyOnMsgServer(NModelDS::GetContextHandle(), connection, server.c_str(),
                                       chosen.c_str())) {
            return chosen;
        }
        if (!IncrementFileName(chosen)) break;
    }
    MessageBox(Handle(), ResourceString(str::kMailboxIdExists, wanted),
               ResourceString(str::kCaption), MB_ICONEXCLAMATION);
    name.Focus();
    return std::nullopt;
}

bool Is410Tree() {
    const DsContext context;
    Buf_T request;
    DsResult result = QXDSInitBuf(context, DsOperation::kReadClassDef, request);
    if (!result) result = QXDSPutClassItem(context, request, classes::kMessagingServer);
    if (result) return false;
    Buf_T reply;
    DsIteration iteration(context, DsOperation::kReadClassDef);
    return QXDSReadClassDef(context, SchemaInfo::kNames, false, &request, iteration, reply) ==
           kSuccess;
}
