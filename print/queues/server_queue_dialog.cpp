#include "print/queues/server_queue_dialog.h"

#include <algorithm>
#include <cstring>

#include "client/common/server_constants.h"
#include "client/qxcalls/bindery.h"
#include "client/qxcalls/connections.h"
#include "framework/messages.h"
#include "platform/system/text.h"
#include "platform/windows/control_messages.h"
#include "platform/windows/input.h"
#include "resources/print_queues/queues.h"

namespace qxspool {
namespace {

constexpr int kMaxNameLength = 128;
constexpr int kMaxPasswordLength = 128;

/// Overwrites the text before it goes.
struct Wiped {
    std::string text;
    ~Wiped() { std::fill(text.begin(), text.end(), '\0'); }
};

bool IsLoggedIn(ConnectionHandle connection) {
    CONNECT_INFO info;
    return QXGetConnectionStatus(connection, info) == kSuccess &&
           (info.flags & kConnectionLoggedIn);
}

}  // namespace

void SQSortedList::Add(std::string name) {
    const auto place =
        std::ranges::lower_bound(names, name, [](const auto& one, const auto& other) {
            return std::strcmp(one.c_str(), other.c_str()) < 0;
        });
    names.insert(place, std::move(name));
}

SQBrowseDlg::SQBrowseDlg(TWindowsObject* parent, std::string& result, ConnectionHandle& connection)
    : NDialog(parent, server_queue::kTemplate),
      result(result),
      connection(connection),
      servers(this, server_queue::kServers),
      queues(this, server_queue::kQueues) {
    using namespace server_queue;
    result.clear();
    BindHelp(kHelp, help::kServerAndQueue);
    OnChild(kServers, LBN_SELCHANGE, &SQBrowseDlg::ServerSelected);
    OnChild(kServers, LBN_DBLCLK, &SQBrowseDlg::ServerOpened);
    OnChild(kQueues, LBN_SELCHANGE, &SQBrowseDlg::QueueSelected);
    OnChild(kQueues, LBN_DBLCLK, [this] {
        QueueSelected();
        Ok();
    });
    OnChild(kAttachedOnly, BN_CLICKED, &SQBrowseDlg::ShowServers);
    OnMessage(kListReturnMessage, &SQBrowseDlg::ListReturn);
}

void SQBrowseDlg::SetupWindow() {
    NDialog::SetupWindow();
    CheckItem(server_queue::kAttachedOnly);
    ShowServers();
}

bool SQBrowseDlg::CanClose() {
    const std::size_t slash = result.find('\\');
    return slash != std::string::npos && slash + 1 < result.size();
}

void SQBrowseDlg::ShowServers() {
    SQSortedList names;
    if (IsItemChecked(server_queue::kAttachedOnly)) {
        std::vector<ConnectionHandle> connections;
        QXGetConnectionList(connections);
        for (const ConnectionHandle each : connections) {
            CONNECT_INFO info;
            if (QXGetConnectionStatus(each, info) || !(info.flags & kConnectionLoggedIn)) continue;
            names.Add(info.serverName);
        }
    } else {
        const WaitCursor wait;
        ConnectionHandle home = kNoConnection;
        QXGetDefaultConnectionID(home);
        ObjectId sequence = kScanStart;
        for (BinderyObject found;
             !QXScanObject(home, "*", BinderyType::kFileServer, sequence, &found);) {
            names.Add(found.name);
        }
    }
    servers.Fill(names.Names());
}

void SQBrowseDlg::ShowQueues() {
    const WaitCursor wait;
    SQSortedList names;
    ObjectId sequence = kScanStart;
    for (BinderyObject found;
         !QXScanObject(connection, "*", BinderyType::kQueue, sequence, &found);) {
        names.Add(found.name);
    }
    queues.Fill(names.Names());
}

void SQBrowseDlg::ServerSelected() {
    const std::string server = servers.GetSelString();
    if (server != attached) {
        queues.ClearList();
        return;
    }
    ShowQueues();
    result = server + "\\";
    SetItemText(server_queue::kPath, result);
}

void SQBrowseDlg::ServerOpened() {
    const std::string server = servers.GetSelString();
    if (server.empty()) return;
    result = server + "\\";
    SetItemText(server_queue::kPath, result);
    if (!AttachToServer(server)) return;
    ShowQueues();
    attached = server;
}

bool SQBrowseDlg::AttachToServer(const std::string& server) {
    // Being attached is not enough: the queues are shown to whoever is logged in.
    ConnectionHandle found = kNoConnection;
    if (QXGetConnectionHandle(server, found) == kSuccess && IsLoggedIn(found)) {
        connection = found;
        return true;
    }
    return SQLoginDlg(this, server, connection).Execute() == IDOK;
}

void SQBrowseDlg::QueueSelected() {
    const std::size_t slash = result.find('\\');
    const std::string queue = queues.GetSelString();
    if (slash == std::string::npos || queue.empty()) return;
    result = result.substr(0, slash + 1) + queue;
    SetItemText(server_queue::kPath, result);
}

void SQBrowseDlg::ListReturn(TMessage& message) {
    const auto list = static_cast<int>(message.wParam);
    if (list == server_queue::kServers && servers.GetSelIndex() >= 0) ServerOpened();
    if (list == server_queue::kQueues && queues.GetSelIndex() >= 0) {
        QueueSelected();
        Ok();
    }
}

SQLoginDlg::SQLoginDlg(TWindowsObject* parent, std::string server, ConnectionHandle& connection)
    : NDialog(parent, queue_login::kTemplate),
      server(std::move(server)),
      connection(connection),
      user(this, queue_login::kUser, kMaxNameLength / 2 + 1),
      password(this, queue_login::kPassword, kMaxPasswordLength + 1) {
    BindHelp(queue_login::kHelp, help::kQueueServerLogin);
}

void SQLoginDlg::SetupWindow() {
    NDialog::SetupWindow();
    SetItemText(queue_login::kServer, server);
    user.Focus();
}

bool SQLoginDlg::CanClose() {
    const bool loggedIn = LogIn();
    // The password leaves no trace, whether the login worked or not.
    if (!loggedIn) password.SetText("");
    return loggedIn;
}

bool SQLoginDlg::LogIn() {
    const std::string name = ToUpper(user.Text());
    Wiped secret{ToUpper(password.Text())};
    if (name.empty()) return false;
    // The caller's connection stays that of the server opened before, until this login works.
    ConnectionHandle made = kNoConnection;
    const ServerResult attached = QXAttachToFileServer(server, made);
    if (attached != kSuccess && attached != kErrAlreadyAttached) {
        ShowError(str::kLoginRefused);
        return false;
    }
    CONNECT_INFO info;
    if (QXGetConnectionStatus(made, info) != kSuccess) {
        ShowError(str::kLoginRefused);
        return false;
    }
    const ServerResult result =
        info.flags & kConnectionLoggedIn
            ? kSuccess
            : QXLoginToFileServer(made, name, BinderyType::kUser, secret.text);
    if (result == kSuccess || result == kErrPasswordExpiredInGrace) {
        connection = made;
        return true;
    }
    QXDetachFromFileServer(made);
    ShowError(str::kLoginRefused);
    password.Focus();
    return false;
}

}  // namespace qxspool
