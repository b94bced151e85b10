#pragma once

// The identification and assignments pages of a print queue.

#include <optional>

#include "framework/list_box.h"
#include "pagectl/pages/field_page.h"
#include "print/queues/queue_server.h"

namespace qxspool {

/// The queue's names and where it is, and the operator flags that its server keeps: those are
/// written to the server as the window closes with OK. A queue that stands for one of an older
/// server shows its "SERVER\QUEUE" and has no flags.
class QIdentificationDlg : public IdentificationPage {
public:
    QIdentificationDlg(TWindowsObject* window, ResourceName name, NModelDSDetails& model,
                       std::optional<std::string> reference);

    bool CanClose() override;

protected:
    void SetupWindow() override;

private:
    void ReadFlags();
    void FlagClicked();

    std::optional<std::string> reference;
    QueueOnServer queue;
    std::uint32_t status = 0;
    bool flagsRead = false;
    bool flagsChanged = false;
};

/// The print servers that may serve the queue, and the printers that do.
class QConnectionDlg : public MpewDialog {
public:
    QConnectionDlg(TWindowsObject* window, NModelDSDetails& model);

    bool CanClose() override { return true; }

protected:
    void SetupWindow() override;

private:
    NModelDSDetails& model;
    NListBox servers;
    NListBox printers;
};

}  // namespace qxspool
