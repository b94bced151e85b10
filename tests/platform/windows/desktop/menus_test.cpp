// Menus, accelerators, MDI children and dragging.

#include <cstdlib>
#include <fstream>
#include <set>

#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QMainWindow>
#include <QMenu>
#include <QPixmap>
#include <QStyle>
#include <gmock/gmock.h>

#include "platform/resources/define.h"
#include "platform/windows/control_messages.h"
#include "platform/windows/core/window.h"
#include "platform/windows/drag.h"
#include "platform/windows/input.h"
#include "platform/windows/mdi.h"
#include "tests/support/driver/driver.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;

// The handlers log these as numbers, so kCreate is "command 10", kDelete 11, kByName 12 and kTile
// 13. Inserting or reordering an entry changes the strings that the tests expect.
enum Command { kCreate = 10, kDelete, kByName, kTile };

// Tests also depend on positions here. Object is popup 0 and Window popup 1 of the bar; inside
// Object the empty entry is the separator at 1, Delete is at 2 and Sort at 3, hence "open 3" when
// Sort opens.
const res::Menu kBar{
    "FRAME_MENU",
    {{"&Object",
      0,
      {{"&Create", kCreate}, {}, {"&Delete\tDel", kDelete}, {"&Sort", 0, {{"By &Name", kByName}}}}},
     {"&Window", 0, {{"&Tile", kTile}}}}};
// Del stands without modifiers, while the second flag on 'N' asks for Ctrl: a bare N yields no
// command and Ctrl+N yields kByName.
const AcceleratorTable kKeys{{VK_DELETE, kDelete}, {'N', kByName, false, true}};

// Fixture with a real frame, its MDI client and a menu bar. The window procedures turn messages
// into short strings in the log, and tests compare that log after driving mouse and keys through
// ui.
class Frame : public testing::Test {
protected:
    Frame() {
        RegisterClass({"MenuFrame", std::bind_front(&Frame::FrameProc, this)});
        // ChildProc is virtual and is called through the member pointer, so an override in a
        // derived fixture is reached once that fixture's constructor body runs.
        RegisterClass({"MenuChild", std::bind_front(&Frame::ChildProc, this)});
        ui.Start([this] {
            frame = CreateWindow({"MenuFrame", "Frame", WS_OVERLAPPEDWINDOW, {20, 20, 720, 520}});
            client = CreateWindow(
                {kMdiClientClass, "", WS_CHILD | WS_VISIBLE, GetClientRect(frame), frame});
            // The low word names the whole bar and the high word the popup at position 1, Window,
            // which is where the client puts its list of children.
            SendMessage(client, WM_MDISETMENU, 0, MakeLong(bar, GetSubMenu(bar, 1)));
            ShowWindow(frame, SW_SHOW);
        });
    }
    // The order matters: destroying the windows still sends messages to the procedures, which use
    // this object's members, and a window class can be unregistered once no window of it is left.
    // By now a derived part is gone, so children get Frame::ChildProc.
    ~Frame() override {
        ui.Stop();
        DestroyWindow(frame);
        UnregisterClass("MenuFrame");
        UnregisterClass("MenuChild");
    }

    LRESULT FrameProc(HWND window, unsigned message, WPARAM wParam, LPARAM lParam) {
        if (message == WM_INITMENU) Log("enter");
        // For a menu of the bar lParam is the popup's position in its parent, so Object logs "open
        // 0" and its Sort submenu "open 3".
        if (message == WM_INITMENUPOPUP) Log("open " + std::to_string(lParam));
        // Runs before the default handling and before the popup is shown, so a test can change,
        // gray or even destroy the menu at the last moment. It runs again for a nested popup.
        if (message == WM_INITMENUPOPUP && opening) opening();
        // The closing of the menu arrives as a WM_MENUSELECT too, told apart by its low word. It
        // must not reach the branch below, or it would overwrite the last selected item.
        if (message == WM_MENUSELECT && LoWord(lParam) == kMenuClosed) {
            Log("leave");
        } else if (message == WM_MENUSELECT) {
            selected = wParam;
        }
        // The high word of lParam is nonzero when an accelerator sent the command, which separates
        // "key 11" from "command 11" for the same item.
        if (message == WM_COMMAND)
            Log((HiWord(lParam) ? "key " : "command ") + std::to_string(wParam));
        // Logged messages are passed on as well; the frame's default procedure needs the client to
        // serve the children. Until the constructor has created the client, that argument is 0.
        return DefFrameProc(window, client, message, wParam, lParam);
    }

    virtual LRESULT ChildProc(HWND window, unsigned message, WPARAM wParam, LPARAM lParam) {
        // wParam is nonzero for the child that gains activation and zero for the one that loses
        // it, so moving from A to B logs "-A" and then "+B".
        if (message == WM_MDIACTIVATE) Log((wParam ? "+" : "-") + GetWindowText(window));
        // Returning without the default procedure leaves the child alive, since it is the default
        // handling of WM_CLOSE that destroys it.
        if (message == WM_CLOSE && refuseClosing) return 0;
        return DefMDIChildProc(window, message, wParam, lParam);
    }

    // Empty bounds leave the place and size to the client. Otherwise they are edges within the
    // client, not a size: {320, 0, 620, 200} is 300 wide.
    HWND AddChild(const char* title, Rect bounds = {}) {
        HWND child = 0;
        ui.Start([&] {
            child = CreateWindow(
                {"MenuChild", title, WS_CHILD | WS_VISIBLE | WS_OVERLAPPEDWINDOW, bounds, client});
        });
        return child;
    }

    HWND ActiveChild() const { return static_cast<HWND>(SendMessage(client, WM_MDIGETACTIVE)); }
    void Log(std::string event) { log.push_back(std::move(event)); }
    // Empties the log as it returns it, so consecutive expectations see just the events since the
    // previous call.
    std::vector<std::string> TakeLog() { return std::exchange(log, {}); }

    // Declared first, so it is constructed before the initializers below load menus and set the
    // hook, and is destroyed after those members.
    Driver ui;
    HMENU bar = LoadMenu(ProgramInstance(), "frame_menu");
    // Initialized from bar, so it has to stay declared after it.
    HMENU object = GetSubMenu(bar, 0);
    HWND frame = 0;
    HWND client = 0;
    // Keys go to the MDI shortcuts such as Ctrl+F4 and Ctrl+F6 first, and to kKeys if those did
    // not take them. The handles are read at each call, so the hook can be made before the windows
    // exist.
    Hook keys{WH_KEYBOARD, [this](MSG& message) {
                  return TranslateMDISysAccel(client, message) ||
                         TranslateAccelerator(frame, kKeys, message);
              }};
    std::function<void()> opening;
    // Last item reported by WM_MENUSELECT: a command number for a plain item, the popup's handle
    // for an item that opens one.
    WPARAM selected = 0;
    bool refuseClosing = false;
    std::vector<std::string> log;
};

using Menus = Frame;

// MenuItems writes a checked item as "*Create", a grayed one as "(Erase)" and a separator as "-".
// The "leave" before "command 12" shows that the menu is closed by the time the command is
// handled.
TEST_F(Menus, AreChangedWhileTheyOpenAndCloseBeforeTheCommand) {
    opening = [&] {
        ModifyMenu(object, 0, {"&Create", kCreate, MF_CHECKED});
        ModifyMenu(object, 2, {"&Erase", kDelete, MF_GRAYED});
        // Gives a text alone; the item keeps its submenu, since By Name is still reached through
        // Order. The hook runs for both popups, so these changes are applied twice and must bear
        // repeating.
        ModifyMenu(object, 3, {"&Order"});
    };
    ui.Menu("Object").Screenshot("menu");
    EXPECT_EQ(selected, object);
    EXPECT_THAT(ui.MenuItems(), ElementsAre("*Create", "-", "(Erase)", "Order"));
    ui.Menu("Order", "By Name");
    EXPECT_EQ(selected, kByName);
    EXPECT_THAT(TakeLog(), ElementsAre("enter", "open 0", "open 3", "leave", "command 12"));
}

TEST_F(Menus, WorkByKeyboardAndGiveTheKeysBack) {
    const HWND child = AddChild("A");
    // Drops the "+A" that creating the child logged.
    log.clear();
    ui.Press("Alt+O").Press("D");
    EXPECT_THAT(TakeLog(), ElementsAre("enter", "open 0", "leave", "command 11"));
    // Left goes from Window to its neighbour Object without leaving the bar, so "open 1" is
    // followed by "open 0" under a single "enter".
    ui.Press("Alt+W Left");
    EXPECT_THAT(ui.MenuItems(), ElementsAre("Create", "-", "Delete", "Sort"));
    // The first Esc closes the popup, the second gives up the bar, and Del then reaches the
    // accelerator table. The accelerator sends its own "enter" and "open 0" so that the program
    // can update the item, but no "leave", as nothing was shown.
    ui.Press("Esc Esc Del");
    EXPECT_THAT(TakeLog(),
                ElementsAre("enter", "open 1", "open 0", "leave", "enter", "open 0", "key 11"));
    // One Esc leaves the bar holding the keyboard, so opening Window next continues the same
    // session and logs no second "enter".
    ui.Press("Alt+O Esc").Menu("Window", "Tile");
    EXPECT_THAT(TakeLog(), ElementsAre("enter", "open 0", "open 1", "leave", "command 13"));
    // Alt pressed and let go alone opens the bar as F10 does; not when it went with a click.
    for (const char* opener : {"F10", "Alt"}) {
        // Down opens the bar's first menu and Enter takes its first item, Create, which is 10.
        // Afterwards the focus must be back on the child.
        ui.Press(opener).Press("Down Enter");
        EXPECT_THAT(TakeLog(), ElementsAre("enter", "open 0", "leave", "command 10")) << opener;
        EXPECT_EQ(GetFocus(), child);
    }
    ui.Hold("Alt").Click(child, {10, 10}).Release("Alt");
    EXPECT_THAT(TakeLog(), IsEmpty());
}

// A bar that keeps the keyboard past Esc draws the item that the next arrow or Enter acts on as it
// is drawn with its menu open; the pointer passing over a bar that does not keep it draws nothing.
TEST_F(Menus, TheBarThatKeepsTheKeyboardDrawsItsItemHighlighted) {
    const Color highlight = GetSysColor(COLOR_HIGHLIGHT);
    // Counts highlight-coloured pixels along one row through the middle of the bar. The bar lies
    // above the client area, so y is negative: a bar 20 high is sampled at -10.
    const auto highlighted = [&] {
        const QWidget* bar = qobject_cast<QMainWindow*>(windows::WidgetOf(frame))->menuWidget();
        const int middleOfBar = -bar->height() / 2;
        return std::ranges::count(ui.LineAt(frame, middleOfBar), highlight);
    };
    ui.Press("Alt+O");
    // Kept as the yardstick, because the item's text and width decide how many pixels match.
    const auto open = highlighted();
    EXPECT_GT(open, 0);
    ui.Press("Esc");
    EXPECT_EQ(highlighted(), open);
    // The neighbouring item has another width, so the count need not equal the earlier one.
    ui.Press("Right");
    EXPECT_GT(highlighted(), 0);
    ui.Press("Esc");
    EXPECT_EQ(highlighted(), 0);
}

TEST_F(Menus, AnAcceleratorIsDroppedWhenOpeningGraysItsItem) {
    // N alone adds nothing to the log. Ctrl+N announces the popups on the way to its item, Object
    // and then Sort, before "key 12".
    ui.Press("N Ctrl+N");
    EXPECT_THAT(TakeLog(), ElementsAre("enter", "open 0", "open 3", "key 12"));
    // Grays Delete while the accelerator asks for the menu's state, so the log ends at "open 0"
    // with no "key 11". The bar's handle suffices to find a command inside one of its popups.
    opening = [&] { EnableMenuItem(bar, kDelete, false); };
    ui.Press("Del");
    EXPECT_THAT(TakeLog(), ElementsAre("enter", "open 0"));
}

TEST_F(Menus, APopupRunsUntilItCloses) {
    bool returned = false;
    // Start returns while TrackPopupMenu is still waiting inside it, which is why the flag is
    // captured by reference and reads false until an item is chosen.
    ui.Start([&] { returned = TrackPopupMenu(object, {200, 200}, frame); });
    EXPECT_FALSE(returned);
    ui.Menu("Delete");
    EXPECT_TRUE(returned);
    EXPECT_THAT(TakeLog(), ElementsAre("enter", "open 0", "leave", "command 11"));
}

TEST_F(Menus, MayBeDestroyedWhileInstalledAndOpening) {
    // The bar already contains this popup, so hanging the bar below it would make a cycle; the
    // call must refuse.
    EXPECT_FALSE(AppendMenu(object, {.text = "Loop", .popup = bar}));
    // Destroying the bar takes its popups along, so the handle of Object is dead too, and the
    // calls below must fail on it rather than act.
    opening = [&] { DestroyMenu(bar); };
    ui.Menu("Object");
    EXPECT_EQ(GetMenu(frame), 0);
    EXPECT_FALSE(IsMenu(object));
    EXPECT_FALSE(ModifyMenu(object, 0, {}));
    EXPECT_FALSE(TrackPopupMenu(object, {}, frame));

    // Without this the hook would run again, on the old handle, when the new menu opens.
    opening = nullptr;
    // The members bar and object still hold the destroyed handles, so from here the test goes by
    // item names.
    SetMenu(frame, LoadMenu(ProgramInstance(), "FRAME_MENU"));
    log.clear();
    ui.Menu("Window", "Tile");
    EXPECT_THAT(log, ElementsAre("enter", "open 1", "leave", "command 13"));
}

using Mdi = Frame;

TEST_F(Mdi, ChildrenAreActivatedByMouseKeysAndTheWindowList) {
    const HWND a = AddChild("A", {0, 0, 300, 200});
    const HWND b = AddChild("B & C", {320, 0, 620, 200});
    // The first child has nobody to deactivate; with the second, the loser hears before the
    // winner.
    EXPECT_THAT(TakeLog(), ElementsAre("+A", "-A", "+B & C"));
    EXPECT_EQ(GetFocus(), b);

    ui.Click(a, {50, 50});
    EXPECT_THAT(TakeLog(), ElementsAre("-B & C", "+A"));
    // A negative y lies above the client area, here on the caption of the child.
    ui.Click(b, {100, -10});
    EXPECT_EQ(GetFocus(), b);
    ui.Press("Ctrl+F6").Screenshot("mdi");
    EXPECT_EQ(GetFocus(), a);

    // Minimizing the active child passes activation to A, so A carries the check mark. The
    // ampersand in B's title must appear as itself, not as a mnemonic.
    ui.Start([&] { ShowWindow(b, SW_MINIMIZE); }).Menu("Window");
    EXPECT_THAT(ui.MenuItems(), ElementsAre("Tile", "-", "*1 A", "2 B & C"));
    ui.Menu("2 B & C");
    EXPECT_EQ(ActiveChild(), b);
    EXPECT_FALSE(IsIconic(b));
    // The window list is in the menu just while it is open: with both children alive, Tile alone
    // is left after closing.
    EXPECT_EQ(GetMenuItems(GetSubMenu(bar, 1)).size(), 1u);
}

/// The colour of the most opaque of the picture's pixels.
QColor Ink(const QPixmap& picture) {
    const QImage image = picture.toImage().convertToFormat(QImage::Format_ARGB32);
    // Starts fully transparent, and the strict comparison below keeps the first of equally opaque
    // pixels. A picture without any opaque or translucent pixel gives black.
    QRgb ink = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(image.pixel(x, y)) > qAlpha(ink)) ink = image.pixel(x, y);
        }
    }
    // Drops the alpha so that the result can equal an opaque palette colour.
    return QColor(qRgb(qRed(ink), qGreen(ink), qBlue(ink)));
}

// A single flat colour, so Ink returns exactly that colour.
QPixmap Picture(QColor colour) {
    QPixmap picture(16, 16);
    picture.fill(colour);
    return picture;
}

/// The image plugins that the process has loaded.
std::set<std::string> ImagePlugins() {
    // Linux lists here the files mapped into the process, loaded plugins among them. If the file
    // cannot be opened, the set stays empty.
    std::ifstream maps("/proc/self/maps");
    std::set<std::string> plugins;
    for (std::string line; std::getline(maps, line);) {
        // The path starts at the line's first slash. A library is mapped in several segments,
        // which the set folds into one entry.
        if (line.find("/imageformats/") != std::string::npos)
            plugins.insert(line.substr(line.find('/')));
    }
    return plugins;
}

// Reading a picture of the toolkit's own offers it to every image plugin, and so loads them all.
// Those that an earlier test of the same process loaded stay loaded.
TEST_F(Mdi, TheBarAndAChildsWindowMenuShowPicturesThatNoFileHolds) {
    // Taken before the child exists, so the comparison shows just what drawing the child and its
    // menu has loaded.
    const std::set<std::string> loaded = ImagePlugins();
    const HWND child = AddChild("A", {0, 0, 300, 200});
    ui.Click(child, {100, -10}, {.right = true});
    EXPECT_EQ(ImagePlugins(), loaded);
    ui.Screenshot("mdi_window_menu").Press("Esc");

    // Each is drawn at the size that the screen's scale asks for, in the ink of a button's text,
    // and greyed as that text is where its command is not available.
    const QPalette palette = QApplication::palette();
    for (const auto which :
         {QStyle::SP_TitleBarMinButton, QStyle::SP_TitleBarMaxButton,
          QStyle::SP_TitleBarNormalButton, QStyle::SP_TitleBarCloseButton,
          QStyle::SP_TitleBarMenuButton, QStyle::SP_ToolBarHorizontalExtensionButton}) {
        SCOPED_TRACE(which);
        const QIcon icon = QApplication::style()->standardIcon(which);
        for (const qreal scale : {1.0, 1.5, 2.0}) {
            // The size is counted in device pixels: 16 at a scale of 1.5 must give 24, and at 2.0
            // it must give 32.
            EXPECT_EQ(icon.pixmap(QSize(16, 16), scale).size(), QSize(16, 16) * scale);
        }
        EXPECT_EQ(Ink(icon.pixmap(16)), palette.color(QPalette::Active, QPalette::ButtonText));
        EXPECT_EQ(Ink(icon.pixmap(16, QIcon::Disabled)),
                  palette.color(QPalette::Disabled, QPalette::ButtonText));
    }
}

// On a light selection, as a desktop of high contrast has it, the caption is written in the
// selection's text colour.
TEST_F(Mdi, TheActiveChildsCaptionIsWrittenInTheSelectionsTextColour) {
    // The palette belongs to the whole application, so it is put back before the test ends; later
    // tests in the process would otherwise draw with the contrast one.
    const QPalette before = QApplication::palette();
    ui.Start([] {
        QPalette contrast(Qt::white, Qt::black, Qt::black, Qt::black, Qt::black, Qt::white,
                          Qt::black);
        contrast.setColor(QPalette::Highlight, Qt::yellow);
        contrast.setColor(QPalette::HighlightedText, Qt::black);
        QApplication::setPalette(contrast);
    });
    // Eight wide letters make the title reach across the middle strip sampled below.
    const HWND child = AddChild("WWWWWWWW", {0, 0, 300, 200});
    const int middle = GetClientRect(child).Width() / 2;
    const int caption = GetSystemMetrics(SM_CYCAPTION);
    int written = 0;
    // The rows run over the caption, above the client area, leaving out two pixels at either edge.
    for (int y = -caption + 2; y < -2; ++y) {
        for (int x = middle - 30; x < middle + 30; ++x) {
            const Color pixel = ui.PixelAt(child, {x, y});
            // Yellow has full red and green, so neither it nor white passes; black does. Blue is
            // left out because yellow has none and it would tell nothing.
            written += pixel.red < 96 && pixel.green < 96;
        }
    }
    ui.Start([&] { QApplication::setPalette(before); });
    EXPECT_GT(written, 20);
}

// The pictures on a caption's buttons are drawn in the caption's text colour: the selection's text
// on the active child, the window's text on the others, under a light selection and a dark look.
TEST_F(Mdi, TheCaptionsButtonsAreDrawnInTheCaptionsTextColour) {
    // The active flag picks which child is examined: the active one must use the selection's text
    // colour, the other the window's text colour.
    struct Look {
        QColor face, text, selection, selected;
        bool active;
    };
    const QPalette before = QApplication::palette();
    for (const Look& look : {Look{Qt::black, Qt::white, Qt::yellow, Qt::black, true},
                             Look{QColor(49, 54, 59), QColor(239, 240, 241), QColor(61, 174, 233),
                                  Qt::white, false}}) {
        ui.Start([&] {
            QPalette palette(look.text, look.face, look.face, look.face, look.face, look.text,
                             look.face);
            palette.setColor(QPalette::Highlight, look.selection);
            palette.setColor(QPalette::HighlightedText, look.selected);
            QApplication::setPalette(palette);
        });
        const HWND child = AddChild("A", {0, 0, 300, 200});
        const HWND other = AddChild("B", {320, 0, 300, 200});
        // The child created last is the active one, so B is active and A is not.
        const HWND shown = look.active ? other : child;
        const QColor ink = look.active ? look.selected : look.text;
        const int width = GetClientRect(shown).Width();
        const int caption = GetSystemMetrics(SM_CYCAPTION);
        int drawn = 0;
        for (int y = -caption + 2; y < -2; ++y) {
            // Covers the right end of the caption, three times its height in width, where the
            // buttons are.
            for (int x = width - 3 * caption; x < width; ++x) {
                const Color pixel = ui.PixelAt(shown, {x, y});
                // A margin of 48 in each channel lets slightly blended pixels count as ink.
                drawn += std::abs(pixel.red - ink.red()) < 48 &&
                         std::abs(pixel.green - ink.green()) < 48 &&
                         std::abs(pixel.blue - ink.blue()) < 48;
            }
        }
        ui.Screenshot(look.active ? "caption_buttons_contrast" : "caption_buttons_dark");
        // Both children go before the next look, so each pass starts with an empty client and the
        // newest child is again the active one.
        ui.Start([&] {
            DestroyWindow(child);
            DestroyWindow(other);
        });
        EXPECT_GT(drawn, 20) << (look.active ? "active" : "inactive");
    }
    ui.Start([&] { QApplication::setPalette(before); });
}

// A child without an icon of its own shows the program's, once the program has one.
TEST_F(Mdi, AChildWithoutAnIconShowsTheProgramsInItsWindowMenu) {
    const QIcon program(Picture(Qt::darkCyan));
    QApplication::setWindowIcon(program);
    // Fetched while the program's icon is set. The icon is then cleared for the sake of later
    // tests, and the fetched one must still paint the old picture.
    const QIcon shown = QApplication::style()->standardIcon(QStyle::SP_TitleBarMenuButton);
    QApplication::setWindowIcon({});
    EXPECT_EQ(Ink(shown.pixmap(16)), QColor(Qt::darkCyan));
}

TEST_F(Mdi, ClosingAsksTheChildAndActivatesTheOneBefore) {
    const HWND a = AddChild("A");
    const HWND b = AddChild("B");
    const HWND c = AddChild("C");
    // A point inside the close button, 8 left of the right edge and 12 above the client area. It
    // is computed while C still exists.
    const Point closeButton{GetClientRect(c).right - 8, -12};
    refuseClosing = true;
    // Both ways of closing go through WM_CLOSE, so the child can refuse either.
    ui.Press("Ctrl+F4").Click(c, closeButton);
    EXPECT_TRUE(IsWindowVisible(c));

    refuseClosing = false;
    ui.Click(c, closeButton);
    EXPECT_FALSE(IsWindow(c));
    EXPECT_EQ(GetFocus(), b);
    ui.Press("Ctrl+F4");
    EXPECT_EQ(ActiveChild(), a);
    // The first Ctrl+F4 closes A, the last child. The remaining keys find no child and must
    // neither fail nor close the frame.
    ui.Press("Ctrl+F4 Ctrl+F4 Ctrl+F6");
    EXPECT_EQ(ActiveChild(), 0);
    EXPECT_TRUE(IsWindow(frame));
}

TEST_F(Mdi, TheTitlesMenuIsAPopupOfTheProgramsOwnLoop) {
    const HWND a = AddChild("A", {0, 0, 300, 200});
    ui.Click(a, {100, -10}, {.right = true});
    // It offers only what the window system's own does, and names the keys that close the child.
    EXPECT_THAT(ui.MenuItems(),
                ElementsAre("(Restore)", "Move", "Size", "Minimize", "Maximize", "-", "Close"));
    // The menu is still open here, being the active popup. The assertion stops the test before a
    // null pointer is used.
    const auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_TRUE(menu);
    // MenuItems leaves out what follows the tab, so the shortcut is read from the menu itself.
    EXPECT_THAT(menu->actions().back()->text().toStdString(), EndsWith("\tCtrl+F4"));
    ui.Menu("Close");
    EXPECT_FALSE(IsWindow(a));
}

TEST_F(Mdi, TilingFillsTheClientAndMaximizingIsHandedOn) {
    const HWND a = AddChild("A");
    const HWND b = AddChild("B");
    ui.Start([&] { SendMessage(client, WM_MDITILE); });
    EXPECT_TRUE(GetWindowRect(a).Intersection(GetWindowRect(b)).IsEmpty());
    // Two children are tiled side by side, without overlap and without a gap: their widths add up
    // to the frame's inner width.
    EXPECT_EQ(GetWindowRect(a).Width() + GetWindowRect(b).Width(), GetClientRect(frame).Width());
    EXPECT_EQ(ActiveChild(), b);

    // Ctrl+F6 activates A, which takes over the maximized state from B; closing A hands it back.
    ui.Start([&] { ShowWindow(b, SW_SHOWMAXIMIZED); }).Press("Ctrl+F6").Screenshot("mdi_maximized");
    EXPECT_TRUE(IsZoomed(a));
    ui.Press("Ctrl+F4");
    EXPECT_TRUE(IsZoomed(b));
    EXPECT_EQ(GetFocus(), b);
}

// A child comes back from its icon as it was before: maximized, or at its own place and size, by
// each way of restoring it.
TEST_F(Mdi, AMinimizedChildIsRestoredAsItWas) {
    const HWND a = AddChild("A", {10, 10, 310, 210});
    const HWND b = AddChild("B", {320, 0, 620, 200});
    // The title entries read the bounds when they run, at which time A is an icon, so they hit the
    // icon's caption.
    const std::pair<const char*, std::function<void()>> ways[] = {
        {"command", [&] { ShowWindow(a, SW_RESTORE); }},
        {"shown plainly", [&] { ShowWindow(a, SW_SHOWNORMAL); }},
        {"system command", [&] { SendMessage(a, WM_SYSCOMMAND, SC_RESTORE); }},
        {"window list", [&] { ui.Menu("Window", "1 A"); }},
        {"title", [&] { ui.DoubleClick(client, GetWindowBounds(a).Center()); }},
        {"title's menu",
         [&] { ui.Click(client, GetWindowBounds(a).Center(), {.right = true}).Menu("Restore"); }},
    };
    for (const auto& [way, restore] : ways) {
        // Here A is maximized before it becomes an icon, and B is activated so that the restoring
        // starts from an inactive child.
        ui.Start([&] {
            ShowWindow(a, SW_SHOWMAXIMIZED);
            ShowWindow(a, SW_MINIMIZE);
            SendMessage(client, WM_MDIACTIVATE, b);
        });
        restore();
        EXPECT_TRUE(IsZoomed(a)) << way;
        EXPECT_FALSE(IsIconic(a)) << way;

        // A is still maximized from the first half, so SW_RESTORE first returns it to its own
        // size. The same way of restoring must now give that size, which rules out a fixed answer
        // for either case.
        ui.Start([&] {
            ShowWindow(a, SW_RESTORE);
            ShowWindow(a, SW_MINIMIZE);
        });
        restore();
        EXPECT_FALSE(IsZoomed(a)) << way;
        EXPECT_EQ(GetWindowBounds(a), (Rect{10, 10, 310, 210})) << way;
    }
}

TEST_F(Mdi, CascadingKeepsTheActiveChildInFrontAndNoArrangementCoversTheIcons) {
    const HWND children[] = {AddChild("A"), AddChild("B"), AddChild("C"), AddChild("D")};
    const auto [a, b, c, d] = children;
    ui.Start([&] {
        ShowWindow(children[2], SW_MINIMIZE);
        ShowWindow(children[3], SW_MINIMIZE);
        // A is made active before the cascade, although B was created later, so the front place
        // must come from activation and not from age.
        SendMessage(client, WM_MDIACTIVATE, children[0]);
        SendMessage(client, WM_MDICASCADE);
        SendMessage(client, WM_MDIICONARRANGE);
    });
    ui.Screenshot("mdi_cascade");
    EXPECT_EQ(WindowFromPoint(GetWindowRect(a).Center()), a);
    // The active child is the last step of the cascade, so it lies lower than B as well as in
    // front of it.
    EXPECT_LT(GetWindowRect(b).top, GetWindowRect(a).top);
    EXPECT_GT(GetWindowRect(a).Width(), GetClientRect(client).Width() / 2);
    EXPECT_TRUE(IsIconic(c));
    // Icons stand on the client's bottom edge, in a row from C to D without a gap.
    EXPECT_EQ(GetWindowBounds(c).bottom, GetClientRect(client).bottom);
    EXPECT_EQ(GetWindowBounds(d).left, GetWindowBounds(c).right);

    // Neither arrangement covers the icons, whose row the windows above end on.
    for (const unsigned arrangement : {WM_MDICASCADE, WM_MDITILE}) {
        ui.Start([&] {
            SendMessage(client, arrangement);
            SendMessage(client, WM_MDIICONARRANGE);
        });
        for (const HWND open : {a, b}) {
            EXPECT_LE(GetWindowBounds(open).bottom, GetWindowBounds(c).top) << arrangement;
        }
        // The lower of the two windows must end exactly where the icon row begins, so no strip is
        // wasted.
        EXPECT_EQ(std::max(GetWindowBounds(a).bottom, GetWindowBounds(b).bottom),
                  GetWindowBounds(c).top)
            << arrangement;
    }
}

// Windows tiled or cascaded over a maximized one come back to their own size; where the icons fill
// a small client, the windows are still placed inside it, and large enough to be seen.
TEST_F(Mdi, ArrangingRestoresAMaximizedChildAndFitsASmallClient) {
    const HWND a = AddChild("A");
    const HWND b = AddChild("B");
    const HWND c = AddChild("C");
    ui.Start([&] {
        ShowWindow(b, SW_SHOWMAXIMIZED);
        SendMessage(client, WM_MDITILE);
    });
    for (const HWND open : {a, b, c}) EXPECT_FALSE(IsZoomed(open));
    EXPECT_TRUE(GetWindowRect(a).Intersection(GetWindowRect(b)).IsEmpty());
    EXPECT_TRUE(GetWindowRect(b).Intersection(GetWindowRect(c)).IsEmpty());

    std::vector<HWND> icons;
    for (const char* title : {"D", "E", "F", "G", "H", "I", "J", "K", "L", "M"}) {
        icons.push_back(AddChild(title));
    }
    ui.Start([&] {
        // Shrunk before the ten children become icons, so that their rows compete with the open
        // windows for a client of 220 by 110.
        MoveWindow(client, {0, 0, 220, 110});
        for (const HWND icon : icons) ShowWindow(icon, SW_MINIMIZE);
    });
    const Rect room = GetClientRect(client);
    for (const unsigned arrangement : {WM_MDICASCADE, WM_MDITILE}) {
        ui.Start([&] { SendMessage(client, arrangement); });
        for (const HWND open : {a, b, c}) {
            const Rect bounds = GetWindowBounds(open);
            // An intersection equal to the bounds means that the window lies wholly inside the
            // client.
            EXPECT_EQ(bounds.Intersection(room), bounds) << arrangement;
            EXPECT_GE(bounds.Height(), GetSystemMetrics(SM_CYCAPTION)) << arrangement;
        }
    }
}

TEST_F(Mdi, ChildrenWithoutBoundsStepDownInsideTheClient) {
    const Rect room = GetClientRect(client);
    std::vector<Rect> placed;
    for (const char* title : {"A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L"}) {
        // The bounds are recorded as each child is created, and twelve children in a row test that
        // the stepping stays within the client.
        placed.push_back(GetWindowBounds(AddChild(title)));
        EXPECT_EQ(placed.back().Intersection(room), placed.back()) << title;
    }
    EXPECT_EQ(placed[0].TopLeft(), room.TopLeft());
    EXPECT_GT(placed[1].top, placed[0].top);
    EXPECT_GT(placed[1].left, placed[0].left);
}

TEST_F(Mdi, APlacementFromALargerFrameIsKeptInsideTheClient) {
    const HWND child = AddChild("A");
    const Rect room = GetClientRect(client);
    ui.Start([&] {
        // The wanted width is the client's plus 40. With a client 700 wide, the edges 660 and 1400
        // become 0 and 700; the top stays at 10, since the height fits.
        SetWindowPlacement(child, {.normal = {room.right - 40, 10, room.right * 2, room.bottom}});
    });
    EXPECT_EQ(GetWindowBounds(child), (Rect{0, 10, room.right, room.bottom}));
    ui.Start([&] { SetWindowPlacement(child, {.normal = {30, 20, 230, 120}}); });
    EXPECT_EQ(GetWindowBounds(child), (Rect{30, 20, 230, 120}));
}

TEST_F(Mdi, AHiddenFrameKeepsItsActiveChild) {
    ui.Start([&] { ShowWindow(frame, SW_HIDE); });
    const HWND a = AddChild("A");
    AddChild("B");
    SendMessage(client, WM_MDIACTIVATE, a);
    // Forgets the activations made while hidden, so the empty log below proves that showing the
    // frame activates nobody anew.
    log.clear();
    ui.Start([&] { ShowWindow(frame, SW_SHOW); });
    EXPECT_THAT(log, IsEmpty());
    EXPECT_EQ(GetFocus(), a);
    EXPECT_EQ(WindowFromPoint(ClientToScreen(a, GetClientRect(a).Center())), a);
}

/// A press in the first child starts a drag; the second takes drops on the rows of its list.
class Dragging : public Frame {
protected:
    // Any nonzero value would do: it lets the tests see that DragObject returns the target's own
    // reply, where a cancelled drag gives 0.
    static constexpr LRESULT kTaken = 7;

    Dragging() {
        source = AddChild("Source", {0, 0, 300, 200});
        target = AddChild("Target", {320, 0, 620, 200});
        ui.Start([this] {
            list =
                CreateWindow({kListBoxClass, "", WS_CHILD | WS_VISIBLE, {0, 0, 200, 120}, target});
            for (int row = 0; row < 30; ++row) SendMessage(list, LB_ADDSTRING, 0, ToParam("Row"));
            // With row 5 on top, row 7 is the third visible one. The drag reports visible rows
            // counted from 0, so the tests expect "over 2". The scroll must come before the
            // rectangle is asked for.
            SendMessage(list, LB_SETTOPINDEX, 5);
        });
        Rect row;
        SendMessage(list, LB_GETITEMRECT, 7, ToParam(&row));
        thirdRow = row.Center();
        // Comes last, as it starts the drag: source, target and the list's point must be set. The
        // press returns while DragObject is still running.
        ui.MouseDown(source, {10, 10});
        log.clear();
    }

    // Stops the driver while this class's members and its ChildProc still exist, since a drag may
    // be under way; the base destructor would be too late.
    ~Dragging() override { ui.Stop(); }

    LRESULT ChildProc(HWND window, unsigned message, WPARAM wParam, LPARAM lParam) override {
        if (window == source && message == WM_LBUTTONDOWN) answer = DragObject(source, {});
        if (window != target) return Frame::ChildProc(window, message, wParam, lParam);
        // Deferred in a lambda because lParam points to a DragInfo just in the drag messages; for
        // others it must not be read as one.
        const auto row = [lParam] { return FromParam<const DragInfo>(lParam)->row; };
        switch (message) {
        // Accepts while wParam is zero and refuses otherwise, as over the caption, which the test
        // sees as "out".
        case WM_QUERYDROPOBJECT: return !wParam;
        case WM_DRAGSELECT: Log(wParam ? "in" : "out"); return 0;
        case WM_DRAGMOVE:
            Log("over " + std::to_string(row()) + (IsKeyDown(VK_CONTROL) ? " ctrl" : ""));
            return row() >= 0;
        case WM_DROPOBJECT:
            // The mouse capture has to be released before the drop is delivered; otherwise
            // "captured" appears in place of the row and the test fails.
            Log(GetCapture() ? "captured" : "drop " + std::to_string(row()));
            return kTaken;
        default: return Frame::ChildProc(window, message, wParam, lParam);
        }
    }

    HWND list = 0;
    Point thirdRow;
    // Empty until DragObject returns, which keeps a drag still running apart from one that ended
    // with 0.
    std::optional<LRESULT> answer;
    HWND source = 0;
    HWND target = 0;
};

TEST_F(Dragging, TellsTheTargetTheVisibleRowAndTheKeys) {
    // The first point is right of the 200 wide list and gives row -1, the second is on the caption
    // and ends the stay, and the third enters again over a row.
    ui.MouseMove(target, {250, 50}).MouseMove(target, {100, -10}).MouseMove(list, thirdRow);
    ui.Hold("Ctrl").MouseUp(list, thirdRow).Release("Ctrl");
    // The number of move messages for one position is not fixed, so equal neighbours are folded
    // into one.
    log.erase(std::unique(log.begin(), log.end()), log.end());
    EXPECT_THAT(log, ElementsAre("in", "over -1", "out", "in", "over 2", "over 2 ctrl", "drop 2"));
    EXPECT_EQ(answer, kTaken);
}

TEST_F(Dragging, EscCancels) {
    // The button goes up after Esc, and the log must show no drop for it.
    ui.MouseMove(list, thirdRow).Press("Esc").MouseUp(list, thirdRow);
    EXPECT_THAT(log, ElementsAre("in", "over 2", "out"));
    EXPECT_EQ(answer, 0);
}

}  // namespace
