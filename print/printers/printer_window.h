#pragma once

// A printer: its details window, its creation dialog and its icon.

#include "client/qxpsrv/print_servers.h"
#include "pagectl/details/class_icon.h"

namespace qxprtdev {

/// Holds a connection to the printer's print server while it is open, for its status page.
class MyPrinterMpew : public NObjectMpew {
public:
    using NObjectMpew::NObjectMpew;
    ~MyPrinterMpew() override;

protected:
    void AddPages() override;

private:
    /// Whether the print server runs and lets the user see its printers.
    bool ConnectToPrintServer();

    PrintServerConnection connection = kNoPrintServer;
    std::uint8_t printerNumber = 0;
    std::uint8_t accessLevel = kPrintServerNoAccess;
    PrintServerInfoRecord info{};
};

class AddPrinterDlg : public NAddObjectDlg {
public:
    explicit AddPrinterDlg(AddLoopRecord& loop);

protected:
    Use<NModel> AddObject() override;
};

using NVisIconDSPrinter = NVisIconDSClass<MyPrinterMpew, AddPrinterDlg>;

}  // namespace qxprtdev
