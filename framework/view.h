#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "framework/node.h"
#include "framework/update.h"
#include "platform/classes/window.h"

class NListMenu;
class TessarkConsoleWindow;

// Messages to a view.
/// The view becomes NView::ActiveView.
inline constexpr unsigned kSetActiveViewMessage = 0x44D;
/// lParam: the NSelection* to fill.
inline constexpr unsigned kGetSelectedVisMessage = 0x536;
inline constexpr unsigned kGetSelectedCountMessage = 0x537;
/// lParam: an index into the selection. Answers that object's NVis*, or 0.
inline constexpr unsigned kGetIndexedVisMessage = 0x538;
/// The right button, or the key of the local menu, was pressed in the view's list. lParam: the
/// point; wParam: 0 for the mouse's, or else the list in whose client area it lies.
inline constexpr unsigned kLocalMenuMessage = 0x627;

/// An MDI child of the console that shows visual objects, which pass their models' changes on to
/// its Update. A WM_COMMAND from a menu or accelerator is answered with 0 if Command handled it.
class QX_API NView : public TWindow, public NUpdate {
public:
    NView(TessarkConsoleWindow& console, std::string_view title, TModule* module = nullptr);
    ~NView() override;

    /// How many views exist.
    static int Count();
    /// Null once that view is gone.
    static NView* ActiveView();

    TessarkConsoleWindow& Console() const { return console; }
    bool IsActive() const { return active; }
    void ActivationResponse(bool nowActive, bool minimized) override;

    virtual NSelection GetSelectedVis() = 0;

    // At exit the console clears the settings of every view, then has them saved as 1, 2, 3...
    virtual void ClearSettings();
    /// A view that saves nothing gets no number, since restoring ends at the first gap.
    virtual bool SavesSettings() const { return true; }
    virtual void SaveSettings(unsigned number);

    /// Both are empty for a view without accelerators.
    const std::string& GetDLLNameForAccelTable() const { return acceleratorLibrary; }
    const std::string& GetResNameForAccelTable() const { return acceleratorTable; }

protected:
    /// False leaves the command to the console and the snap-ins.
    virtual bool Command(int id) = 0;
    /// The user has gone into a menu.
    virtual void InitMenu();
    /// A popup of the view's own menu is about to open.
    virtual void InitMenuPopup(NListMenu& popup);
    /// Opens the local menu at the pointer, or from the keyboard at the caret. The chosen command
    /// goes to the console.
    virtual void LocalMenu();
    /// The row of a list's caret, from which the keyboard opens the local menu, in the list's
    /// client area: the menu opens at its bottom left and leaves it in view. By default it is set
    /// in by its height.
    virtual Rect KeyboardMenuRow(HWND list, int rowHeight, int rowBottom);

    /// The menu of the right button; empty until the view fills it.
    NListMenu& GetLocalMenu() const { return *localMenu; }
    /// Null until the view has one.
    NListMenu* GetViewMenu() const { return viewMenu.get(); }
    /// Builds the menu, which is the frame's whenever the view is active.
    void SetViewMenu(std::unique_ptr<NListMenu> menu);
    void SetAccelerators(std::string_view library, std::string_view table);

    std::string GetClassName() const override { return "NViewWindow"; }
    void GetWindowClass(WindowClass& windowClass) const override;
    void WMCommand(TMessage& message) override;

private:
    void WMInitMenuPopup(TMessage& message);
    void WMLocalMenu(TMessage& message);
    void QXGetIndexedVis(TMessage& message);

    TessarkConsoleWindow& console;
    std::unique_ptr<NListMenu> localMenu;
    std::unique_ptr<NListMenu> viewMenu;
    std::string acceleratorLibrary;
    std::string acceleratorTable;
    bool active = false;
    /// Where the local menu opens, on the screen, and what it must not cover: the row that the
    /// keyboard opened it for.
    Point localMenuAt;
    Rect localMenuRow;
};
