#include "print/common/bindery_queue.h"

#include <algorithm>

#include "client/common/server_constants.h"
#include "client/qxcalls/bindery.h"
#include "client/qxcalls/connections.h"
#include "client/qxpsrv/print_config.h"
#include "dircore/model_ds.h"
#include "framework/messages.h"
#include "platform/system/text.h"
#include "platform/windows/input.h"
#include "resources/print_common/bindery_queue.h"
#include "resources/shared_strings.h"

namespace print_pages {
namespace {

using namespace print_server_login;

constexpr int kMaxUserLength = 64;
constexpr int kMaxPasswordLength = 128;
constexpr std::string_view kQueueServers = "Q_SERVERS";

/// Overwrites the text before it goes.
struct Wiped {
    std::string text;
    ~Wiped() { std::fill(text.begin(), text.end(), '\0'); }
};

}  // namespace

SQLoginDlg::SQLoginDlg(TWindowsObject* parent, std::string server, ConnectionHandle& connection)
    : NDialog(parent, kTemplate),
      server(std::move(server)),
      connection(connection),
      user(this, kUser, kMaxUserLength + 1),
      password(this, kPassword, kMaxPasswordLength + 1) {
    BindHelp(kHelp, help::kPrintServerLogin);
}

void SQLoginDlg::SetupWindow() {
    NDialog::SetupWindow();
    SetItemText(kServer, server);
    user.SetText("SUPERVISOR");
    password.Focus();
}

bool SQLoginDlg::CanClose() {
    const bool loggedIn = LogIn();
    if (!loggedIn) password.SetText("");
    return loggedIn;
}

bool SQLoginDlg::LogIn() {
    const WaitCursor wait;
    const std::string name = ToUpper(user.Text());
    Wiped secret{ToUpper(password.Text())};
    if (name.empty()) return false;
    const auto refuse = [&](int text) {
        const UiText message =
            text == str::kCannotLogIn ? UiText(text, server, name) : UiText(text, server);
        ShowMessage(message, MB_OK, str::kWarningCaption);
        password.Focus();
        return false;
    };
    ConnectionHandle attached = kNoConnection;
    const ServerResult result = QXAttachToFileServer(server, attached);
    if (result != kSuccess && result != kErrAlreadyAttached) return refuse(str::kCannotAttach);
    // Without the connection's state nothing says that it is logged in: the login is not made,
    // and a connection made for it goes again.
    CONNECT_INFO info;
    if (QXGetConnectionStatus(attached, info) != kSuccess) {
        if (result == kSuccess) QXDetachFromFileServer(attached);
        return refuse(str::kCannotAttach);
    }
    if (info.flags & kConnectionLoggedIn) {
        connection = attached;
        return true;
    }
    const ServerResult login = QXLoginToFileServer(attached, name, BinderyType::kUser, secret.text);
    if (login != kSuccess && login != kErrPasswordExpiredInGrace) {
        QXDetachFromFileServer(attached);
        return refuse(str::kCannotLogIn);
    }
    connection = attached;
    return true;
}

BinderyConnections::~BinderyConnections() {
    for (const Made& connection : made) {
        if (connection.loggedInHere) QXDetachFromFileServer(connection.handle);
    }
}

ConnectionHandle BinderyConnections::Get(TWindowsObject* parent, const std::string& server,
                                         bool warnFirst) {
    ConnectionHandle existing = kNoConnection;
    const bool attached = QXGetConnectionHandle(server, existing) == kSuccess;
    if (!warnFirst && attached) return existing;
    if (warnFirst) {
        if (ShowMessage({str::kLogOutOfServer, server, server}, MB_OKCANCEL,
                        str::kWarningCaption) != IDOK) {
            return kNoConnection;
        }
        if (attached) QXDetachFromFileServer(existing);
    }
    ConnectionHandle connection = kNoConnection;
    if (SQLoginDlg(parent, server, connection).Execute() != IDOK) return kNoConnection;
    made.push_back({connection, true});
    return connection;
}

std::optional<std::string> BinderyReferenceOf(const std::string& queue) {
    constexpr auto kMode = PrintConfigMode::kDirectoryObject;
    const WaitCursor wait;
    std::string text = "SOMETHING";
    const int result = QXPSCfgGetFirstPrintQueueAttr(kMode, NModelDS::context, queue,
                                                     PrintQueueAttribute::kHostServer, text);
    if (result != kErrNoSuchAttribute && !text.empty()) return std::nullopt;
    text.clear();
    if (QXPSCfgGetFirstPrintQueueAttr(kMode, NModelDS::context, queue,
                                      PrintQueueAttribute::kServerAndQueue, text) != kSuccess) {
        return std::string();
    }
    return text;
}

QueueChoice AskAboutQueue(const UiText& question, unsigned buttons) {
    switch (ShowMessage(question, buttons | MB_ICONEXCLAMATION, str::kWarningCaption)) {
    case IDYES:
    case IDOK: return QueueChoice::kKeep;
    case IDNO: return QueueChoice::kRemove;
    default: return QueueChoice::kCancel;
    }
}

QueueChoice ServeBinderyQueue(TWindowsObject* parent, BinderyConnections& connections,
                              const std::string& server, const std::string& queue,
                              const std::string& printServer, const QueueQuestions& questions) {
    const auto cannot = [&] { return AskAboutQueue(questions.cannot, questions.buttons); };
    const auto notLoggedIn = [&] {
        return questions.askWithoutLogin ? cannot() : QueueChoice::kCancel;
    };
    ConnectionHandle connection = connections.Get(parent, server, false);
    if (connection == kNoConnection) return notLoggedIn();

    // There is nothing left to set up for a queue that has gone.
    ObjectId id = 0;
    if (QXGetObjectID(connection, queue, BinderyType::kQueue, id) != kSuccess) {
        return AskAboutQueue({str::kQueueGone, queue, queue, server}, questions.buttons);
    }
    for (;;) {
        const ServerResult made =
            QXCreateObject(connection, printServer, BinderyType::kPrintServer);
        if (made == kSuccess || made == kErrObjectExists) break;
        if (made != kErrNoObjectCreateRights) return cannot();
        connection = connections.Get(parent, server, true);
        if (connection == kNoConnection) return notLoggedIn();
    }
    for (;;) {
        const ServerResult added =
            QXAddObjectToSet(connection, queue, BinderyType::kQueue, kQueueServers, printServer,
                             BinderyType::kPrintServer);
        if (added == kSuccess || added == kErrMemberExists) return QueueChoice::kKeep;
        if (added != kErrNoPropertyCreateRights && added != kErrNoPropertyWriteRights) {
            return cannot();
        }
        connection = connections.Get(parent, server, true);
        if (connection == kNoConnection) return notLoggedIn();
    }
}

}  // namespace print_pages
