#pragma once

// A print server: its details window, its creation dialog and its icon. The window opens one
// connection to the running print server, which its pages borrow.

#include "client/qxpsrv/print_servers.h"
#include "pagectl/details/class_icon.h"

namespace qxprtsrv {

/// What the details window learnt of the running print server when it opened. Without a usable
/// connection the status is down.
struct RunningPrintServer {
    PrintServerConnection connection = kNoPrintServer;
    std::uint8_t accessLevel = kPrintServerNoAccess;
    PrintServerInfoRecord info;

    bool IsRunning() const { return info.status == kPrintServerRunning; }
};

class MyPrint_ServerMpew : public NObjectMpew {
public:
    using NObjectMpew::NObjectMpew;
    ~MyPrint_ServerMpew() override;

protected:
    void AddPages() override;

private:
    void GetStatus();
    void GetConnection();

    RunningPrintServer running;
};

class AddPrint_ServerDlg : public NAddObjectDlg {
public:
    explicit AddPrint_ServerDlg(AddLoopRecord& loop);

protected:
    Use<NModel> AddObject() override;
};

using NVisIconDSPrint_Server = NVisIconDSClass<MyPrint_ServerMpew, AddPrint_ServerDlg>;

}  // namespace qxprtsrv
