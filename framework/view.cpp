#include "framework/view.h"

#include "framework/console_window.h"
#include "framework/menus/list_menu.h"
#include "framework/resources.h"
#include "framework/vis_icon.h"
#include "platform/windows/input.h"
#include "resources/pictures/pictures.h"

namespace {

constexpr int kFromAccelerator = 1;

int viewCount = 0;
Watch<NView> activeView;

bool IsFromMenuOrAccelerator(const TMessage& command) {
    return !command.Control() &&
           (command.Notification() == 0 || command.Notification() == kFromAccelerator);
}

}  // namespace

NView::NView(TessarkConsoleWindow& console, std::string_view title, TModule* module)
    : TWindow(&console, title, module), console(console), localMenu(std::make_unique<NListMenu>()) {
    ++viewCount;
    console.AddView(*this);

    OnMessage(WM_INITMENU, &NView::InitMenu);
    OnMessage(WM_INITMENUPOPUP, &NView::WMInitMenuPopup);
    OnMessage(kLocalMenuMessage, &NView::WMLocalMenu);
    OnMessage(kSetActiveViewMessage, [this] { activeView = Watch<NView>(this); });
    OnMessage(kGetIndexedVisMessage, &NView::QXGetIndexedVis);
    OnMessage(kGetSelectedCountMessage,
              [this](TMessage& message) { message.result = std::ssize(GetSelectedVis()); });
    OnMessage(kGetSelectedVisMessage, [this](TMessage& message) {
        *FromParam<NSelection>(message.lParam) = GetSelectedVis();
    });
}

NView::~NView() {
    --viewCount;
    if (activeView.Get() == this) activeView = {};
    // A console that is itself being destroyed deletes its views last.
    if (GETCONSOLEWINDOW() != &console) return;
    console.RemoveView(*this);
    const bool menuInstalled = viewMenu && GetMenu(console.Handle()) == viewMenu->Handle();
    if (menuInstalled || viewCount == 0) console.SetMenu(nullptr);
}

int NView::Count() {
    return viewCount;
}

NView* NView::ActiveView() {
    return activeView.Get();
}

void NView::ActivationResponse(bool nowActive, bool minimized) {
    TWindow::ActivationResponse(nowActive, minimized);
    active = nowActive;
    if (active) console.SetMenu(viewMenu.get());
}

void NView::ClearSettings() {}

void NView::SaveSettings(unsigned) {}

void NView::InitMenu() {}

void NView::InitMenuPopup(NListMenu&) {}

void NView::LocalMenu() {
    if (localMenu->Items().empty()) return;
    if (!localMenu->Handle()) localMenu->BuildMenu();
    TrackPopupMenu(localMenu->Handle(), localMenuAt, console.Handle(), localMenuRow);
}

Rect NView::KeyboardMenuRow(HWND list, int rowHeight, int rowBottom) {
    return {rowHeight, rowBottom - rowHeight, GetClientRect(list).right, rowBottom};
}

void NView::WMLocalMenu(TMessage& message) {
    // From the keyboard the list names itself and tells where the caret's row is.
    const auto list = static_cast<HWND>(message.wParam);
    if (!IsWindow(list)) {
        localMenuAt = GetCursorPos();
        localMenuRow = {};
        return LocalMenu();
    }
    const Point said = PointOf(message.lParam);
    const Rect row = KeyboardMenuRow(list, said.x, said.y);
    localMenuAt = ClientToScreen(list, {row.left, row.bottom});
    localMenuRow = Rect::At(ClientToScreen(list, row.TopLeft()), row.Extent());
    LocalMenu();
}

void NView::SetViewMenu(std::unique_ptr<NListMenu> menu) {
    menu->BuildMenu();
    // The menu that it replaces lives until the frame has let go of it.
    std::swap(viewMenu, menu);
    if (active) console.SetMenu(viewMenu.get());
}

void NView::SetAccelerators(std::string_view library, std::string_view table) {
    acceleratorLibrary = library;
    acceleratorTable = table;
}

void NView::GetWindowClass(WindowClass& windowClass) const {
    TWindow::GetWindowClass(windowClass);
    windowClass.style |= CS_DBLCLKS;
    windowClass.icon = LoadIcon(ConsoleResources(), icons::kView);
}

void NView::WMCommand(TMessage& message) {
    if (!IsFromMenuOrAccelerator(message)) return TWindow::WMCommand(message);
    message.result = Command(message.Id()) ? 0 : 1;
}

void NView::WMInitMenuPopup(TMessage& message) {
    if (!viewMenu) return;
    if (const NMenuItem* item = viewMenu->GetItemPopup(static_cast<HMENU>(message.wParam))) {
        InitMenuPopup(*item->SubMenu());
    }
}

void NView::QXGetIndexedVis(TMessage& message) {
    const NSelection selection = GetSelectedVis();
    const bool inRange = message.lParam >= 0 && message.lParam < std::ssize(selection);
    message.result = ToParam<NVis>(inRange ? selection[message.lParam]->GetVis() : nullptr);
}
