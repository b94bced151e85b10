/*
 * Builds a print server's details window and owns the connection to the running print server. The
 * status is fetched before the pages are added, because the identification page works on the same
 * record by reference; the connection then lasts until the window is destroyed. The dialog that
 * creates print server objects is here too.
 */
#include "print/servers/print_server_window.h"

#include "client/qxnet/context.h"
#include "print/common/names_page.h"
#include "print/common/print_layout_page.h"
#include "print/servers/assignments_page.h"
#include "print/servers/audit_page.h"
#include "print/servers/identification_page.h"
#include "resources/pagectl/field_strings.h"
#include "resources/print_servers/print_servers.h"
#include "schema/models/print_server.h"

namespace qxprtsrv {
namespace {

constexpr auto kConfigMode = PrintConfigMode::kDirectoryObject;
constexpr std::uint16_t kAttachTimeout = 5;

}  // namespace

MyPrint_ServerMpew::~MyPrint_ServerMpew() {
    // Detaches only if GetConnection succeeded, since its failures leave kNoPrintServer in the
    // record.
    if (running.connection != kNoPrintServer) QXPSComDetachFromPrintServer(running.connection);
}

void MyPrint_ServerMpew::AddPages() {
    using namespace print_names_page;
    GetStatus();
    AddPage<PsIdentificationDlg>(str::kIdentificationPage, help::kPrintServerIdentification,
                                 Model(), running);
    AddPage<PsConnectionDlg>(str::kAssignmentsPage, help::kPrintServerAssignments, Model());
    AddPage<PrintNamesPage>(str::kUsersPage, help::kPrintServerUsers, kServerUserPage, Model());
    AddPage<PrintNamesPage>(str::kOperatorPage, help::kPrintServerOperators, kServerOperatorPage,
                            Model());
    AddPage<PsAuditDlg>(str::kAuditingLogPage, help::kPrintServerAudit, Model());
    AddPage<print_pages::PsLayoutDlg>(str::kPrintLayoutPage, help::kPrintLayout, Model(),
                                      print_pages::PsLayoutDlg::Mode::kPrintServer);
}

// Asks the directory first, and tries to attach only when the object is marked as running, which
// spares the wait for one that is down. It overwrites the record without detaching, so call it
// while no connection is held.
void MyPrint_ServerMpew::GetStatus() {
    std::uint32_t status = kPrintServerDown;
    const int result =
        QXPSCfgGetFirstPrintServerAttr(kConfigMode, NModelDS::context, Model().ObjectName(),
                                       PrintServerAttribute::kStatus, status);
    if (result == kSuccess && status == kPrintServerRunning) {
        GetConnection();
        return;
    }
    running = {};
    // One that finishes its jobs still runs, though it takes no connection.
    if (result == kSuccess && status == kPrintServerGoingDown) running.info.status = status;
}

void MyPrint_ServerMpew::GetConnection() {
    const std::string& name = Model().ObjectName();
    PrintServerConnection connection = kNoPrintServer;
    if (QXPSComAttachToPrintServer(kConfigMode, NModelDS::context, kAttachTimeout, name,
                                   connection) != kSuccess) {
        running = {};
        return;
    }
    // Collected in a local record and published only when login and information have both
    // succeeded, so the pages never see a half-filled one. If either fails, the attachment is
    // undone here, because the destructor will no longer know of it.
    RunningPrintServer found{.connection = connection};
    if (QXPSComLoginToPrintServer(kConfigMode, NModelDS::context, connection, found.accessLevel) !=
            kSuccess ||
        QXPSComGetPrintServerInfo(connection, found.info) != kSuccess) {
        QXPSComDetachFromPrintServer(connection);
        running = {};
        return;
    }
    running = found;
}

AddPrint_ServerDlg::AddPrint_ServerDlg(AddLoopRecord& loop)
    : NAddObjectDlg(loop, create_print_server::kTemplate, help::kCreatePrintServer) {}

Use<NModel> AddPrint_ServerDlg::AddObject() {
    // The dialog supplies only the container and the name; the model creates the object.
    return ModelDSPRINT_SERVER::AddObject(ContainerName(), Name());
}

}  // namespace qxprtsrv
