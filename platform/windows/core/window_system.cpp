// The window system's life, and the window classes.

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <system_error>
#include <thread>

#include <QApplication>
#include <QDBusConnection>
#include <QFontDatabase>

#include "platform/system/text.h"
#include "platform/windows/controls/control.h"
#include "platform/windows/core/end_request.h"
#include "platform/windows/core/event_filter.h"
#include "platform/windows/core/input_queue.h"
#include "platform/windows/core/message_queue.h"
#include "platform/windows/core/plain_window.h"
#include "platform/windows/core/pointer.h"
#include "platform/windows/core/session_bus.h"
#include "platform/windows/core/style.h"
#include "platform/windows/drawing/qt_drawing.h"
#include "platform/windows/input.h"

namespace windows {
namespace {

struct ClassEntry {
    WindowClass windowClass;
    WindowFactory factory;
    bool isStandard = false;
};

/// By folded name. A function, since the standard classes enter while the library is loaded.
std::map<std::string, ClassEntry>& Classes() {
    static std::map<std::string, ClassEntry> classes;
    return classes;
}

const ClassEntry* FindClass(std::string_view name) {
    const auto found = Classes().find(FoldCase(name));
    return found == Classes().end() ? nullptr : &found->second;
}

std::unique_ptr<Window> MakePlainWindow() {
    return std::make_unique<PlainWindow>();
}

/// The toolkit's font database is made for use from any thread, and locks itself while it is
/// read: a text measured meanwhile on the program's own thread waits for it.
std::thread fontReader;
/// The toolkit keeps the first connection to the session bus, made or failed, for every later
/// one, and a second asker waits for the first: its accessibility bridge, which asks as the first
/// text is given to a control, then finds it made. Where there is no bus, the bus library starts a
/// program that would start one, and waits for it to answer or fail; where that program is not
/// installed either, the toolkit is not let connect. A bus that is there but silent is asked
/// first, for the toolkit would wait for it for ever.
std::thread busConnector;
/// Set by the bus connector when the bus took the connection and kept silent, or there is none to
/// be had; read once it ends.
bool busSilent = false;
/// A bus asked on the user's desktop answers within milliseconds, also when the machine is busy.
constexpr std::chrono::seconds kBusPatience{2};

int noDisplayStatus = 1;
QtMessageHandler toolkitHandler = nullptr;
bool running = false;

/// Set when the toolkit's X11 platform has said that it cannot connect to the display.
bool displayUnreachable = false;

/// The toolkit ends the program with a core dump when it cannot start its platform, and says that
/// reinstalling might help, also when it was only the display that could not be opened.
void TellDisplayFailed(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type != QtFatalMsg) {
        if (context.category && std::string_view(context.category) == "qt.qpa.xcb" &&
            message.startsWith(u"could not connect to display")) {
            displayUnreachable = true;
        }
        if (toolkitHandler) toolkitHandler(type, context, message);
        return;
    }
    if (displayUnreachable) {
        std::fprintf(stderr, "The display %s cannot be opened.\n",
                     qPrintable(qEnvironmentVariable("DISPLAY")));
    } else {
        std::fprintf(stderr, "%s\n", qPrintable(message));
    }
    // What waits in the program's output streams is still written, as at the display's end.
    std::fflush(nullptr);
    std::_Exit(noDisplayStatus);
}

/// The toolkit ends the program with exit() when its display goes away, and the windows that are
/// left would be destroyed after the toolkit that they belong to. What waits in the program's
/// output streams is still written.
void EndWithoutWindows() {
    if (!running) return;
    std::fflush(nullptr);
    std::_Exit(1);
}

}  // namespace

void RegisterStandardClass(const char* name, WindowFactory factory) {
    const bool isField = std::string_view(name) == kListBoxClass;
    const WindowClass windowClass{.name = name,
                                  .style = CS_DBLCLKS,
                                  .background = isField ? COLOR_WINDOW : COLOR_BTNFACE,
                                  .base = name};
    Classes()[FoldCase(name)] = {windowClass, factory, true};
}

}  // namespace windows

using namespace windows;

struct WindowSystem::Toolkit {
    Toolkit(int& argc, char** argv) : application(argc, argv) {}

    QApplication application;
    EventFilter filter;
    EndRequest endRequest;
};

WindowSystem::WindowSystem(int& argc, char** argv, int noDisplayStatus) {
    windows::noDisplayStatus = noDisplayStatus;
    toolkitHandler = qInstallMessageHandler(TellDisplayFailed);
    toolkit = std::make_unique<Toolkit>(argc, argv);
    qInstallMessageHandler(toolkitHandler);
    static const bool ended = std::atexit(EndWithoutWindows) == 0;
    running = ended;
    QApplication::setQuitOnLastWindowClosed(false);
    QApplication::setStyle(new Style);
    KeepGreyedTextVisible();
    toolkit->application.installEventFilter(&toolkit->filter);
    InstallAccessibleControls();
}

WindowSystem::~WindowSystem() {
    running = false;
    DesktopRead();
    for (const HWND window : Window::All()) DestroyWindow(window);
    DeleteDestroyedWindows();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    DestroyCaret();
    ResetPointer();
    ResetInputQueue();
    ResetMessageQueue();
    std::erase_if(Classes(), [](const auto& entry) { return !entry.second.isStandard; });
}

bool WindowSystem::HasDisplay() {
    for (const char* variable : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"}) {
        const char* value = std::getenv(variable);
        if (value && *value) return true;
    }
    return false;
}

namespace {

/// False where the system gives no more threads, and the work is then not begun.
bool Begin(std::thread& thread, std::function<void()> work) {
    try {
        thread = std::thread(std::move(work));
        return true;
    } catch (const std::system_error&) {
        return false;
    }
}

}  // namespace

void WindowSystem::ReadDesktopAhead() {
    DesktopRead();
    // Without a thread of their own, the fonts are read as the first window needs them.
    Begin(fontReader, [] { QFontDatabase::families(); });
    // The only platform of the toolkit's whose integration brings the accessibility bridge.
    if (QGuiApplication::platformName() == u"xcb") {
        const bool asking = Begin(busConnector, [] {
            busSilent = !SessionBusAnswers(kBusPatience);
            if (busSilent) {
                ReadyToLeaveSessionBusOut();
            } else {
                QDBusConnection::sessionBus();
            }
        });
        // The toolkit would ask the bus on the program's own thread, and might wait for it there
        // for ever: it is left out, as where there is none.
        if (!asking) busSilent = true;
    }
}

void WindowSystem::DesktopRead() {
    for (std::thread* thread : {&fontReader, &busConnector}) {
        if (thread->joinable()) thread->join();
    }
    if (std::exchange(busSilent, false)) LeaveSessionBusOut();
}

std::vector<std::string> WindowSystem::Arguments() const {
    std::vector<std::string> arguments;
    for (const QString& each : QApplication::arguments().mid(1)) arguments.push_back(FromQt(each));
    return arguments;
}

bool RegisterClass(WindowClass windowClass) {
    WindowFactory factory = MakePlainWindow;
    if (!windowClass.base.empty()) {
        const ClassEntry* base = FindClass(windowClass.base);
        if (!base || !base->isStandard) return false;
        factory = base->factory;
        windowClass.base = base->windowClass.name;
        windowClass.style |= base->windowClass.style;
    }
    std::string key = FoldCase(windowClass.name);
    return Classes()
        .try_emplace(std::move(key), ClassEntry{std::move(windowClass), factory})
        .second;
}

bool UnregisterClass(std::string_view name) {
    const ClassEntry* entry = FindClass(name);
    return entry && !entry->isStandard && Classes().erase(FoldCase(name)) > 0;
}

bool IsClassRegistered(std::string_view name) {
    return FindClass(name) != nullptr;
}

HWND CreateWindow(const WindowParams& params) {
    const ClassEntry* entry = FindClass(params.className);
    if (!entry || !qApp) return 0;
    return Window::Create(entry->factory(), entry->windowClass, params);
}
