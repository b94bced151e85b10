/*
 * Mirrors a menu in the actions of a host widget and turns what the user does there into messages
 * to the owner. Show fills the entries in order through Place, which gives submenus popups with
 * views of their own, linked upwards by `above`. The `entered` flag of the top view spans one
 * visit: Enter sends WM_INITMENU once, Opening and Select report within it, and Leave sends the
 * closing WM_MENUSELECT once. Sent messages can change menus and views before they return, so
 * state is copied beforehand or read again afterwards.
 */
#include "platform/windows/menus/menu_view.h"

#include <algorithm>

#include <QApplication>

#include "platform/windows/core/window.h"
#include "platform/windows/mdi.h"
#include "platform/windows/menus/menu_table.h"

namespace windows {
namespace {

constexpr int kLastNumberWithKey = 9;

std::vector<MenuView*>& Views() {
    static std::vector<MenuView*> views;
    return views;
}

// Child 2 titled "R&D" reads "&2 R&&D": its number is the access key, and the doubled ampersand is
// shown as a plain one. From 10 on there is no key.
std::string ListedTitle(int number, HWND child) {
    return (number <= kLastNumberWithKey ? "&" : "") + std::to_string(number) + " " +
           FromQt(ToQt(GetWindowText(child)).replace("&", "&&"));
}

}  // namespace

MenuView::MenuView(QWidget& host, HWND owner, MenuView* above)
    : host(host), owner(owner), above(above) {
    Views().push_back(this);
}

MenuView::~MenuView() {
    std::erase(Views(), this);
}

void MenuView::Changed(HMENU menu) {
    // Showing may add views.
    for (MenuView* view : std::vector(Views())) {
        if (view->menu == menu) view->Show(menu);
    }
}

void MenuView::Show(HMENU newMenu) {
    const Menu* source = Menu::Find(newMenu);
    const bool wasInUse = menu && Top().entered;
    menu = source ? newMenu : 0;
    // A copy, because listing MDI children sends messages, and a handler may change or destroy the
    // menu meanwhile.
    const Menu content = source ? *source : Menu();

    std::size_t count = 0;
    for (const MenuItem& item : content.items) Place(count++, item);
    if (content.listedClient) count = PlaceChildren(count, content.listedClient);
    // Entries beyond the new content leave the host but stay in the vector for later use, their
    // popups emptied.
    for (const Entry& spare : std::span(entries).subspan(count)) {
        host.removeAction(spare.action);
        if (spare.popup) spare.popup->view.Show(0);
    }
    if (wasInUse && !menu) {
        // Later, for a popup may be in the middle of opening.
        const auto dismiss = [this] {
            // Asked again when the call runs, as the view may have been given another menu by
            // then.
            if (!menu) host.isWindow() ? host.hide() : host.clearFocus();
        };
        QMetaObject::invokeMethod(&host, dismiss, Qt::QueuedConnection);
    }
}

void MenuView::Place(std::size_t position, MenuItem item, HWND child) {
    // Positions must be filled without gaps, as only the one just past the end makes a new entry.
    // The action is tied to its position, not to an item, so it stays right when the entry is
    // filled anew.
    if (position == entries.size()) {
        auto* action = new QAction(&host);
        // Not connected to the host, which would cut the connections when it gives the action up.
        QObject::connect(action, &QAction::triggered, action,
                         [this, position] { Choose(position); });
        QObject::connect(action, &QAction::hovered, action, [this, action] {
            // The pointer may merely be passing over a bar, and a bar that holds the keyboard shows
            // a highlight only with a popup open.
            if (host.isWindow() || (entered && QApplication::activePopupWidget())) Select(action);
        });
        entries.push_back({action});
    }

    Entry& entry = entries[position];
    if (item.popup && !entry.popup) entry.popup = new PopupMenu(&host, owner, this);
    if (entry.popup) entry.popup->view.Show(item.popup);

    QAction& action = *entry.action;
    QMenu* popup = item.popup ? entry.popup : nullptr;
    if (action.menu() != popup) action.setMenu(popup);
    action.setText(ToQt(item.text));
    action.setSeparator(item.flags & MF_SEPARATOR);
    action.setEnabled(!(item.flags & (MF_GRAYED | MF_DISABLED)));
    action.setCheckable(item.flags & MF_CHECKED);
    action.setChecked(item.flags & MF_CHECKED);
    // The host holds the leading entries only. After a menu shrinks from 5 items to 3, actions 3
    // and 4 are out of the host, and each is added again once its position is refilled.
    if (std::cmp_greater_equal(position, host.actions().size())) host.addAction(&action);
    entry.item = std::move(item);
    entry.child = child;
}

std::size_t MenuView::PlaceChildren(std::size_t position, HWND client) {
    const LRESULT active = SendMessage(client, WM_MDIGETACTIVE);
    for (int number = 1; const HWND child : GetChildWindows(client)) {
        if (!(GetWindowStyle(child) & WS_VISIBLE)) continue;
        // Placed with the first visible child, so a client without one adds no separator.
        if (number == 1) Place(position++, {.flags = MF_SEPARATOR});
        Place(position++,
              {.text = ListedTitle(number++, child),
               .flags = child == active ? MF_CHECKED : MF_ENABLED},
              child);
    }
    return position;
}

void MenuView::Opening() {
    const CallScope scope;
    Enter();
    LPARAM position = 0;
    if (above) {
        // Always found: only Place passes a view as `above`, and it keeps the popup in an entry of
        // that view.
        const auto opener = std::ranges::find(above->entries, &host, &Entry::popup);
        position = opener - above->entries.begin();
        above->Select(opener->action);
    }
    // The messages sent above may have destroyed the menu, which leaves 0 here. Afterwards Show
    // takes up what the owner's handler changed, and lists the MDI children afresh.
    if (menu) SendMessage(owner, WM_INITMENUPOPUP, menu, position);
    Show(menu);
}

void MenuView::Select(const QAction* action) {
    const CallScope scope;
    Enter();
    const auto entry = std::ranges::find(entries, action, &Entry::action);
    if (entry == entries.end()) return;
    const MenuItem& item = entry->item;
    if (entry->child) {
        SendMessage(owner, WM_MENUSELECT, entry->child,
                    MakeLong(static_cast<int>(item.flags | MF_MDICHILD), menu));
        return;
    }
    SendMessage(owner, WM_MENUSELECT, item.popup ? item.popup : item.id,
                MakeLong(static_cast<int>(item.flags), menu));
}

void MenuView::Choose(std::size_t position) {
    const CallScope scope;
    // A copy, since the handler that Leave calls may refill the entry.
    const Entry entry = entries[position];
    Leave();
    if (entry.child) {
        if (IsIconic(entry.child)) ShowWindow(entry.child, SW_RESTORE);
        SendMessage(GetParent(entry.child), WM_MDIACTIVATE, entry.child);
    } else if (!entry.item.popup) {
        // Posted, not sent, so the command is handled from the queue, after the owner has been
        // told that the menus closed.
        PostMessage(owner, WM_COMMAND, entry.item.id);
    }
}

void MenuView::Enter() {
    // The flag is set before the message goes out, so a handler that leads back here does not
    // start a second visit.
    if (!std::exchange(Top().entered, true)) SendMessage(owner, WM_INITMENU, Top().menu);
}

void MenuView::Leave() {
    if (std::exchange(Top().entered, false)) {
        SendMessage(owner, WM_MENUSELECT, 0, MakeLong(kMenuClosed, 0));
    }
}

void MenuView::LeaveIfClosed() {
    if (QApplication::activePopupWidget()) return;
    MenuView& top = Top();
    // For a popup shown on its own, or a bar that has lost the keyboard, the visit is over.
    if (!top.host.hasFocus()) return top.Leave();
    // The bar keeps the keyboard, but draws none of its menus as highlighted without a popup.
    if (top.entered) SendMessage(owner, WM_MENUSELECT, 0, MakeLong(0, top.menu));
}

PopupMenu::PopupMenu(QWidget* parent, HWND owner, MenuView* above)
    : QMenu(parent), view(*this, owner, above) {
    connect(this, &QMenu::aboutToShow, this, [this] { view.Opening(); });
    // Only afterwards is it known whether another popup takes this one's place.
    connect(
        this, &QMenu::aboutToHide, this, [this] { view.LeaveIfClosed(); }, Qt::QueuedConnection);
}

}  // namespace windows
