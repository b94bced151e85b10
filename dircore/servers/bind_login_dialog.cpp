#include "dircore/servers/bind_login_dialog.h"

#include <algorithm>
#include <string.h>

#include "client/qxcalls/connections.h"
#include "framework/dialog.h"
#include "framework/messages.h"
#include "platform/classes/edit.h"
#include "platform/system/text.h"
#include "resources/dircore/dialogs.h"
#include "resources/dircore/help_contexts.h"
#include "resources/dircore/strings.h"

namespace qxdirkit {
namespace {

constexpr int kUserLength = 48;
constexpr int kPasswordLength = 256;

struct Refusal {
    ServerResult code;
    int message;
};

constexpr Refusal kRefusals[] = {
    {kErrNoAccountBalance, str::kLoginNoBalance},
    {kErrCreditLimitExceeded, str::kLoginNoCredit},
    {kErrIntruderLockout, str::kLoginIntruderLock},
    {kErrTooManyConnections, str::kLoginNoConnection},
    {kErrUnauthorizedTime, str::kLoginWrongTime},
    {kErrUnauthorizedStation, str::kLoginWrongStation},
    {kErrAccountDisabled, str::kLoginAccountDisabled},
    {kErrPasswordExpiredNoGrace, str::kLoginGraceUsedUp},
    {kErrPasswordExpiredInGrace, str::kLoginPasswordExpired},
};

/// Offered again by the next dialog, for whichever server.
std::string lastUser;

class NBindLoginDlg : public NDialog {
public:
    explicit NBindLoginDlg(std::string_view serverName)
        : NDialog(nullptr, server_login::kTemplate), serverName(serverName) {
        user.SetTransferBuffer(&lastUser);
        passwordField.SetTransferBuffer(&password);
        BindHelp(server_login::kHelp, help::kServerLogin);
    }
    ~NBindLoginDlg() override { explicit_bzero(password.data(), password.size()); }

    const std::string& Password() const { return password; }

private:
    // A name given again leaves only the password to type.
    void SetupWindow() override {
        NDialog::SetupWindow();
        SetItemText(server_login::kServer, serverName);
        if (!lastUser.empty()) FocusItem(server_login::kPassword);
    }

    std::string serverName;
    std::string password;
    TEdit user{this, server_login::kUser, kUserLength};
    TEdit passwordField{this, server_login::kPassword, kPasswordLength};
};

/// None when the user cancels.
std::optional<ServerResult> TryLogin(ConnectionHandle connection, std::string_view server) {
    NBindLoginDlg dialog(server);
    if (dialog.Execute() != IDOK) return std::nullopt;
    return QXLoginToFileServer(connection, AnsiToOem(lastUser), BinderyType::kUser,
                               dialog.Password());
}

/// Says why the login was refused, and answers whether to try again.
bool OfferRetry(ServerResult result) {
    // Neither the name nor the password is at fault: the login is offered again as it was.
    if (ShowDatabaseFailure(result)) return true;
    if (result == kErrLoginsDisabled) {
        ShowWarning(str::kLoginsDisabled);
        return false;
    }
    const auto* refusal = std::ranges::find(kRefusals, result, &Refusal::code);
    const int message = refusal == std::end(kRefusals) ? str::kLoginFailed : refusal->message;
    return ShowMessage(message, MB_RETRYCANCEL | MB_ICONEXCLAMATION) == IDRETRY;
}

}  // namespace

ServerResult LogInToBindery(ConnectionHandle connection, std::string_view server) {
    ServerResult result = kErrNotAuthenticated;
    while (const auto attempt = TryLogin(connection, server)) {
        result = *attempt;
        if (result == kSuccess || !OfferRetry(result)) break;
    }
    return result;
}

}  // namespace qxdirkit
