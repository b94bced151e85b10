#include "print/common/print_layout_page.h"

#include <algorithm>

#include "client/common/server_constants.h"
#include "client/qxcalls/bindery.h"
#include "client/qxcalls/connections.h"
#include "client/qxcalls/queues.h"
#include "client/qxnet/names.h"
#include "client/qxnet/objects.h"
#include "client/qxnet/servers.h"
#include "client/qxpsrv/print_config.h"
#include "dircore/names.h"
#include "dirhelpers/full_name.h"
#include "dirhelpers/same_object.h"
#include "framework/messages.h"
#include "pagectl/fields/unreadable_note.h"
#include "platform/system/format.h"
#include "platform/system/text.h"
#include "platform/windows/input.h"
#include "resources/framework/console.h"
#include "resources/print_common/print_layout.h"
#include "resources/shared_strings.h"

namespace print_pages {
namespace {

using namespace print_layout;
using Icons = NListBoxMultiIconText::Icons;

constexpr auto kConfigMode = PrintConfigMode::kDirectoryObject;
constexpr std::uint16_t kAttachTimeout = 5;
constexpr char kCorruptMarker[] = "BAD!$#@QUEUE!*@&#^$%BAD";

/// Its pictures, side by side, before its text.
class NMultiIconTextItem : public NIconTextItem {
public:
    NMultiIconTextItem(std::string_view display, const Icons& icons, LPARAM data)
        : NIconTextItem("", display, icons[0], data), icons(icons) {}

    Size PictureSize() const override {
        Size size;
        for (const Bitmap& icon : icons) {
            if (icon.Extent().width == 0) break;
            size.width += icon.Extent().width;
            size.height = std::max(size.height, icon.Extent().height);
        }
        return size;
    }
    void DrawPicture(DeviceContext& dc, const Rect& area, bool enabled) const override {
        int left = area.left;
        for (const Bitmap& icon : icons) {
            const Size size = icon.Extent();
            if (size.width == 0) break;
            dc.DrawBitmap({left, area.top + (area.Height() - size.height) / 2}, icon, enabled);
            left += size.width;
        }
    }

private:
    Icons icons;
};

/// The values of several attributes of each of the objects, read together: none for one that
/// cannot be read.
std::vector<ObjectValues> Values(std::span<const std::string> objects,
                                 std::initializer_list<std::string_view> attributes) {
    std::vector<ObjectValues> read;
    ReadAttributeValues(NModelDS::context, objects,
                        std::span(attributes.begin(), attributes.size()), read);
    return read;
}

const std::vector<DsValue>& Of(const AttributeValues& values, std::string_view attribute) {
    static const std::vector<DsValue> kNone;
    const auto found = values.find(attribute);
    return found == values.end() ? kNone : found->second;
}

std::string FirstText(const std::vector<DsValue>& values) {
    const auto* text = values.empty() ? nullptr : std::get_if<std::string>(&values.front());
    return text ? *text : std::string();
}

std::string StateText(std::uint32_t status) {
    switch (status) {
    case kPrintServerGoingDown: return ResourceString(str::kGoingDownAfterJobs);
    case kPrintServerDown: return ResourceString(str::kLayoutDown);
    case kPrintServerInitializing: return ResourceString(str::kLayoutInitializing);
    default: return ResourceString(str::kLayoutUnknown);
    }
}

std::uint16_t Word(std::string_view bytes, std::size_t at) {
    if (at + 2 > bytes.size()) return 0;
    return std::uint16_t(std::uint8_t(bytes[at]) | std::uint8_t(bytes[at + 1]) << 8);
}

/// The NUL-ended text of the field at `at`.
std::string TextAt(std::string_view bytes, std::size_t at) {
    const std::string_view rest = bytes.substr(std::min(at, bytes.size()));
    return std::string(rest.substr(0, rest.find('\0')));
}

/// How a printer on a port of the print server's computer is driven.
std::string PortText(std::string_view configuration, bool parallel) {
    constexpr std::size_t kPort = 48, kLoad = 50, kUseInterrupts = 52, kInterrupt = 54;
    constexpr std::uint16_t kAutoLoad = 1;
    const int port = Word(configuration, kPort) + 1;
    const bool autoLoad = Word(configuration, kLoad) == kAutoLoad;
    const int interrupt = Word(configuration, kInterrupt);
    switch (Word(configuration, kUseInterrupts)) {
    case 0: {
        const int text = parallel ? (autoLoad ? str::kAutoPolledLpt : str::kManualPolledLpt)
                                  : (autoLoad ? str::kAutoPolledCom : str::kManualPolledCom);
        return ResourceString(text, port);
    }
    case 1: {
        const int text = parallel ? (autoLoad ? str::kAutoIrqLpt : str::kManualIrqLpt)
                                  : (autoLoad ? str::kAutoIrqCom : str::kManualIrqCom);
        return ResourceString(text, interrupt, port);
    }
    default: return ResourceString(str::kPrinterTypeUnknown);
    }
}

}  // namespace

std::string PrinterTypeText(std::string_view configuration) {
    enum : std::uint16_t {
        kOther = 0,
        kParallel = 1,
        kSerial = 2,
        kZuz = 3,
        kAppleTalk = 4,
        kUnix = 5,
        kAio = 6,
        kElsewhere = 0xFFFF,
    };
    constexpr std::size_t kAppleName = 48, kAppleType = 82, kUnixPrinter = 304, kAioLoad = 50;
    switch (Word(configuration, 0)) {
    case kOther: return ResourceString(str::kPrinterTypeOther);
    case kParallel: return PortText(configuration, true);
    case kSerial: return PortText(configuration, false);
    case kZuz: return ResourceString(str::kPrinterTypeZuz);
    case kAppleTalk:
        return ResourceString(str::kPrinterTypeAppleTalk, TextAt(configuration, kAppleName),
                              TextAt(configuration, kAppleType));
    case kUnix: {
        const std::string name = TextAt(configuration, kUnixPrinter);
        return name.empty() ? std::string() : ResourceString(str::kPrinterTypeUnix, name);
    }
    case kAio:
        return ResourceString(Word(configuration, kAioLoad) ? str::kAutoLoadAio
                                                            : str::kManualLoadAio);
    case kElsewhere: return ResourceString(str::kPrinterElsewhere);
    default: return ResourceString(str::kPrinterTypeUnknown);
    }
}

namespace {

/// The fields of its configuration that the printer's peek shows.
void Configure(LayoutPrinter& printer, const std::vector<DsValue>& configuration) {
    const auto* bytes =
        configuration.empty() ? nullptr : std::get_if<Octet_String_T>(&configuration.front());
    if (!bytes) {
        printer.typeText = ResourceString(str::kPrinterTypeUnknown);
        return;
    }
    printer.configured = true;
    printer.typeText = PrinterTypeText(bytes->bytes);
    printer.startingForm = Word(bytes->bytes, 2);
    printer.bufferSize = Word(bytes->bytes, 4);
    printer.serviceMode = Word(bytes->bytes, 6);
    printer.bannerType = Word(bytes->bytes, 10);
}

/// The file server that listens at the print server's address, as the bindery of the server the
/// directory is asked on knows them; "Not currently running." when there is none.
std::string ServerAt(ContextHandle context, const std::string& printServer) {
    constexpr std::size_t kNetworkAndNode = 10;
    constexpr std::string_view kAddressProperty = "NET_ADDRESS";
    const std::string none = ResourceString(str::kNotCurrentlyRunning);
    Net_Address_T address;
    if (QXPSCfgGetFirstPrintServerAttr(kConfigMode, context, printServer,
                                       PrintServerAttribute::kNetworkAddress,
                                       address) != kSuccess ||
        address.bytes.size() < kNetworkAndNode) {
        return none;
    }
    ConnectionHandle connection = kNoConnection;
    if (QXDSGetMonitoredConnection(connection) != kSuccess) {
        ShowMessage(str::kNoMonitoredConnection, MB_OK | MB_ICONEXCLAMATION, str::kErrorCaption);
        return none;
    }
    const std::string_view wanted = std::string_view(address.bytes).substr(0, kNetworkAndNode);
    ObjectId sequence = kScanStart;
    BinderyObject found;
    PropertySegment value{};
    while (QXScanObject(connection, "*", BinderyType::kFileServer, sequence, &found) == kSuccess &&
           QXReadPropertyValue(connection, found.name, BinderyType::kFileServer, kAddressProperty,
                               1, value) == kSuccess) {
        const auto* bytes = reinterpret_cast<const char*>(value.data());
        if (std::string_view(bytes, kNetworkAndNode) == wanted) return found.name;
    }
    return none;
}

std::unique_ptr<LayoutQueue> NewQueue(const std::string& name, std::uint16_t priority) {
    auto queue = std::make_unique<LayoutQueue>();
    queue->name = name;
    queue->priority = priority;
    return queue;
}

}  // namespace

void LayoutQueue::Describe() {
    if (described) return;
    described = true;
    // A queue of its own has a host server; one that stands for an older server's has its
    // "SERVER\QUEUE" instead. Both of its own are read at once.
    AttributeValues read;
    const std::string_view own[] = {"Host Server", "Volume"};
    const bool readable = ReadAttributeValues(NModelDS::context, name, own, read) == kSuccess;
    const std::string host = FirstText(Of(read, "Host Server"));
    // One that may not be read is no reference for that: it is no corrupt one either.
    if (readable && host.empty()) {
        std::string reference;
        QXPSCfgGetFirstPrintQueueAttr(kConfigMode, NModelDS::context, name,
                                      PrintQueueAttribute::kServerAndQueue, reference);
        const std::size_t slash = reference.find('\\');
        if (slash == std::string::npos) {
            corrupt = true;
            binderyQueue = kCorruptMarker;
            binderyServer = " ";
        } else {
            binderyServer = reference.substr(0, slash);
            binderyQueue = reference.substr(slash + 1);
        }
    }
    if (IsReference()) {
        volume = binderyServer + "\\" + binderyQueue;
        return;
    }
    volume = FirstText(Of(read, "Volume"));
    if (volume.empty()) volume = ResourceString(str::kUnknown);
    hostServer = DSRemoveNameFromFullName(host).value;
}

void LayoutQueue::Locate() {
    if (located) return;
    located = true;
    Describe();
    if (IsReference()) {
        if (!corrupt && QXGetConnectionHandle(binderyServer, connection) == kSuccess) {
            QXGetObjectID(connection, binderyQueue, BinderyType::kQueue, id);
        }
        return;
    }
    if (QXGetConnectionHandle(hostServer, connection) != kSuccess ||
        QXDSMapNameToID(NModelDS::context, connection, name, id) != kSuccess) {
        id = 0;
    }
}

LayoutPrintServer::~LayoutPrintServer() {
    if (connection != kNoPrintServer) QXPSComDetachFromPrintServer(connection);
}

bool LayoutPrintServer::GetStatus(ContextHandle context, std::string* text) {
    std::string scratch;
    up = ReadStatus(context, text ? *text : scratch);
    return up;
}

bool LayoutPrintServer::ReadStatus(ContextHandle context, std::string& shown) {
    std::uint32_t status = 0;
    if (QXPSCfgGetFirstPrintServerAttr(kConfigMode, context, name, PrintServerAttribute::kStatus,
                                       status) != kSuccess) {
        shown = ResourceString(str::kLayoutUnknown);
        return false;
    }
    if (status != kPrintServerRunning) {
        // An attachment does not outlive the print server's running.
        if (connection != kNoPrintServer) QXPSComDetachFromPrintServer(connection);
        connection = kNoPrintServer;
        shown = StateText(status);
        return status == kPrintServerGoingDown || status == kPrintServerInitializing;
    }
    if (connection != kNoPrintServer) {
        shown = ResourceString(str::kRunningOnServer);
        return true;
    }
    std::uint8_t level = 0;
    if (QXPSComAttachToPrintServer(kConfigMode, context, kAttachTimeout, name, connection) !=
        kSuccess) {
        connection = kNoPrintServer;
        return false;
    }
    if (QXPSComLoginToPrintServer(kConfigMode, context, connection, level) != kSuccess) {
        QXPSComDetachFromPrintServer(connection);
        connection = kNoPrintServer;
        return false;
    }
    shown = ResourceString(str::kRunningOnServer);
    return true;
}

void LayoutPrintServer::Describe(ContextHandle context) {
    if (!described) {
        described = true;
        std::string text;
        QXPSCfgGetFirstPrintServerAttr(kConfigMode, context, name,
                                       PrintServerAttribute::kHostServer, text);
        host = DSRemoveNameFromFullName(text).value;
        serverText = ServerAt(context, name);
        QXPSCfgGetFirstPrintServerAttr(kConfigMode, context, name,
                                       PrintServerAttribute::kAdvertisingName, sapName);
    }
    // Its version and log are asked again at each peek until it has once been reached.
    if (reached) return;
    PrintServerConnection attached = connection;
    const bool attachedHere = attached == kNoPrintServer &&
                              QXPSComAttachToPrintServer(kConfigMode, context, kAttachTimeout, name,
                                                         attached) == kSuccess;
    // One that cannot be reached tells neither its version nor where it keeps its log.
    if (attached == kNoPrintServer) {
        version = ResourceString(str::kLayoutUnknown);
        directory = version;
        return;
    }
    reached = true;
    PrintServerInfoRecord info;
    version = QXPSComGetPrintServerInfo(attached, info) == kSuccess
                  ? Format("%d.%d", info.majorVersion, info.minorVersion)
                  : ResourceString(str::kLayoutUnknown);
    if (attachedHere) QXPSComDetachFromPrintServer(attached);
    // Without a host server it has no directory to tell.
    directory.clear();
    if (host.empty()) return;
    ConnectionHandle hostConnection = kNoConnection;
    ObjectId id = 0;
    directory = QXGetConnectionHandle(host, hostConnection) == kSuccess &&
                        QXDSMapNameToID(context, hostConnection, name, id) == kSuccess
                    ? Format("%s/SYS:SYSTEM\\%08X", host, QXLongSwap(id))
                    : ResourceString(str::kUnknown);
}

bool LayoutPrinter::GetStatus(std::string* text) const {
    const auto say = [&](int id) {
        if (text) *text = ResourceString(id);
    };
    if (server->connection == kNoPrintServer) {
        say(str::kUnknown);
        return false;
    }
    PrinterStatusReply reply;
    if (QXPSComGetPrinterStatus(server->connection, number, reply) != kSuccess) {
        say(str::kLayoutUnknown);
        return false;
    }
    struct Meaning {
        int text;
        bool healthy;
    };
    const auto meaning = [&]() -> Meaning {
        switch (reply.status) {
        case kPrinterWaitingForJob: return {str::kPrinterWaitingForJob, true};
        case kPrinterWaitingForForm: return {str::kPrinterWaitingForForm, false};
        case kPrinterPrinting: return {str::kPrinterPrinting, true};
        case kPrinterPaused: return {str::kPrinterPaused, false};
        case kPrinterStopped: return {str::kPrinterStopped, false};
        case kPrinterMarkEject: return {str::kPrinterMarkEject, true};
        case kPrinterNotConnected: return {str::kPrinterNotConnected, false};
        default: return {str::kUnknown, false};
        }
    }();
    say(meaning.text);
    if (reply.trouble == 1 || reply.trouble == 2) {
        if (text)
            *text +=
                ResourceString(reply.trouble == 1 ? str::kPrinterOffline : str::kPrinterOutOfPaper);
        return false;
    }
    return meaning.healthy;
}

void LayoutPrinter::ForgetServicedQueues() {
    std::erase_if(queues,
                  [](const auto& queue) { return queue->state == LayoutQueue::kServicedOnly; });
    for (const auto& queue : queues) queue->state = LayoutQueue::kAssigned;
}

void LayoutPrinter::GetCurrentQueues(ContextHandle context) {
    ForgetServicedQueues();
    std::uint16_t sequence = 0;
    std::string name;
    std::uint16_t priority = 0;
    while (QXPSComGetQueuesServiced(server->connection, number, sequence, name, priority) ==
           kSuccess) {
        const std::string queueName = name.starts_with('.') ? name.substr(1) : name;
        const auto found = std::ranges::find_if(queues, [&](const auto& queue) {
            return DSObjCmp(context, queue->name, queueName) == kSuccess;
        });
        if (found != queues.end()) {
            (*found)->state = LayoutQueue::kServiced;
            continue;
        }
        auto added = NewQueue(queueName, priority);
        added->state = LayoutQueue::kServicedOnly;
        queues.push_back(std::move(added));
    }
}

NListBoxMultiIconText::NListBoxMultiIconText(TWindowsObject* parent, int id,
                                             std::function<void()> peek, Fold fold)
    : NListBoxIconText(parent, id), peek(std::move(peek)), fold(std::move(fold)) {
    OnMessage(WM_KEYDOWN, [this](TMessage& message) {
        if (message.wParam == VK_RIGHT || message.wParam == VK_LEFT) {
            return this->fold(message.wParam == VK_RIGHT, true);
        }
        DefWndProc(message);
    });
    OnMessage(WM_CHAR, [this](TMessage& message) {
        const bool open = message.wParam == '+';
        if (open || message.wParam == '-') return this->fold(open, false);
        DefWndProc(message);
    });
    OnMessage(WM_RBUTTONDOWN, [this](TMessage& message) {
        // The row under the pointer is selected first, as a left click would.
        message.message = WM_LBUTTONDOWN;
        DefWndProc(message);
        message.message = WM_LBUTTONUP;
        DefWndProc(message);
        this->peek();
    });
}

int NListBoxMultiIconText::AddString(std::string_view display, const Icons& icons, LPARAM data) {
    if (display.empty()) return -1;
    return NOwnerDrawListBox::AddString(std::make_unique<NMultiIconTextItem>(display, icons, data));
}

PsLayoutDlg::PsLayoutDlg(TWindowsObject* window, NModelDSDetails& model, Mode mode)
    : MpewDialog(window, kTemplate),
      model(model),
      mode(mode),
      tree(
          this, kTree, [this] { OpenPeek(); },
          [this](bool open, bool orMove) {
              if (orMove) return FoldOrMove(open);
              FoldSelected(open);
          }) {
    OnCommand(kUpdate, &PsLayoutDlg::UpdateWindow);
    OnCommand(kStatusButton, &PsLayoutDlg::OpenPeek);
    OnChild(kTree, LBN_DBLCLK, &PsLayoutDlg::ToggleSelected);
    OnChild(kTree, LBN_SELCHANGE, [this] { EnableItem(kStatusButton, tree.GetSelIndex() >= 0); });
}

PsLayoutDlg::~PsLayoutDlg() = default;

void PsLayoutDlg::SetupWindow() {
    settingUp = true;
    MpewDialog::SetupWindow();
    EnableItem(kStatusButton, false);
    // A print server alone would look as though it served no printer.
    ShowUnreadable(*this, kUnreadable,
                   mode == Mode::kPrintServer && !model.List("Printer").CanRead());
    context = NModelDS::context;
    // A print server is known by its full name, which must name a container too.
    usable = mode == Mode::kContainer || ParentName(model.ObjectName()) != "[Root]";
    if (!usable) {
        ShowMessage(str::kInvalidPrintHostName, MB_OK | MB_ICONEXCLAMATION, str::kErrorCaption);
    } else {
        BuildThatList();
        UpdateWindow();
    }
    settingUp = false;
}

void PsLayoutDlg::BuildThatList() {
    std::vector<std::string> names;
    if (mode == Mode::kPrintServer) {
        names.push_back(model.ObjectName());
    } else if (QXPSCfgGetPrintServers(kConfigMode, context, model.ObjectName(), names) !=
               kSuccess) {
        return;
    }
    for (const std::string& name : names) {
        auto server = std::make_unique<LayoutPrintServer>();
        server->name = name;
        server->GetStatus(context, nullptr);
        servers.push_back(std::move(server));
    }
    const WaitCursor wait;
    // The printers of every print server are read at once, and then their queues and their
    // configurations at once: a layout has many of each.
    std::vector<std::string> printerNames;
    const std::vector<ObjectValues> printersOf = Values(names, {"Printer"});
    for (std::size_t i = 0; i < servers.size(); ++i) {
        for (const DsValue& value : Of(printersOf[i].values, "Printer")) {
            const auto& named = std::get<Typed_Name_T>(value);
            auto printer = std::make_unique<LayoutPrinter>();
            printer->name = named.objectName;
            printer->number = std::uint8_t(named.level);
            printer->server = servers[i].get();
            printerNames.push_back(named.objectName);
            servers[i]->printers.push_back(std::move(printer));
        }
    }
    const std::vector<ObjectValues> printersRead =
        Values(printerNames, {"Queue", "Printer Configuration"});
    std::size_t next = 0;
    for (const auto& server : servers) {
        for (const auto& printer : server->printers) {
            const AttributeValues& read = printersRead[next++].values;
            for (const DsValue& queue : Of(read, "Queue")) {
                const auto& assigned = std::get<Typed_Name_T>(queue);
                printer->queues.push_back(
                    NewQueue(assigned.objectName, std::uint16_t(assigned.level)));
            }
            Configure(*printer, Of(read, "Printer Configuration"));
        }
    }
}

ServerResult ReadJobNumbers(const JobListReader& read, std::vector<std::uint32_t>& numbers) {
    numbers.clear();
    for (std::uint32_t start = 1;;) {
        QueueJobList list;
        if (const ServerResult result = read(start, list); result != kSuccess) return result;
        const auto count = std::min<std::uint32_t>(list.count, kJobsPerReply);
        if (count == 0) return kSuccess;
        numbers.insert(numbers.end(), list.jobs.begin(), list.jobs.begin() + count);
        start += count;
        if (start > list.total) return kSuccess;
    }
}

void PsLayoutDlg::BuildJobList(LayoutQueue& queue) {
    queue.jobs.clear();
    queue.Locate();
    std::vector<std::uint32_t> numbers;
    const ServerResult result = ReadJobNumbers(
        [&](std::uint32_t start, QueueJobList& list) {
            return QXGetQueueJobList2(queue.connection, queue.id, start, list);
        },
        numbers);
    if (result != kSuccess) {
        ShowMessage(IsResult(result, kErrNoQueueRights) ? str::kNoRightToReadJobList
                                                        : str::kCannotReadJobList,
                    MB_OK | MB_ICONEXCLAMATION, str::kErrorCaption);
        queue.collapsed = true;
        return;
    }
    for (const std::uint32_t number : numbers) {
        QXQueueJobStruct entry;
        if (QXReadQueueJobEntry2(queue.connection, queue.id, number, entry) != kSuccess) continue;
        LayoutJob job;
        job.text = FieldText(entry.client.bannerName);
        if (job.text.empty()) job.text = FieldText(entry.description);
        queue.jobs.push_back(std::move(job));
    }
}

void PsLayoutDlg::UpdateWindow() {
    const WaitCursor wait;
    if (!settingUp) EnableItem(kStatusButton);
    if (servers.empty()) return;
    // The row that was chosen stays chosen where its node is still shown, and so does the view.
    // Kept as a number: a job's node is made anew below.
    const auto chosen = reinterpret_cast<LPARAM>(SelectedNode());
    const int top = tree.GetTopIndex();
    tree.ClearList();
    const auto picture = [](const char* name) { return LoadBitmap(ConsoleResources(), name); };
    const Bitmap blank = picture(kBlank);
    const auto add = [&](std::string_view text, Icons icons, LayoutNode& node) {
        tree.AddString(text, icons, reinterpret_cast<LPARAM>(&node));
    };
    for (const auto& server : servers) {
        // As the page is set up, each print server's status was read as its node was made.
        const bool up = settingUp ? server->up : server->GetStatus(context, nullptr);
        Icons serverIcons{up ? blank : picture(kRedPrintServer), picture(kPrintServer)};
        bool serverMarked = !up;
        const auto markServer = [&](const char* name) {
            if (serverMarked) return;
            serverIcons[0] = picture(name);
            serverMarked = true;
        };
        if (!server->collapsed) add(server->name, serverIcons, *server);
        const std::size_t printerCount = server->printers.size();
        for (std::size_t j = 0; j < printerCount; ++j) {
            LayoutPrinter& printer = *server->printers[j];
            const bool lastPrinter = j + 1 == printerCount;
            Icons printerIcons{blank, picture(lastPrinter ? kCorner : kTee), picture(kPrinter)};
            bool printerMarked = false;
            if (up && !printer.GetStatus(nullptr)) {
                if (!server->collapsed) {
                    printerIcons[0] = picture(kRedPrinter);
                    printerMarked = true;
                } else {
                    markServer(kRedPrinter);
                }
            }
            const bool showChildren = !server->collapsed && !printer.collapsed;
            if (showChildren) add(printer.name, printerIcons, printer);
            // A print server that does not answer serves nothing that can be seen.
            if (up && server->connection != kNoPrintServer) {
                printer.GetCurrentQueues(context);
            } else {
                printer.ForgetServicedQueues();
            }
            const std::size_t queueCount = printer.queues.size();
            for (std::size_t k = 0; k < queueCount; ++k) {
                LayoutQueue& queue = *printer.queues[k];
                const bool lastQueue = k + 1 == queueCount;
                const bool dotted = queue.state == LayoutQueue::kServicedOnly;
                Icons queueIcons{blank, lastPrinter ? blank : picture(kLine),
                                 picture(dotted ? (lastQueue ? kDottedCorner : kDottedTee)
                                                : (lastQueue ? kCorner : kTee)),
                                 picture(kQueue)};
                if (queue.state == LayoutQueue::kAssigned) {
                    if (showChildren && up) {
                        queueIcons[0] = picture(kRedQueue);
                    } else if (!server->collapsed && printer.collapsed && up && !printerMarked) {
                        printerIcons[0] = picture(kRedQueue);
                        printerMarked = true;
                    } else if (server->collapsed) {
                        markServer(kRedQueue);
                    }
                }
                if (!showChildren) continue;
                add(queue.name, queueIcons, queue);
                if (queue.collapsed) continue;
                BuildJobList(queue);
                for (std::size_t n = 0; n < queue.jobs.size(); ++n) {
                    const bool lastJob = n + 1 == queue.jobs.size();
                    add(queue.jobs[n].text,
                        {blank, lastPrinter ? blank : picture(kLine),
                         lastQueue ? blank : picture(kLine), picture(lastJob ? kCorner : kTee),
                         picture(kJob)},
                        queue.jobs[n]);
                }
            }
            if (!server->collapsed && printer.collapsed) add(printer.name, printerIcons, printer);
        }
        if (server->collapsed) add(server->name, serverIcons, *server);
    }
    tree.SetTopIndex(std::max(top, 0));
    for (int row = 0; chosen && row < tree.GetCount(); ++row) {
        if (tree.GetItemData(row) == chosen) tree.SetSelIndex(row);
    }
}

LayoutNode* PsLayoutDlg::SelectedNode() const {
    const int row = tree.GetSelIndex();
    return row < 0 ? nullptr : reinterpret_cast<LayoutNode*>(tree.GetItemData(row));
}

void PsLayoutDlg::ToggleSelected() {
    const LayoutNode* const node = SelectedNode();
    if (node) FoldSelected(node->collapsed);
}

bool PsLayoutDlg::FoldSelected(bool open) {
    LayoutNode* const node = SelectedNode();
    if (!node || node->kind == LayoutKind::kJob || node->collapsed != open) return false;
    node->collapsed = !open;
    UpdateWindow();
    return true;
}

void PsLayoutDlg::FoldOrMove(bool open) {
    const int row = tree.GetSelIndex();
    if (row < 0 || FoldSelected(open)) return;
    // The rows stand in the tree's order, each kind a level deeper than the one before it.
    const auto kindAt = [this](int at) {
        return reinterpret_cast<const LayoutNode*>(tree.GetItemData(at))->kind;
    };
    const LayoutKind kind = kindAt(row);
    if (open) {
        if (row + 1 < tree.GetCount() && kindAt(row + 1) > kind) tree.SetSelIndex(row + 1);
        return;
    }
    for (int above = row - 1; above >= 0; --above) {
        if (kindAt(above) < kind) return tree.SetSelIndex(above);
    }
}

}  // namespace print_pages
