#pragma once

// The print layout of a container or of one print server: its print servers, their printers,
// each printer's queues and each queue's jobs, as an indented tree whose pictures turn red where
// something needs attention. It only looks; Update asks everything again.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "client/common/connection_handle.h"
#include "client/common/queue_job_record.h"
#include "client/common/results.h"
#include "client/qxpsrv/print_servers.h"
#include "controls/details/mpew_dialog.h"
#include "controls/lists/list_box_icon_text.h"
#include "schema/models/model_ds_details.h"

namespace print_pages {

enum class LayoutKind : std::uint8_t { kPrintServer = 4, kPrinter = 5, kQueue = 6, kJob = 7 };

/// What a row stands for; its item data points at one.
struct LayoutNode {
    explicit LayoutNode(LayoutKind kind) : kind(kind) {}
    LayoutKind kind;
    bool collapsed = false;
};

struct LayoutJob : LayoutNode {
    LayoutJob() : LayoutNode(LayoutKind::kJob) {}
    std::string text;
};

struct LayoutQueue : LayoutNode {
    LayoutQueue() : LayoutNode(LayoutKind::kQueue) { collapsed = true; }
    enum State : std::uint8_t { kAssigned = 1, kServiced = 2, kServicedOnly = 3 };

    std::string name;
    std::uint16_t priority = 1;
    State state = kAssigned;
    std::vector<LayoutJob> jobs;

    // What only its peek and its jobs need, known once Describe has run.
    std::string volume;
    /// Of a queue that stands for one of an older server.
    std::string binderyServer;
    std::string binderyQueue;
    bool corrupt = false;
    /// The file server that keeps it, for a queue of its own.
    std::string hostServer;
    ConnectionHandle connection = kNoConnection;
    ObjectId id = 0;

    bool IsReference() const { return !binderyQueue.empty() || corrupt; }
    /// Reads where it lies, the first time that its peek or its jobs ask: a layout shows many
    /// queues, and most of them are never looked into.
    void Describe();
    /// Finds its server's connection and its id there, the first time that its jobs are asked
    /// for.
    void Locate();

private:
    bool described = false;
    bool located = false;
};

struct LayoutPrintServer;

struct LayoutPrinter : LayoutNode {
    LayoutPrinter() : LayoutNode(LayoutKind::kPrinter) {}
    std::string name;
    std::uint8_t number = 0;
    std::string typeText;
    /// The fields of its configuration that a peek shows, when it has one.
    bool configured = false;
    std::uint16_t startingForm = 0;
    std::uint16_t bufferSize = 0;
    std::uint16_t serviceMode = 0;
    std::uint16_t bannerType = 0;
    std::vector<std::unique_ptr<LayoutQueue>> queues;
    LayoutPrintServer* server = nullptr;

    /// Whether all is well; the text says what it does.
    bool GetStatus(std::string* text) const;
    /// Queues that it serves now are marked, those that it no longer serves unless assigned go.
    void GetCurrentQueues(ContextHandle context);
    /// As assigned, and served by nobody.
    void ForgetServicedQueues();
};

struct LayoutPrintServer : LayoutNode {
    LayoutPrintServer() : LayoutNode(LayoutKind::kPrintServer) {}
    ~LayoutPrintServer();
    LayoutPrintServer(const LayoutPrintServer&) = delete;
    LayoutPrintServer& operator=(const LayoutPrintServer&) = delete;

    std::string name;
    PrintServerConnection connection = kNoPrintServer;
    /// As the last status read found it.
    bool up = false;
    std::vector<std::unique_ptr<LayoutPrinter>> printers;

    // What only its peek shows, known once Describe has run.
    std::string serverText;
    std::string sapName;
    std::string version;
    std::string directory;

    /// Whether it counts as up; may attach to it, or forget an attachment.
    bool GetStatus(ContextHandle context, std::string* text);
    /// Reads where it runs and what it advertises the first time that its peek asks, and its
    /// version and log directory the first time that the peek finds it reachable.
    void Describe(ContextHandle context);

private:
    bool ReadStatus(ContextHandle context, std::string& shown);

    /// The file server that hosts it, by its leaf's name.
    std::string host;
    bool described = false;
    bool reached = false;
};

using JobListReader = std::function<ServerResult(std::uint32_t start, QueueJobList& list)>;

/// The numbers of a queue's jobs, read reply by reply from the first place on. A reply that holds
/// none ends them, whatever total it gives.
ServerResult ReadJobNumbers(const JobListReader& read, std::vector<std::uint32_t>& numbers);

/// What a printer's configuration record says of its kind and its port.
std::string PrinterTypeText(std::string_view configuration);

/// The tree as one list: each row shows up to eight pictures side by side, then its text.
class NListBoxMultiIconText : public NListBoxIconText {
public:
    using Icons = std::array<Bitmap, 8>;
    /// Opens the selected row's node, or closes it; with `orMove`, a row that is already so is
    /// left for its first child or its parent.
    using Fold = std::function<void(bool open, bool orMove)>;

    /// A right click selects the row under the pointer and runs `peek`. As in a tree, "+" opens the
    /// selected row and "-" closes it; Right and Left do so too, and otherwise lead to the row's
    /// first child and to its parent.
    NListBoxMultiIconText(TWindowsObject* parent, int id, std::function<void()> peek, Fold fold);

    /// Adds nothing for an empty text, and answers -1.
    int AddString(std::string_view display, const Icons& icons, LPARAM data);

private:
    std::function<void()> peek;
    Fold fold;
};

class PsLayoutDlg : public MpewDialog {
public:
    enum class Mode { kPrintServer = 0, kContainer = 1 };

    PsLayoutDlg(TWindowsObject* window, NModelDSDetails& model, Mode mode);
    ~PsLayoutDlg() override;

    bool CanClose() override { return true; }

protected:
    void SetupWindow() override;

private:
    void BuildThatList();
    void UpdateWindow();
    void ToggleSelected();
    /// False when the selected row is already so, or is a job.
    bool FoldSelected(bool open);
    /// Opens or closes the selected row, or else goes to its first child or its parent.
    void FoldOrMove(bool open);
    /// The node of the selected row, or null.
    LayoutNode* SelectedNode() const;
    void OpenPeek();
    void BuildJobList(LayoutQueue& queue);

    NModelDSDetails& model;
    const Mode mode;
    NListBoxMultiIconText tree;
    ContextHandle context = 0;
    bool usable = false;
    bool settingUp = false;
    std::vector<std::unique_ptr<LayoutPrintServer>> servers;
};

}  // namespace print_pages
