#pragma once

#include <vector>

#include <QMenu>

#include "platform/windows/menu.h"

namespace windows {

class PopupMenu;

/// Keeps the actions of a bar or popup in step with a menu, and tells the owner what the user does
/// there. A handler may change or destroy any menu while the toolkit is using its widgets, so they
/// are used again for other items and never deleted before their host.
class MenuView {
public:
    MenuView(QWidget& host, HWND owner, MenuView* above);
    ~MenuView();
    MenuView(const MenuView&) = delete;
    MenuView& operator=(const MenuView&) = delete;

    /// Brings every view of that menu up to date.
    static void Changed(HMENU menu);

    HMENU Shown() const { return menu; }
    void Show(HMENU newMenu);

    /// Of a popup that is about to open.
    void Opening();
    /// The user has highlighted the action.
    void Select(const QAction* action);
    /// Ends the user's visit to the menus, unless one of them still has the keyboard; the bar that
    /// keeps it with no popup open has nothing selected.
    void LeaveIfClosed();

private:
    struct Entry {
        QAction* action = nullptr;
        PopupMenu* popup = nullptr;
        MenuItem item;
        /// In the list of MDI children.
        HWND child = 0;
    };

    MenuView& Top() { return above ? above->Top() : *this; }
    void Place(std::size_t position, MenuItem item, HWND child = 0);
    std::size_t PlaceChildren(std::size_t position, HWND client);
    void Choose(std::size_t position);
    void Enter();
    void Leave();

    QWidget& host;
    HWND owner;
    MenuView* above;
    HMENU menu = 0;
    std::vector<Entry> entries;
    /// Of the top view: the user is in it or in one of its popups.
    bool entered = false;
};

class PopupMenu : public QMenu {
public:
    PopupMenu(QWidget* parent, HWND owner, MenuView* above);

    MenuView view;
};

}  // namespace windows
