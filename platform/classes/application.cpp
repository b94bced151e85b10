/*
 * Runs the program's main window and message loop, and decides who sees each message first.
 * ProcessMessage offers it to the nearest window with keyboard navigation, then to the main
 * window's command keys, and only then translates and dispatches it. The application object
 * registers itself in a file-wide pointer, through which free functions reach it.
 */
#include "platform/classes/application.h"

#include "platform/classes/mdi_frame.h"
#include "platform/windows/mdi.h"

namespace {

TApplication* application = nullptr;

/// The nearest window around this one that navigates by keyboard.
HWND NavigatorOf(HWND window) {
    for (; window; window = GetParent(window)) {
        const TWindowsObject* object = TWindowsObject::FromHandle(window);
        if (object && object->HasKBHandler()) return window;
        // Tested after the handler, so a top-level window is still tried itself, but the search
        // does not go on to its owner, which GetParent would return for a popup.
        if (!(GetWindowStyle(window) & WS_CHILD)) break;
    }
    return 0;
}

}  // namespace

TApplication::TApplication(std::string name, HINSTANCE instance, ShowCommand showCommand,
                           std::vector<std::string> arguments)
    : TModule(std::move(name), instance),
      showCommand(showCommand),
      arguments(std::move(arguments)) {
    application = this;
}

TApplication::~TApplication() {
    // Destroyed while the pointer is still set, so code that runs as the windows close can still
    // call GetApplication.
    mainWindow.reset();
    application = nullptr;
}

std::optional<int> TApplication::Run() {
    mainWindow = InitMainWindow();
    if (!mainWindow || !mainWindow->Create()) return std::nullopt;
    if (!IsWindowVisible(mainWindow->Handle())) mainWindow->Show(showCommand);
    while (std::optional<MSG> message = GetMessage()) ProcessMessage(*message);
    return QuitCode();
}

bool TApplication::TranslateCommandKey(const MSG& message) const {
    const HWND main = mainWindow ? mainWindow->Handle() : 0;
    // Command keys are ignored while the main window is disabled, as it is behind a modal dialog,
    // and for windows outside it.
    if (!IsWindowEnabled(main) || (message.window != main && !IsChild(main, message.window))) {
        return false;
    }
    const auto* frame = dynamic_cast<const TMDIFrame*>(mainWindow.get());
    if (frame && TranslateMDISysAccel(frame->ClientWindow(), message)) return true;
    return accelerators && TranslateAccelerator(main, *accelerators, message);
}

TApplication* GetApplication() {
    return application;
}

void ProcessMessage(MSG& message) {
    const HWND navigator = NavigatorOf(message.window);
    if (navigator && IsDialogMessage(navigator, message)) return;
    if (application && application->TranslateCommandKey(message)) return;
    TranslateMessage(message);
    DispatchMessage(message);
}
