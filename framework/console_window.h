#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/console_settings.h"
#include "framework/help.h"
#include "framework/node.h"
#include "framework/printing.h"
#include "platform/classes/mdi_frame.h"
#include "platform/resources/catalog.h"
#include "platform/windows/message_loop.h"

class NListMenu;
class NView;
class TessarkConsoleWindow;

/// A view library's STARTVIEW: constructs a view of the console, which the view's window will own.
using StartViewProc = NView*(TessarkConsoleWindow* console, const char* name, long reserved);
/// Its RESTOREVIEWPROC: constructs the views of the last run, and answers whether there are any.
using RestoreViewProc = bool(TessarkConsoleWindow* console);

/// The one frame window. Constructing it loads the snap-ins, builds the menu and opens the views.
class QX_API TessarkConsoleWindow : public TMDIFrame {
public:
    explicit TessarkConsoleWindow(std::string_view title);
    ~TessarkConsoleWindow() override;

    /// Saves the settings and agrees; the views are not asked.
    bool CanClose() override;
    void ShutDownWindow() override;

    /// If not, the user has been told why, and the window closes as soon as it has opened.
    bool SnapinsLoaded() const { return snapinsLoaded; }
    ConsoleOptions& Options() { return options; }
    ConsolePrinting& Printing() { return printing; }
    /// Filled out with "_" to 32 characters; empty while the directory cannot be asked.
    const std::string& GetDSTreeName();
    void SaveSettings();

    /// What views copy to make menus of their own.
    NListMenu& RootMenu() const { return *rootMenu; }
    /// Installs a menu that has been built, or with null the root menu, and the accelerators of
    /// the active view.
    void SetMenu(NListMenu* menu);

    /// Shows the text in the title bar, if hints are on.
    void SetHint(std::string_view text);
    /// Gives the title back.
    void SetHint() { SetHint({}); }

    /// Opens a view of a library that QXSHELL.INI names. Null when that fails.
    NView* StartView(std::string_view library, const std::string& name);
    /// What is selected in the active view; empty when there is none.
    NSelection GetSelectedVis() const;
    /// A view lists itself for as long as it lives.
    void AddView(NView& view);
    void RemoveView(const NView& view);

protected:
    void SetupWindow() override;
    std::string GetClassName() const override { return "TessarkConsoleWindow"; }
    void GetWindowClass(WindowClass& windowClass) const override;
    void WMCommand(TMessage& message) override;
    void DefCommandProc(TMessage& message) override;

private:
    struct NNodeActiveView {
        NView* view;
        /// Null until the view first becomes active.
        const AcceleratorTable* accelerators = nullptr;
    };

    void BindCommands();
    void OpenFirstViews();
    NListMenu* CurrentMenu() const;
    const AcceleratorTable* ActiveAccelerators();
    void WMInitMenu(TMessage& message);
    void WMMenuSelect(TMessage& message);

    Hook f1Hook;
    ConsoleOptions options;
    ConsolePrinting printing;
    std::unique_ptr<NListMenu> rootMenu;
    std::vector<NNodeActiveView> viewList;
    std::string hintText;
    /// While one of the frame's own menu items is highlighted, the topic that F1 opens.
    std::optional<HelpContext> highlightedTopic;
    /// While a window of the Window menu's list is highlighted, that window, which answers F1.
    HWND highlightedWindow = 0;
    std::string treeName;
    bool snapinsLoaded = false;
};

/// Null while there is none.
QX_ENTRY TessarkConsoleWindow* GETCONSOLEWINDOW();
