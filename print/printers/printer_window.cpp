#include "print/printers/printer_window.h"

#include "print/printers/assignments_page.h"
#include "print/printers/configuration_page.h"
#include "print/printers/features_page.h"
#include "print/printers/notify_page.h"
#include "print/printers/status_page.h"
#include "resources/pagectl/field_strings.h"
#include "resources/print_printers/printers.h"
#include "schema/models/print_printer.h"

namespace qxprtdev {

MyPrinterMpew::~MyPrinterMpew() {
    if (connection != kNoPrintServer) QXPSComDetachFromPrintServer(connection);
}

bool MyPrinterMpew::ConnectToPrintServer() {
    const std::vector<DsValue> servers = Model().List("Print Server").Values();
    if (servers.empty()) return false;
    const auto& server = std::get<Typed_Name_T>(servers.front());
    constexpr auto kMode = PrintConfigMode::kDirectoryObject;
    if (QXPSComAttachToPrintServer(kMode, Model().Context(), 0, server.objectName, connection)) {
        connection = kNoPrintServer;
        return false;
    }
    if (QXPSComLoginToPrintServer(kMode, Model().Context(), connection, accessLevel) ||
        QXPSComGetPrintServerInfo(connection, info)) {
        QXPSComDetachFromPrintServer(connection);
        connection = kNoPrintServer;
        return false;
    }
    printerNumber = static_cast<std::uint8_t>(server.level);
    return info.status == kPrintServerRunning && accessLevel != kPrintServerNoAccess;
}

void MyPrinterMpew::AddPages() {
    const bool showsStatus = ConnectToPrintServer();
    AddIdentification(printer::kIdentifyTemplate, help::kPrinterIdentification,
                      printer::kIdentification);
    AddPage<PrtConnectionDialog>(str::kPrinterAssignmentsPage, help::kPrinterAssignments, Model());
    AddPage<PrtConfigurationDialog>(str::kConfigurationPage, help::kPrinterConfiguration, Model());
    AddPage<PrtNotifyDialog>(str::kNotificationPage, help::kPrinterNotification, Model());
    AddPage<PrtFeaturesDialog>(str::kFeaturesPage, help::kPrinterFeatures, Model());
    AddSeeAlso();
    if (showsStatus) {
        AddPage<PrtStatusDialog>(str::kPrinterStatusPage, help::kPrinterStatus, Model(), connection,
                                 printerNumber, accessLevel);
    }
}

AddPrinterDlg::AddPrinterDlg(AddLoopRecord& loop)
    : NAddObjectDlg(loop, printer::kCreateTemplate, help::kCreatePrinter) {}

Use<NModel> AddPrinterDlg::AddObject() {
    Use<NModel> made = ModelDSPRINTER::AddObject(ContainerName(), Name());
    // The user has been told why, and starts again.
    if (!made) nameEdit.SetText("");
    return made;
}

}  // namespace qxprtdev
