#pragma once

// What the printer is doing, as its running print server reports it every two seconds, and what
// an operator of the print server may have it do.

#include <cstdint>
#include <map>
#include <optional>

#include "client/qxnet/context.h"
#include "client/qxpsrv/print_servers.h"
#include "controls/details/mpew_dialog.h"
#include "schema/models/model_ds_details.h"

namespace qxprtdev {

/// The progress of a job of `copies` copies of `size` bytes each, in hundredths of a percent.
QX_API std::uint32_t PercentComplete(std::uint16_t copies, std::uint16_t complete,
                                     std::uint32_t size, std::uint32_t printed);

class PrtStatusDialog : public MpewDialog {
public:
    static constexpr int kPeriod = 2000;

    PrtStatusDialog(TWindowsObject* window, NModelDSDetails& model,
                    PrintServerConnection connection, std::uint8_t printer, std::uint8_t level);

    bool CanClose() override { return true; }

protected:
    void SetupWindow() override;
    void WMDestroy(TMessage& message) override;

private:
    /// False, after a message, when the print server did not answer; the page then stays still.
    bool Refresh();
    void ShowStatus(const PrinterStatusReply& status);
    void ShowJob(const PrintJobStatusReply& job);
    void ClearJob();
    void Show(int id, const std::string& text);
    void StopTimer();
    bool IsOperator() const { return level == kPrintServerOperator; }
    void Act(int (*call)(PrintServerConnection, std::uint8_t));
    /// Shows the printer as the call left it, or what the network's database refused.
    void Acted(int result);
    void MountForm();

    NModelDSDetails& model;
    const PrintServerConnection connection;
    const std::uint8_t printer;
    const std::uint8_t level;
    DsContext forms;
    int timer = 0;
    bool jobShown = false;
    /// What each field shows, which is written again only when it changes.
    std::map<int, std::string> shown;
};

}  // namespace qxprtdev
