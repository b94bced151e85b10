#pragma once

// Serving a queue of an older server's bindery from a print server of the tree. That takes a
// login as a supervisor equivalent on the older server, which the login dialog asks for, and two
// changes there: the print server becomes an object of its bindery, and one of the queue's
// servers.

#include <optional>
#include <string>
#include <vector>

#include "client/common/connection_handle.h"
#include "framework/dialog.h"
#include "framework/resources.h"
#include "platform/classes/edit.h"

namespace print_pages {

/// Logs in to the server as the user typed, "SUPERVISOR" to begin with. OK closes it only with a
/// logged-in connection, in `connection`; every refusal is shown, and the dialog stays open.
class SQLoginDlg : public NDialog {
public:
    SQLoginDlg(TWindowsObject* parent, std::string server, ConnectionHandle& connection);

    bool CanClose() override;

protected:
    void SetupWindow() override;

private:
    bool LogIn();

    const std::string server;
    ConnectionHandle& connection;
    TEdit user;
    TEdit password;
};

/// The connections that the configuration of one printer's queues has made; those that it logged
/// in itself are closed when it ends.
class BinderyConnections {
public:
    BinderyConnections() = default;
    BinderyConnections(const BinderyConnections&) = delete;
    BinderyConnections& operator=(const BinderyConnections&) = delete;
    ~BinderyConnections();

    /// One to the server: an existing one, unless `warnFirst`, or one that the login dialog makes.
    /// With `warnFirst` the user is told that the rights fall short, and may log out of the
    /// existing one to log in again. None after Cancel.
    ConnectionHandle Get(TWindowsObject* parent, const std::string& server, bool warnFirst);

private:
    struct Made {
        ConnectionHandle handle;
        bool loggedInHere;
    };
    std::vector<Made> made;
};

/// "SERVER\QUEUE" for a queue that stands for one of an older server; none for a queue of its
/// own; an empty text when it cannot be told.
std::optional<std::string> BinderyReferenceOf(const std::string& queue);

enum class QueueChoice { kKeep, kRemove, kCancel };

/// How the page that sets a queue up asks about one that it cannot.
struct QueueQuestions {
    /// When the queue cannot be served.
    UiText cannot;
    /// Yes, No and Cancel; or OK, which keeps the queue, and Cancel.
    unsigned buttons = MB_YESNOCANCEL;
    /// Whether a login that the user does not make is asked about too, or stops at once.
    bool askWithoutLogin = true;
};

/// Makes the print server, by its own name, one of the servers of the older server's queue.
/// Answers what to do with the queue on the printer: keep it when that worked or the user says
/// so, remove it, or stop adding it.
QueueChoice ServeBinderyQueue(TWindowsObject* parent, BinderyConnections& connections,
                              const std::string& server, const std::string& queue,
                              const std::string& printServer, const QueueQuestions& questions);

/// Yes, No or Cancel, or OK or Cancel, with the caption "Warning".
QueueChoice AskAboutQueue(const UiText& question, unsigned buttons = MB_YESNOCANCEL);

}  // namespace print_pages
