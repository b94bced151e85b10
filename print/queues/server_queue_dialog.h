#pragma once

// Choosing a queue of a server outside the tree, with a login to that server when there is none.

#include <string>
#include <vector>

#include "client/common/connection_handle.h"
#include "framework/dialog.h"
#include "framework/list_box.h"
#include "platform/classes/edit.h"

namespace qxspool {

/// Names in ascending order, of bytes; a name goes before those equal to it.
class SQSortedList {
public:
    void Add(std::string name);
    const std::vector<std::string>& Names() const { return names; }

private:
    std::vector<std::string> names;
};

/// "Network Server and Queue": fills `result` with "SERVER\QUEUE", and `connection` with the
/// connection to that server.
class SQBrowseDlg : public NDialog {
public:
    SQBrowseDlg(TWindowsObject* parent, std::string& result, ConnectionHandle& connection);

    bool CanClose() override;

protected:
    void SetupWindow() override;

private:
    void ShowServers();
    void ShowQueues();
    void ServerSelected();
    void ServerOpened();
    void QueueSelected();
    void ListReturn(TMessage& message);
    bool AttachToServer(const std::string& server);

    std::string& result;
    ConnectionHandle& connection;
    NListBox servers;
    NListBox queues;
    std::string attached;
};

/// "Server Login": attaches to the server and logs in to its bindery.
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

}  // namespace qxspool
