// The small windows that show one row of the print layout: a print server, a printer or a queue.

#include "client/qxcalls/bindery.h"
#include "client/qxcalls/queues.h"
#include "framework/dialog.h"
#include "framework/messages.h"
#include "platform/system/format.h"
#include "print/common/print_layout_page.h"
#include "resources/framework/console.h"
#include "resources/print_common/print_layout.h"
#include "resources/shared_strings.h"

namespace print_pages {
namespace {

using namespace layout_peek;

class PrthostPeek : public NDialog {
public:
    PrthostPeek(TWindowsObject* parent, LayoutPrintServer& node)
        : NDialog(parent, kPrintServerTemplate), node(node) {
        BindHelp(help::kPrintServerPeek);
    }

protected:
    void SetupWindow() override {
        NDialog::SetupWindow();
        std::string status;
        node.GetStatus(NModelDS::context, &status);
        node.Describe(NModelDS::context);
        if (status == ResourceString(str::kRunningOnServer)) status += node.serverText;
        SetItemText(kVersion, node.version.empty() ? ResourceString(str::kUnknown) : node.version);
        SetItemText(kStatus, status);
        SetItemText(kDirectory, node.directory);
        SetItemText(kAdvertisingName, node.sapName);
        SetCaption(node.name);
    }

private:
    LayoutPrintServer& node;
};

class PrinterPeek : public NDialog {
public:
    PrinterPeek(TWindowsObject* parent, LayoutPrinter& node)
        : NDialog(parent, kPrinterTemplate), node(node) {
        BindHelp(help::kPrinterPeek);
    }

protected:
    void SetupWindow() override {
        NDialog::SetupWindow();
        std::string status;
        node.GetStatus(&status);
        SetItemText(kType, node.typeText);
        SetItemText(kStatus, status);
        if (node.configured) {
            SetItemText(kBufferSize, Format("%d", int(node.bufferSize)));
            SetItemText(kCurrentForm, Format("%d", int(node.startingForm)));
            SetItemText(kBannerType, ResourceString(node.bannerType ? str::kBannerPostscript
                                                                    : str::kBannerText));
            // As the printer's configuration stores it: 1 keeps forms together within each
            // queue, 3 across the queues.
            const int mode = node.serviceMode == 0   ? str::kChangeFormsAsNeeded
                             : node.serviceMode == 1 ? str::kMinimizeWithinQueues
                             : node.serviceMode == 3 ? str::kMinimizeAcrossQueues
                                                     : str::kMountedFormOnly;
            SetItemText(kServiceMode, ResourceString(mode));
        }
        SetCaption(node.name);
    }

private:
    LayoutPrinter& node;
};

class QueuePeek : public NDialog {
public:
    QueuePeek(TWindowsObject* parent, LayoutQueue& node)
        : NDialog(parent, kQueueTemplate), node(node) {
        BindHelp(help::kQueuePeek);
    }

protected:
    void SetupWindow() override {
        NDialog::SetupWindow();
        node.Locate();
        QueueJobList list;
        const ServerResult result = QXGetQueueJobList2(node.connection, node.id, 0, list);
        const std::string count = result == kSuccess ? Format("%u", list.total)
                                  : IsResult(result, kErrNoConnectionToServer)
                                      ? ResourceString(str::kNeedsServerConnection)
                                      : ResourceString(str::kUnknown);
        SetItemText(kJobCount, count);
        SetItemText(kId, node.id ? Format("%8X", QXLongSwap(node.id)) : count);
        if (node.IsReference())
            SetItemText(kVolumeLabel, ResourceString(str::kServerAndQueueLabel2));
        SetItemText(kVolume, node.volume);
        SetItemText(kPriority, Format("%d", int(node.priority)));
        const int state = node.state == LayoutQueue::kAssigned   ? str::kQueueNotServiced
                          : node.state == LayoutQueue::kServiced ? str::kQueueServiced
                                                                 : str::kQueueTemporarilyServiced;
        SetItemText(kStatus, ResourceString(state));
        SetCaption(node.name);
    }

private:
    LayoutQueue& node;
};

}  // namespace

void PsLayoutDlg::OpenPeek() {
    const int row = tree.GetSelIndex();
    if (row < 0) return;
    auto* const node = reinterpret_cast<LayoutNode*>(tree.GetItemData(row));
    if (!node) return;
    EnableItem(print_layout::kStatusButton, false);
    switch (node->kind) {
    case LayoutKind::kPrintServer:
        PrthostPeek(this, static_cast<LayoutPrintServer&>(*node)).Execute();
        break;
    case LayoutKind::kPrinter:
        PrinterPeek(this, static_cast<LayoutPrinter&>(*node)).Execute();
        break;
    case LayoutKind::kQueue: {
        auto& queue = static_cast<LayoutQueue&>(*node);
        queue.Describe();
        if (queue.corrupt) {
            ShowMessage(str::kCorruptQueue, MB_OK | MB_ICONEXCLAMATION, str::kErrorCaption);
            break;
        }
        QueuePeek(this, queue).Execute();
        break;
    }
    case LayoutKind::kJob: break;
    }
    EnableItem(print_layout::kStatusButton);
}

}  // namespace print_pages
