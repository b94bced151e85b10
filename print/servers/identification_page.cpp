/*
 * Shows a running print server's status and version, and opens the dialogs that unload it and
 * change its object's password. The page and ConfirmDown share one RunningPrintServer by
 * reference: the dialog sends the command and records the new status there, and the page then
 * redraws from it without asking the print server again. ChangePassword works on the directory
 * object through the model instead, so it does not need a running print server.
 */
#include "print/servers/identification_page.h"

#include <string.h>

#include "client/common/ds_constants.h"
#include "client/qxnet/names.h"
#include "client/qxnet/rights.h"
#include "framework/messages.h"
#include "framework/who_am_i.h"
#include "platform/system/format.h"
#include "platform/windows/input.h"
#include "resources/pages_accounts/user_resources.h"
#include "resources/print_servers/print_servers.h"
#include "resources/schema/model_strings.h"

namespace qxprtsrv {
namespace {

using namespace print_server_identification;

constexpr int kPasswordLength = 128;

// The status texts must have consecutive numbers in the order of the status codes, starting at
// running. A code beyond initializing shows the initializing text, so that no unrelated string is
// loaded.
std::string StatusText(std::uint8_t status) {
    return ResourceString(str::kPrintServerRunning +
                          std::min<int>(status, kPrintServerInitializing));
}

std::string VersionText(const PrintServerInfoRecord& info) {
    // Types 0 to 3 select consecutive strings, with 0 as unknown; a higher type is shown as
    // unknown too.
    const int type = info.serverType <= 3 ? info.serverType : 0;
    return ResourceString(str::kPrintServerTypeUnknown + type) +
           Format(" %d.%d%d", info.majorVersion, info.minorVersion, info.revision);
}

/// Zeros what the texts have held.
void Wipe(std::initializer_list<std::string*> texts) {
    for (std::string* text : texts) {
        // Growing the text to its capacity does not reallocate, and brings bytes left from a
        // longer earlier value within reach of the zeroing. A plain memset before clear could be
        // optimized away; explicit_bzero is not.
        text->resize(text->capacity());
        explicit_bzero(text->data(), text->size());
        text->clear();
    }
}

}  // namespace

PsIdentificationDlg::PsIdentificationDlg(TWindowsObject* window, NModelDSDetails& model,
                                         RunningPrintServer& running)
    : IdentificationPage(window, kTemplate, model, kIdentification), running(running) {
    OnCommand(kUnload, &PsIdentificationDlg::DownPrthost);
    OnCommand(kChangePassword, &PsIdentificationDlg::ChangePsswd);
}

void PsIdentificationDlg::SetupWindow() {
    IdentificationPage::SetupWindow();
    ShowStatus();
    SetItemText(kVersion, running.IsRunning() ? VersionText(running.info) : std::string());
    // Being attached is not enough: the access level from the login must be operator.
    EnableItem(kUnload, running.IsRunning() && running.accessLevel == kPrintServerOperator);

    // Whoever may create, delete or rename the object may change its password with the old one;
    // its supervisor sets it without.
    std::string user;
    std::string fullName;
    std::uint32_t rights = 0;
    if (OURQXDSWHOAMI(NModelDS::context, user) != kSuccess ||
        QXDSCanonicalizeName(NModelDS::context, Model().ObjectName(), fullName) != kSuccess ||
        QXDSGetEffectiveRights(NModelDS::context, user, fullName, kEntryRightsName, rights) !=
            kSuccess) {
        // If any of the lookups fails the user counts as having no rights, which disables the
        // password button.
        rights = 0;
    }
    supervisor = (rights & kEntrySupervisor) != 0;
    EnableItem(kChangePassword,
               supervisor || (rights & (kEntryCreate | kEntryDelete | kEntryRename)) != 0);
}

void PsIdentificationDlg::ShowStatus() {
    SetItemText(kStatus, StatusText(running.info.status));
}

void PsIdentificationDlg::DownPrthost() {
    // ConfirmDown sends the command itself while closing, so the shared status is already up to
    // date when ShowStatus reads it.
    if (ConfirmDown(this, running).Execute() != IDOK) return;
    EnableItem(kUnload, false);
    ShowStatus();
}

void PsIdentificationDlg::ChangePsswd() {
    ChangePassword(this, Model(), supervisor).Execute();
    // The focus that the dialog gives back stays on this button; the details window takes it only
    // when it has none of its own, and would put it on the page's first field.
    MpewWindow* const window = DetailsWindow();
    if (window && !IsChild(window->Handle(), GetFocus())) SetFocus(window->Handle());
}

ConfirmDown::ConfirmDown(TWindowsObject* parent, RunningPrintServer& running)
    : NDialog(parent, confirm_unload::kTemplate), running(running) {
    BindHelp(confirm_unload::kHelp, help::kConfirmUnload);
}

void ConfirmDown::SetupWindow() {
    NDialog::SetupWindow();
    CheckItem(confirm_unload::kAfterJobs);
    CheckItem(confirm_unload::kImmediately, false);
}

bool ConfirmDown::CanClose() {
    const bool immediately = IsItemChecked(confirm_unload::kImmediately);
    const WaitCursor wait;
    const int result = QXPSComDownPrintServer(running.connection, immediately);
    if (result == kSuccess) {
        // With the immediate option the print server is shown as down at once; otherwise it is
        // still finishing its jobs.
        running.info.status = immediately ? kPrintServerDown : kPrintServerGoingDown;
        return true;
    }
    // Whatever it is doing stays as shown.
    ShowError(IsResult(result, kErrNoPrintServerRights) ? str::kUnloadNeedsOperator
                                                        : str::kCannotUnloadPrintServer,
              str::kErrorCaption);
    return true;
}

ChangePassword::ChangePassword(TWindowsObject* parent, NModelDSDetails& model, bool supervisor)
    : NDialog(parent, change_password::kTemplate),
      model(model),
      supervisor(supervisor),
      oldPassword(this, change_password::kOld, kPasswordLength + 1),
      newPassword(this, change_password::kNew, kPasswordLength + 1),
      retyped(this, change_password::kRetyped, kPasswordLength + 1) {
    BindHelp(change_password::kHelp, help::kPrintServerPassword);
}

void ChangePassword::SetupWindow() {
    NDialog::SetupWindow();
    // A supervisor's old password is not needed, so its field is disabled and the focus starts in
    // the new one.
    oldPassword.Enable(!supervisor);
    EnableItem(change_password::kOldLabel, !supervisor);
    (supervisor ? newPassword : oldPassword).Focus();
}

void ChangePassword::WMCommand(TMessage& message) {
    // Noted before the base class handles the message. That handling may close the dialog, so the
    // handle is tested before any control is touched.
    const bool edited = message.Control() && message.Notification() == EN_CHANGE;
    NDialog::WMCommand(message);
    if (!edited || !Handle()) return;
    // A supervisor who types a new password loses the OK button until the retyped field is edited
    // as well. Once the old password has been edited, OK stays enabled, and CanClose catches a
    // mismatch. An edit of the retyped field alone leaves the button as it is.
    if (oldPassword.IsModified() || (newPassword.IsModified() && retyped.IsModified())) {
        EnableItem(IDOK);
    } else if (newPassword.IsModified() && !retyped.IsModified()) {
        EnableItem(IDOK, false);
    }
}

bool ChangePassword::CanClose() {
    std::string old = oldPassword.Text();
    std::string typed = newPassword.Text();
    std::string again = retyped.Text();
    const auto wipe = [&] { Wipe({&old, &typed, &again}); };
    // Compared before the empty check, so a password typed in only one field is a mismatch and not
    // a request to remove it.
    if (typed != again) {
        wipe();
        ShowError(str::kRetypePassword, str::kConsoleName);
        newPassword.Focus();
        return false;
    }
    if (typed.empty()) {
        const int answer = ShowMessage(str::kRemovePrintServerPassword,
                                       MB_YESNOCANCEL | MB_ICONEXCLAMATION, str::kWarningCaption);
        if (answer != IDYES) {
            wipe();
            // No closes the dialog with the password unchanged, Cancel returns to the fields, and
            // Yes goes on to set the empty password.
            return answer == IDNO;
        }
    }
    const WaitCursor wait;
    const bool changed = model.ChangePassword(old, typed);
    // Each way out of this method wipes the three copies first; a new return must do the same. The
    // dialog stays open if the model refuses the change.
    wipe();
    return changed;
}

}  // namespace qxprtsrv
