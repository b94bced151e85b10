#include "framework/console_window.h"

#include <algorithm>

#include "client/qxnet/servers.h"
#include "framework/about_dialog.h"
#include "framework/fatal_message_dialog.h"
#include "framework/menus/list_menu.h"
#include "framework/resources.h"
#include "framework/root_menu.h"
#include "framework/snapins/snapin.h"
#include "framework/view.h"
#include "platform/classes/application.h"
#include "platform/windows/input.h"
#include "platform/windows/mdi.h"
#include "resources/framework/commands.h"
#include "resources/framework/help_contexts.h"
#include "resources/pictures/pictures.h"

using namespace qxframe;

namespace {

constexpr char kFirstViewName[] = "Browser";
constexpr std::size_t kLongestHint = 255;

constexpr std::pair<int, HelpContext> kHelpCommands[] = {
    {cmd::kNewFeatures, help::kNewFeatures},
    {cmd::kHelpContents, help::kContents},
    {cmd::kGlossary, help::kGlossary},
    {cmd::kErrorMessages, help::kErrorMessages},
};

/// The frame's own menus and commands, whose topics F1 opens while one of them is highlighted. A
/// snap-in's item has the topic that the snap-in gave its command, and any other is the active
/// window's to answer.
constexpr std::pair<int, HelpContext> kMenuTopics[] = {
    {cmd::kOptionsMenu, help::kOptions},        {cmd::kSaveSettingsOnExit, help::kOptions},
    {cmd::kShowHints, help::kOptions},          {cmd::kConfirmOnDelete, help::kOptions},
    {cmd::kAliasTrustees, help::kOptions},      {cmd::kAliasedObjectTrustees, help::kOptions},
    {cmd::kWindowMenu, help::kMenusAndWindows}, {cmd::kCascade, help::kMenusAndWindows},
    {cmd::kTile, help::kMenusAndWindows},       {cmd::kArrangeIcons, help::kMenusAndWindows},
    {cmd::kCloseAll, help::kMenusAndWindows},   {cmd::kExit, help::kMenusAndWindows},
    {cmd::kHelpMenu, help::kContents},          {cmd::kAbout, help::kMenusAndWindows},
};

constexpr std::pair<WPARAM, int> kSystemMenuHints[] = {
    {SC_SIZE, hint::kSizeWindow},         {SC_MOVE, hint::kMoveWindow},
    {SC_MINIMIZE, hint::kMinimizeWindow}, {SC_MAXIMIZE, hint::kMaximizeWindow},
    {SC_CLOSE, hint::kCloseWindow},       {SC_RESTORE, hint::kRestoreWindow},
    {SC_TASKLIST, hint::kTaskList},
};

TessarkConsoleWindow* console = nullptr;

bool F1FILTERFUNC(const MSG& key) {
    if (key.wParam == VK_F1 && !(key.lParam & (kKeyReleased | kKeyWasDown))) {
        PostMessage(GetActiveWindow(), kF1HelpMessage);
    }
    return false;
}

/// Of the item that a WM_MENUSELECT names.
std::string HintFor(const TMessage& selection) {
    const unsigned flags = LoWord(selection.lParam);
    if (flags == kMenuClosed || flags & MF_MDICHILD) return {};
    if (flags & MF_SYSMENU) {
        for (const auto& [command, hint] : kSystemMenuHints) {
            if (command == selection.wParam) return ResourceString(hint);
        }
        return {};
    }
    const NListMenu* menu = NListMenu::LocateMenu(HiWord(selection.lParam));
    if (!menu) return {};
    const NMenuItem* item = flags & MF_POPUP
                                ? menu->GetItemPopup(static_cast<HMENU>(selection.wParam))
                                : menu->GetItem(selection.Id());
    return item ? item->Hint() : "";
}

/// Of the menu item that a WM_MENUSELECT names, when it is one of the frame's own or a snap-in's.
std::optional<HelpContext> TopicFor(const TMessage& selection) {
    const unsigned flags = LoWord(selection.lParam);
    if (flags == kMenuClosed || flags & (MF_SYSMENU | MF_MDICHILD)) return {};
    const NListMenu* menu = NListMenu::LocateMenu(HiWord(selection.lParam));
    if (!menu) return {};
    const NMenuItem* item = flags & MF_POPUP
                                ? menu->GetItemPopup(static_cast<HMENU>(selection.wParam))
                                : menu->GetItem(selection.Id());
    if (!item) return {};
    for (const auto& [id, topic] : kHelpCommands) {
        if (id == item->Id()) return topic;
    }
    for (const auto& [id, topic] : kMenuTopics) {
        if (id == item->Id()) return topic;
    }
    return NSnapin::GetItemTopic(item->Id());
}

/// Of the window that a WM_MENUSELECT names in the Window menu's list, or 0.
HWND ListedWindowOf(const TMessage& selection) {
    const unsigned flags = LoWord(selection.lParam);
    return flags != kMenuClosed && flags & MF_MDICHILD ? static_cast<HWND>(selection.wParam) : 0;
}

StartViewProc* FindStartView(std::string_view library) {
    return GetProc<StartViewProc>(NSnapin::GetLib(library), "STARTVIEW");
}

}  // namespace

TessarkConsoleWindow* GETCONSOLEWINDOW() {
    return console;
}

TessarkConsoleWindow::TessarkConsoleWindow(std::string_view title)
    : TMDIFrame(title, kStartMenu, &ResourceModule()),
      f1Hook(WH_KEYBOARD, F1FILTERFUNC),
      options(ReadOptions()) {
    console = this;
    BindCommands();
    OnMessage(WM_INITMENU, &TessarkConsoleWindow::WMInitMenu);
    OnMessage(WM_INITMENUPOPUP, &TessarkConsoleWindow::WMInitMenu);
    OnMessage(WM_MENUSELECT, &TessarkConsoleWindow::WMMenuSelect);
    // The settings are kept before a window in front asks about its changes as the session ends.
    OnMessage(WM_QUERYENDSESSION, [this] { SaveSettings(); });
    OnMessage(kF1HelpMessage, [this] {
        if (highlightedTopic) {
            OpenHelp(*highlightedTopic);
        } else if (highlightedWindow) {
            if (!SendMessage(highlightedWindow, kF1HelpMessage)) OpenHelp(help::kMenusAndWindows);
        } else if (!SendMessage(ActiveChild(), kF1HelpMessage)) {
            OpenHelpAsContents(help::kContents);
        }
    });

    const Banner banner;
    NFatalMsgDlg::Init();
    snapinsLoaded = NSnapin::InitSnapins();
    rootMenu = MakeRootMenu(snapinsLoaded);
    if (snapinsLoaded && WereViewsPresent()) OpenFirstViews();
}

TessarkConsoleWindow::~TessarkConsoleWindow() {
    // The views may still ask for the console as they go.
    DestroyWindow(Handle());
    NFatalMsgDlg::KillDlg();
    console = nullptr;
}

void TessarkConsoleWindow::BindCommands() {
    OnCommand(cmd::kExit, [this] { Send(WM_CLOSE); });
    OnCommand(cmd::kAbout, [this] { AboutDialog(this, GetDSTreeName()).Execute(); });
    OnCommand(cmd::kCloseAll, [this] { CloseChildren(); });
    OnCommand(cmd::kArrangeIcons, [this] { ArrangeIcons(); });
    OnCommand(cmd::kCascade, [this] {
        CascadeChildren();
        ArrangeIcons();
    });
    OnCommand(cmd::kTile, [this] {
        TileChildren();
        ArrangeIcons();
    });
    for (const auto& [id, context] : kHelpCommands) {
        OnCommand(id, [topic = context] { OpenHelpAsContents(topic); });
    }
    for (const OptionCommand& command : OptionCommands()) {
        OnCommand(command.id, [this, &command] { command.Apply(options); });
    }
}

/// The views are only constructed here; they get their windows with the frame.
void TessarkConsoleWindow::OpenFirstViews() {
    bool restored = false;
    for (const std::string& name : NSnapin::ViewLibraries()) {
        const HINSTANCE library = NSnapin::GetLib(name);
        if (auto* const restore = GetProc<RestoreViewProc>(library, "RESTOREVIEWPROC")) {
            restored = restore(this) || restored;
        }
        if (restored || library != NSnapin::GetLib(NSnapin::kBrowserLibrary)) continue;
        if (auto* const start = FindStartView(name)) start(this, kFirstViewName, 0);
    }
}

void TessarkConsoleWindow::GetWindowClass(WindowClass& windowClass) const {
    TMDIFrame::GetWindowClass(windowClass);
    windowClass.icon = LoadIcon(ConsoleResources(), icons::kConsole);
}

void TessarkConsoleWindow::SetupWindow() {
    // First, so that the views find the room that they had. The application shows the window.
    WindowPlacement placement = GetMainWindowPlacement();
    placement.show = SW_HIDE;
    SetWindowPlacement(Handle(), placement);

    TMDIFrame::SetupWindow();
    if (!CurrentMenu()) SetMenu(nullptr);
    if (!snapinsLoaded) Post(WM_CLOSE);
}

bool TessarkConsoleWindow::CanClose() {
    SaveSettings();
    return true;
}

void TessarkConsoleWindow::ShutDownWindow() {
    CloseHelpFiles();
    TMDIFrame::ShutDownWindow();
}

void TessarkConsoleWindow::SaveSettings() {
    if (options.saveSettingsOnExit) {
        for (const NNodeActiveView& node : viewList) node.view->ClearSettings();
        // A view whose settings the user gave up on turns saving off, and nothing more is tried.
        for (unsigned i = 0, number = 0; options.saveSettingsOnExit && i < viewList.size(); ++i) {
            if (NView* view = viewList[i].view; view->SavesSettings()) view->SaveSettings(++number);
        }
        if (!options.saveSettingsOnExit) return;
    }
    ConsoleState state{.treeName = GetDSTreeName(), .placement = GetWindowPlacement(Handle())};
    if (snapinsLoaded) state.viewsPresent = !viewList.empty();
    if (!WriteSettings(options, state)) options.saveSettingsOnExit = false;
}

const std::string& TessarkConsoleWindow::GetDSTreeName() {
    ConnectionHandle connection = kNoConnection;
    if (treeName.empty() && QXGetPreferredDSServer(connection) == kSuccess) {
        if (std::string name; QXIsDSServer(connection, name)) treeName = std::move(name);
    }
    return treeName;
}

NView* TessarkConsoleWindow::StartView(std::string_view library, const std::string& name) {
    auto* const start = FindStartView(library);
    NView* view = start ? start(this, name.c_str(), 0) : nullptr;
    if (!view) return nullptr;
    const KeepAlive alive(*view);
    if (view->Create()) return view;
    if (alive) view->ShutDownWindow();
    return nullptr;
}

NSelection TessarkConsoleWindow::GetSelectedVis() const {
    NSelection selection;
    SendMessage(ActiveChild(), kGetSelectedVisMessage, 0, ToParam(&selection));
    return selection;
}

void TessarkConsoleWindow::AddView(NView& view) {
    viewList.push_back({&view});
}

void TessarkConsoleWindow::RemoveView(const NView& view) {
    std::erase_if(viewList, [&](const NNodeActiveView& node) { return node.view == &view; });
}

NListMenu* TessarkConsoleWindow::CurrentMenu() const {
    return NListMenu::LocateMenu(GetMenu(Handle()));
}

void TessarkConsoleWindow::SetMenu(NListMenu* menu) {
    if (!IsWindow(ClientWindow())) return;
    const NListMenu& bar = menu ? *menu : *rootMenu;
    const NMenuItem* window = bar.GetItem(cmd::kWindowMenu);
    const HMENU windowList = window && window->SubMenu() ? window->SubMenu()->Handle() : HMENU{};
    const AcceleratorTable* accelerators = ActiveAccelerators();
    if (TApplication* application = GetApplication()) application->SetAccelerators(accelerators);
    SendMessage(ClientWindow(), WM_MDISETMENU, 0, MakeLong(bar.Handle(), windowList));
}

const AcceleratorTable* TessarkConsoleWindow::ActiveAccelerators() {
    SendMessage(ActiveChild(), kSetActiveViewMessage);
    const auto node = std::ranges::find(viewList, NView::ActiveView(), &NNodeActiveView::view);
    if (node == viewList.end()) return nullptr;
    if (!node->accelerators) {
        const Library library = LOADRESOURCELIB(node->view->GetDLLNameForAccelTable());
        node->accelerators =
            LoadAccelerators(library.Handle(), node->view->GetResNameForAccelTable());
    }
    return node->accelerators;
}

void TessarkConsoleWindow::WMCommand(TMessage& message) {
    const WaitCursor wait;
    TMDIFrame::WMCommand(message);
}

/// What is not the frame's own command is the active view's, or else a snap-in's.
void TessarkConsoleWindow::DefCommandProc(TMessage& message) {
    const HWND view = ActiveChild();
    if (view && SendMessage(view, WM_COMMAND, message.wParam, message.lParam) == 0) return;
    const NListMenu* menu = CurrentMenu();
    const NMenuItem* item = menu ? menu->GetItem(message.Id()) : nullptr;
    if (!item || !item->CallAction(*this)) TMDIFrame::DefCommandProc(message);
}

/// Serves WM_INITMENUPOPUP too.
void TessarkConsoleWindow::WMInitMenu(TMessage& message) {
    const WaitCursor wait;
    SendMessage(ActiveChild(), message.message, message.wParam, message.lParam);
    const NListMenu* level = NListMenu::LocateMenu(static_cast<HMENU>(message.wParam));
    if (level && std::ranges::any_of(level->Items(), &NMenuItem::HasActionValid)) {
        const NSelection selection = GetSelectedVis();
        for (const auto& item : level->Items()) item->CallActionValid(*this, selection);
    }
    DefWndProc(message);
}

void TessarkConsoleWindow::WMMenuSelect(TMessage& message) {
    highlightedTopic = TopicFor(message);
    highlightedWindow = ListedWindowOf(message);
    SetHint(HintFor(message));
}

void TessarkConsoleWindow::SetHint(std::string_view text) {
    if (!options.showHints || IsIconic(Handle())) text = {};
    if (text == hintText) return;
    hintText = text;
    SetWindowText(Handle(), FirstCharacters(text.empty() ? Caption() : hintText, kLongestHint));
}
