// Windows, their messages, input and painting.

#include "platform/windows/core/window.h"

#include <QApplication>
#include <QInputMethodEvent>
#include <QProxyStyle>
#include <gmock/gmock.h>

#include "platform/windows/dialog.h"
#include "platform/windows/input.h"
#include "tests/support/driver/driver.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

constexpr Color kRed{255, 0, 0};
// The panes are 100 by 100 in the frame's client area. Their left edges are 140 apart, so x = 5 in
// the right pane is x = 145 as the left one counts.
constexpr Rect kLeftPane{10, 10, 110, 110};
constexpr Rect kRightPane{150, 10, 250, 110};

// One recorded message. The lParam is left out, so positions do not enter a comparison. The wParam
// does, and it defaults to zero: Seen{window, message} expects a wParam of zero rather than any at
// all.
struct Seen {
    HWND window;
    unsigned message;
    WPARAM wParam = 0;

    bool operator==(const Seen&) const = default;
    friend void PrintTo(const Seen& seen, std::ostream* out) {
        *out << std::hex << seen.window << ':' << seen.message << '(' << seen.wParam << ')';
    }
};

/// A frame with two panes, whose messages the test can watch and answer.
class Windows : public testing::Test {
protected:
    // Both classes share one procedure, bound to this fixture, and are registered before the first
    // window is made. Make asks for "PROBE" where "Probe" was registered, so the fixture also
    // relies on class names matching without regard to case. The left pane starts with the focus,
    // which several tests count on.
    Windows() {
        RegisterClass({"Probe", std::bind_front(&Windows::Procedure, this)});
        RegisterClass({"Twice", std::bind_front(&Windows::Procedure, this), CS_DBLCLKS});
        frame = Make(WS_OVERLAPPEDWINDOW, {50, 50, 450, 350}, 0);
        left = Make(WS_CHILD, kLeftPane, frame);
        right = Make(WS_CHILD, kRightPane, frame);
        ui.Start([this] { SetFocus(left); });
    }
    // ui was declared after handlers and is destroyed before it. Handlers often hold references to
    // locals of a test's body, which are gone by now, so they are dropped before a late message
    // can reach them.
    ~Windows() override { handlers.clear(); }

    static HWND Make(WindowStyle style, Rect bounds, HWND parent) {
        return CreateWindow({"PROBE", "Probe", style | WS_VISIBLE, bounds, parent});
    }

    // Records a watched message before its handler runs, so whatever the handler causes is listed
    // after it. The default procedure follows in either case: a handler can add to a message's
    // effect but cannot swallow it.
    LRESULT Procedure(HWND window, unsigned message, WPARAM wParam, LPARAM lParam) {
        if (std::ranges::count(watched, message)) seen.push_back({window, message, wParam});
        if (const auto found = handlers.find({window, message}); found != handlers.end()) {
            // A copy is called, because the handler may run a loop or change handlers, and its own
            // entry must not be destroyed while it executes.
            std::function(found->second)(lParam);
        }
        return DefWindowProc(window, message, wParam, lParam);
    }

    std::vector<Seen> Take() { return std::exchange(seen, {}); }

    std::vector<unsigned> watched;
    std::vector<Seen> seen;
    std::map<std::pair<HWND, unsigned>, std::function<void(LPARAM)>> handlers;
    Driver ui;
    HWND frame = 0;
    HWND left = 0;
    HWND right = 0;
};

// A message and a timer are pending when the window ends, and neither may be delivered afterwards.
TEST_F(Windows, AStaleHandleIsRefusedAndNotReusedSoon) {
    PostMessage(right, WM_USER);
    SetTimer(right, 1, 1);
    DestroyWindow(right);
    watched = {WM_USER, WM_TIMER};

    EXPECT_NE(Make(WS_CHILD, kRightPane, frame), right);
    // The chain goes on as long as the calls return something false, so the expectation holds if
    // all of them were made and refused.
    EXPECT_FALSE(DestroyWindow(right) || PostMessage(right, WM_USER) || SetTimer(right, 1, 1) ||
                 SetProp(right, "x", 1) || SetFocus(right) || SetCapture(right) ||
                 IsWindowEnabled(right) || GetParent(right) || Make(WS_CHILD, {}, right));
    EXPECT_EQ(GetWindowText(right), "");
    EXPECT_EQ(GetClientRect(right), Rect{});
    ShowWindow(right, SW_SHOW);
    MoveWindow(right, kLeftPane);
    ScrollWindow(right, 1, 1);
    UpdateWindow(right);
    SetScrollRange(right, SB_VERT, {0, 9});
    EXPECT_EQ(GetFocus(), left);
    EXPECT_EQ(CreateWindow({"NoSuchClass"}), 0);
    ui.Wait(20);
    EXPECT_THAT(seen, IsEmpty());
}

// The press is still being handled by the left pane when its frame is destroyed, and the box then
// runs a loop within that handler. The widget has to outlive the handler, hidden, though the
// window is already gone.
TEST_F(Windows, AWindowCanEndInsideItsChildsHandlerWhichThenRunsALoop) {
    const HWND owned = Make(WS_POPUP, {500, 50, 600, 150}, frame);
    const HWND other = Make(WS_POPUP, {500, 200, 600, 300}, 0);
    const QPointer<QWidget> widget = windows::WidgetOf(frame);
    watched = {WM_DESTROY};
    handlers[{left, WM_LBUTTONDOWN}] = [&](LPARAM) {
        DestroyWindow(frame);
        MessageBox(0, "Gone", "");
    };
    ui.MouseDown(left, {5, 5});
    ASSERT_TRUE(widget);
    EXPECT_FALSE(widget->isVisible());
    ui.MouseUp(other, {}).Answer("Gone");

    EXPECT_FALSE(widget);
    // The owned popup ends first, then the frame, then its children. The window called other has
    // no owner and is not destroyed with them.
    EXPECT_THAT(seen, ElementsAre(Seen{owned, WM_DESTROY}, Seen{frame, WM_DESTROY},
                                  Seen{left, WM_DESTROY}, Seen{right, WM_DESTROY}));
}

TEST_F(Windows, AChildsEndMayBringAboutItsParents) {
    watched = {WM_NCDESTROY};
    // The frame hears of the left pane's end while that end is under way, and destroys itself. The
    // right pane then goes first, and the left one still ends just once, before the frame.
    handlers[{frame, WM_PARENTNOTIFY}] = [&](LPARAM) { DestroyWindow(frame); };
    ui.Start([&] { DestroyWindow(left); });

    EXPECT_THAT(seen, ElementsAre(Seen{right, WM_NCDESTROY}, Seen{left, WM_NCDESTROY},
                                  Seen{frame, WM_NCDESTROY}));
    EXPECT_EQ(GetFocus(), 0);
    EXPECT_EQ(GetActiveWindow(), 0);
}

TEST_F(Windows, FocusChangesAtOnceAndCanBeTakenBack) {
    watched = {WM_SETFOCUS, WM_KILLFOCUS};
    // SetFocus returns the former holder, and the wParam of both messages names the other window.
    EXPECT_EQ(SetFocus(right), left);
    EXPECT_THAT(Take(),
                ElementsAre(Seen{left, WM_KILLFOCUS, right}, Seen{right, WM_SETFOCUS, left}));

    // Taking the focus back while losing it must win over the change under way: the left pane is
    // not told that it has the focus, and the toolkit agrees with GetFocus.
    handlers[{right, WM_KILLFOCUS}] = [&](LPARAM) { SetFocus(right); };
    ui.Start([&] { SetFocus(left); });
    EXPECT_EQ(GetFocus(), right);
    EXPECT_THAT(seen, testing::Not(Contains(Seen{left, WM_SETFOCUS, right})));
    EXPECT_EQ(windows::HandleOf(QApplication::focusWidget()), right);
}

TEST_F(Windows, ADisabledFrameTakesNoInputButTheWindowsThatItOwnsDo) {
    const HWND owned = Make(WS_POPUP | WS_CAPTION, {500, 50, 600, 150}, left);
    watched = {WM_ENABLE, WM_LBUTTONDOWN, WM_CHAR, WM_CLOSE};
    EnableWindow(frame, false);
    // Disabling it again changes nothing, so a single WM_ENABLE is expected.
    EnableWindow(frame, false);
    // The click on the left pane and the frame's closing leave no trace; the click and the key on
    // the popup arrive, although its owner lies within the disabled frame.
    ui.Click(left).Click(owned).Type("a").Start([&] { windows::WidgetOf(frame)->close(); });

    EXPECT_THAT(Take(),
                ElementsAre(Seen{frame, WM_ENABLE, 0}, Seen{owned, WM_LBUTTONDOWN, MK_LBUTTON},
                            Seen{owned, WM_CHAR, 'a'}));
    EXPECT_TRUE(windows::WidgetOf(left)->isEnabled());

    DestroyWindow(owned);
    EnableWindow(frame, true);
    EXPECT_EQ(GetFocus(), left);
    ui.Start([&] { windows::WidgetOf(frame)->close(); });
    EXPECT_FALSE(IsWindow(frame));
}

TEST_F(Windows, KeysBecomeWholeCharactersAndHooksSeeThemFirst) {
    watched = {WM_CHAR, WM_SYSCHAR};
    std::optional<Hook> hook;
    // The hook swallows the x by returning true, and ends itself from within its own call, so é is
    // the first character to arrive.
    hook.emplace(WH_KEYBOARD, [&](MSG&) {
        hook.reset();
        return true;
    });
    ui.Type("xé").Press("Tab Ctrl+C Ctrl+Enter Delete Alt+N").Start([] {
        QInputMethodEvent event;
        // This character takes two UTF-16 units but has to arrive as one WM_CHAR.
        event.setCommitString("𠮷");
        QApplication::sendEvent(QApplication::focusWidget(), &event);
    });
    // Ctrl+C and Delete yield no character, while Ctrl+Enter yields a line feed and Alt+N a
    // WM_SYSCHAR.
    EXPECT_THAT(seen, ElementsAre(Seen{left, WM_CHAR, U'é'}, Seen{left, WM_CHAR, '\t'},
                                  Seen{left, WM_CHAR, '\n'}, Seen{left, WM_SYSCHAR, 'n'},
                                  Seen{left, WM_CHAR, U'𠮷'}));

    EXPECT_TRUE((ui.Hold("Shift"), IsKeyDown(VK_SHIFT)));
    EXPECT_FALSE((ui.Release("Shift"), IsKeyDown(VK_SHIFT)));
}

TEST_F(Windows, APressIsAnnouncedAndDoubleClicksNeedTheClassStyle) {
    watched = {WM_MOUSEMOVE, WM_PARENTNOTIFY, WM_RBUTTONDOWN};
    ui.Click(right, {5, 5}, {.right = true});
    // The parent hears of the press before the child does, with the message in the wParam.
    EXPECT_THAT(Take(),
                ElementsAre(Seen{right, WM_MOUSEMOVE}, Seen{frame, WM_PARENTNOTIFY, WM_RBUTTONDOWN},
                            Seen{right, WM_RBUTTONDOWN, MK_RBUTTON}));

    const HWND twice = CreateWindow({"Twice", "", WS_CHILD | WS_VISIBLE, {0, 200, 50, 250}, frame});
    watched = {WM_LBUTTONDBLCLK};
    seen.clear();
    ui.DoubleClick(left, {5, 5}).DoubleClick(twice, {5, 5});
    EXPECT_THAT(seen, ElementsAre(Seen{twice, WM_LBUTTONDBLCLK, MK_LBUTTON}));
}

TEST_F(Windows, TheCaptureGetsEveryPointWithinTheClipUntilABoxOpens) {
    Point point;
    handlers[{left, WM_MOUSEMOVE}] = [&](LPARAM lParam) { point = PointOf(lParam); };
    SetCapture(left);
    ui.MouseMove(right, {5, 6});
    // The point is counted from the capturing pane, even outside it: 150 - 10 + 5 = 145.
    EXPECT_EQ(point, (Point{kRightPane.left - kLeftPane.left + 5, 6}));
    ClipCursor(GetWindowRect(left));
    ui.MouseMove(right, {5, 7});
    // The clip stops x = 145 at 99, the last column of a pane 100 wide, since the right edge is
    // exclusive; y lies within it and stays 7.
    EXPECT_EQ(point, (Point{kLeftPane.Width() - 1, 7}));

    watched = {WM_CANCELMODE};
    ui.Start([] { MessageBox(0, "Stop", ""); }).Answer("Stop");
    EXPECT_THAT(seen, ElementsAre(Seen{left, WM_CANCELMODE}));
    EXPECT_EQ(GetCapture(), 0);
}

TEST_F(Windows, APrivateLoopTakesOnlyWhatItAsksFor) {
    const HWND inner = Make(WS_CHILD, {0, 0, 20, 20}, right);
    watched = {WM_USER, WM_PAINT};
    // The message for the left pane is posted first yet must wait: the private loop takes those
    // for the right pane and its child. The empty entry marks that loop's end, so what stands
    // after it came from the ordinary loop.
    ui.Start([&] {
        seen.clear();
        PostMessage(left, WM_USER, 1);
        PostMessage(inner, WM_USER, 2);
        InvalidateRect(left);
        while (const auto message = PeekMessage({right})) DispatchMessage(*message);
        seen.push_back({});
    });
    EXPECT_THAT(seen, ElementsAre(Seen{inner, WM_USER, 2}, Seen{}, Seen{left, WM_USER, 1},
                                  Seen{left, WM_PAINT}));
}

TEST_F(Windows, TimersArePerWindowAndTickUnderABox) {
    watched = {WM_TIMER};
    // Both timers have the number 1, so killing the left pane's must leave the right one's
    // running, also once its window is hidden.
    SetTimer(left, 1, 1);
    SetTimer(right, 1, 1);
    KillTimer(left, 1);
    ShowWindow(right, SW_HIDE);
    ui.Start([] { MessageBox(0, "Wait", ""); });
    seen.clear();
    ui.WaitUntil([&] { return seen.size() > 1; });
    KillTimer(right, 1);
    ui.Answer("Wait");
    EXPECT_THAT(seen, testing::Each(Seen{right, WM_TIMER, 1}));
}

TEST_F(Windows, AnIdleLoopSleeps) {
    // std::clock counts processor time rather than elapsed time, so a loop that kept polling
    // through the wait would exceed this fifth of a second.
    const std::clock_t before = std::clock();
    ui.Wait(400);
    EXPECT_LT(std::clock() - before, CLOCKS_PER_SEC / 5);
}

TEST_F(Windows, SizesAreReportedAtOnceAndOnlyWhenTheyChange) {
    // Without WS_VISIBLE it is not shown, yet its size is known and a change to it is reported at
    // once.
    const HWND hidden = CreateWindow({"Probe", "", WS_OVERLAPPEDWINDOW, {0, 0, 200, 100}});
    EXPECT_EQ(GetClientRect(hidden), (Rect{0, 0, 200, 100}));
    watched = {WM_SIZE};
    MoveWindow(hidden, {0, 0, 300, 200});
    EXPECT_EQ(GetClientRect(hidden), (Rect{0, 0, 300, 200}));
    EXPECT_THAT(Take(), ElementsAre(Seen{hidden, WM_SIZE}));

    ui.Start([&] {
        ShowWindow(hidden, SW_SHOW);
        MoveWindow(left, kLeftPane.Offset(5, 5));
    });
    EXPECT_THAT(Take(), IsEmpty());

    ui.Start([&] { ShowWindow(frame, SW_SHOWMAXIMIZED); });
    EXPECT_EQ(seen.back(), (Seen{frame, WM_SIZE, SIZE_MAXIMIZED}));
    // The placement remembers the size from before maximising: 450 - 50 by 350 - 50.
    EXPECT_EQ(GetWindowPlacement(frame).normal.Extent(), (Size{400, 300}));

    SetWindowPlacement(hidden, {.normal = {9000, 9000, 9300, 9200}});
    EXPECT_LE(GetWindowRect(hidden).right, GetSystemMetrics(SM_CXSCREEN));
}

TEST_F(Windows, PixelsStayAndScrollAndTheCaretLeavesThemAlone) {
    DeviceContext(left).FillRect({0, 20, 10, 30}, kRed);
    Rect repainted;
    handlers[{left, WM_PAINT}] = [&](LPARAM) { repainted = PaintContext(left).Area(); };
    ScrollWindow(left, 0, -20);
    UpdateWindow(left);
    // Moving up by 20 bares rows 80 to 99, and just these are repainted. The red moves from rows
    // 20-29 to 0-9, so (5, 5) is red and (5, 25) shows what was in row 45.
    EXPECT_EQ(repainted, (Rect{0, 80, 100, 100}));
    EXPECT_EQ(ui.PixelAt(left, {5, 5}), kRed);
    EXPECT_EQ(ui.PixelAt(left, {5, 25}), GetSysColor(COLOR_WINDOW));

    CreateCaret(left, {10, 10});
    ShowCaret(left);
    EXPECT_NE(ui.PixelAt(left, {5, 5}), kRed);
    HideCaret(left);
    EXPECT_EQ(ui.PixelAt(left, {5, 5}), kRed);
}

TEST_F(Windows, ScrollingMovesThePixelsInEachDirection) {
    constexpr Point kMoves[] = {{0, 10}, {0, -10}, {10, 0}, {-10, 0}, {7, -5}, {-3, 4}};
    for (const Point move : kMoves) {
        SCOPED_TRACE(testing::Message() << move.x << "," << move.y);
        DeviceContext(left).FillRect({0, 0, 100, 100}, GetSysColor(COLOR_WINDOW));
        DeviceContext(left).FillRect({40, 40, 50, 50}, kRed);
        ScrollWindow(left, move.x, move.y);
        UpdateWindow(left);
        EXPECT_EQ(ui.PixelAt(left, {40 + move.x, 40 + move.y}), kRed);
        EXPECT_EQ(ui.PixelAt(left, {49 + move.x, 49 + move.y}), kRed);
        // Picks a corner of the old square that the moved one leaves bare. For {7, -5} that is
        // (40, 49): the square now covers 47 to 56 across and 35 to 44 down.
        const Point behind{move.x > 0 ? 40 : 49, move.y > 0 ? 40 : 49};
        EXPECT_EQ(ui.PixelAt(left, behind), GetSysColor(COLOR_WINDOW));
        EXPECT_EQ(ui.PixelAt(left, {39 + move.x, 39 + move.y}), GetSysColor(COLOR_WINDOW));
    }
}

TEST_F(Windows, WhatAnOpaqueChildCoversIsPaintedOnceItComesIntoView) {
    const Rect whole{0, 0, kLeftPane.Width(), kLeftPane.Height()};
    const HWND cover = Make(WS_CHILD, whole, left);
    handlers[{left, WM_PAINT}] = [&](LPARAM) { PaintContext(left).FillRect(whole, kRed); };
    watched = {WM_PAINT};
    ui.Start([&] { InvalidateRect(left); }).Wait(20);
    // The cover hides the whole pane, so the pane's own painting is held back though it is
    // invalid, and it comes once the cover is hidden.
    const std::vector<Seen> covered = Take();
    EXPECT_THAT(covered, Contains(Seen{cover, WM_PAINT}));
    EXPECT_THAT(covered, Not(Contains(Seen{left, WM_PAINT})));

    ui.Start([&] { ShowWindow(cover, SW_HIDE); }).WaitUntil([&] { return !seen.empty(); });
    EXPECT_THAT(Take(), ElementsAre(Seen{left, WM_PAINT}));
    EXPECT_EQ(ui.PixelAt(left, {5, 5}), kRed);
}

TEST_F(Windows, ANewPaletteRepaintsThem) {
    ui.Start([] {
        QPalette dark;
        dark.setColor(QPalette::Base, Qt::black);
        QApplication::setPalette(dark);
    });
    EXPECT_EQ(ui.PixelAt(left, {5, 5}), Color{});
}

TEST_F(Windows, GreyedTextStaysVisibleOnAPaletteOfPureBlack) {
    const QPalette before = QApplication::palette();
    // As a desktop's theme derives the greyed colours from a face of black: black again.
    ui.Start([] {
        QPalette black(Qt::white, Qt::black, Qt::black, Qt::black, Qt::black, Qt::white, Qt::black);
        for (const auto role : {QPalette::Text, QPalette::WindowText, QPalette::ButtonText})
            black.setColor(QPalette::Disabled, role, Qt::black);
        QApplication::setPalette(black);
    });
    EXPECT_NE(GetSysColor(COLOR_GRAYTEXT), GetSysColor(COLOR_WINDOW));
    const QPalette shown = QApplication::palette();
    for (const auto role : {QPalette::WindowText, QPalette::ButtonText}) {
        const QColor greyed = shown.color(QPalette::Disabled, role);
        EXPECT_GT(greyed.lightness(), 64) << role;
        EXPECT_LT(greyed.lightness(), 192) << role;
    }
    // A palette whose greyed text can be seen keeps it.
    ui.Start([&] { QApplication::setPalette(before); });
    EXPECT_EQ(QApplication::palette().color(QPalette::Disabled, QPalette::Text),
              before.color(QPalette::Disabled, QPalette::Text));
}

/// A desktop whose palette is all black but for its text: its greyed text black too.
class BlackDesktop : public QProxyStyle {
public:
    // The toolkit has a style polish the palette when the style is set, so replacing it here
    // stands for a desktop's own theme.
    void polish(QPalette& palette) override {
        palette =
            QPalette(Qt::white, Qt::black, Qt::black, Qt::black, Qt::black, Qt::white, Qt::black);
        for (const auto role : {QPalette::Text, QPalette::WindowText, QPalette::ButtonText})
            palette.setColor(QPalette::Disabled, role, Qt::black);
    }
};

TEST_F(Windows, TheDesktopsOwnGreyedTextComesBackWhenItsPaletteTurnsLightAgain) {
    const QPalette light = QApplication::palette();
    ui.Start([] { QApplication::setStyle(new BlackDesktop); });
    EXPECT_NE(GetSysColor(COLOR_GRAYTEXT), GetSysColor(COLOR_WINDOW));
    // The desktop's palette as the toolkit's own style gives it.
    ui.Start([] { QApplication::setStyle(new QProxyStyle); });
    // The mended greys must not have stuck: under an ordinary style the greyed colours are those
    // from before.
    const QPalette shown = QApplication::palette();
    for (const auto role : {QPalette::Text, QPalette::WindowText, QPalette::ButtonText})
        EXPECT_EQ(shown.color(QPalette::Disabled, role), light.color(QPalette::Disabled, role))
            << role;
    // A second black palette is mended as the first was.
    ui.Start([] { QApplication::setStyle(new BlackDesktop); });
    EXPECT_NE(GetSysColor(COLOR_GRAYTEXT), GetSysColor(COLOR_WINDOW));
}

TEST(WindowsAtScaleTwo, KeepEveryPixelOfTheScreen) {
    // The toolkit reads this when the application starts, so it is set before the driver exists
    // and removed straight after, lest later tests be scaled. The Windows fixture would have made
    // its driver before this body ran.
    setenv("QT_SCALE_FACTOR", "2", 1);
    Driver ui;
    unsetenv("QT_SCALE_FACTOR");
    RegisterClass({"Plain"});
    const HWND window = CreateWindow({"Plain", "", WS_POPUP | WS_VISIBLE, {0, 0, 40, 20}});
    UpdateWindow(window);
    DeviceContext(window).TextOut({0, 0}, "Wave");

    const QImage shown = windows::WidgetOf(window)->grab().toImage();
    ASSERT_EQ(shown.size(), QSize(80, 40));
    // Halving and doubling leaves a picture unchanged if every block of 2 by 2 pixels has one
    // colour. A difference shows that the text was drawn at the screen's full resolution.
    EXPECT_NE(shown, shown.scaled(40, 20).scaled(80, 40));
}

TEST_F(Windows, ScrollBarsOnlyReport) {
    SetScrollRange(left, SB_VERT, {0, 50, 10});
    const int width = GetClientRect(left).Width();
    EXPECT_EQ(width, kLeftPane.Width() - GetSystemMetrics(SM_CXVSCROLL));

    watched = {WM_VSCROLL};
    // Five beyond the client width is within the bar, and five above the bottom is its lower
    // arrow.
    ui.Click(left, {width + 5, kLeftPane.Height() - 5});
    EXPECT_THAT(Take(), ElementsAre(Seen{left, WM_VSCROLL, SB_LINEDOWN}));
    // The bar reports but does not move by itself; the handler below has to set the position.
    EXPECT_EQ(GetScrollPos(left, SB_VERT), 0);

    handlers[{left, WM_VSCROLL}] = [&](LPARAM at) {
        SetScrollPos(left, SB_VERT, ScrollPosition(at));
    };
    ui.MouseDown(left, {width + 5, 22})
        .MouseMove(left, {width + 5, 95})
        .MouseUp(left, {width + 5, 95});
    EXPECT_THAT(Take(), ElementsAre(Seen{left, WM_VSCROLL, SB_THUMBTRACK},
                                    Seen{left, WM_VSCROLL, SB_THUMBPOSITION}));
    EXPECT_EQ(GetScrollPos(left, SB_VERT), 50);

    ui.Wheel(left, 1);
    EXPECT_THAT(seen, Contains(Seen{left, WM_VSCROLL, SB_LINEUP}).Times(3));
    SetScrollRange(left, SB_VERT, {});
    EXPECT_EQ(GetClientRect(left).Width(), kLeftPane.Width());
}

TEST_F(Windows, TheWaitCursorShowsWithoutALoopAndStepsAsideForABox) {
    std::vector<bool> waiting;
    ui.Start([&] {
        const WaitCursor wait;
        waiting.push_back(QApplication::overrideCursor());
        MessageBox(0, "Sure?", "");
        waiting.push_back(QApplication::overrideCursor());
    });
    // The box is open here, though the guard still exists. After the answer the last reading
    // within the block is true, and the one after the guard has ended is false.
    waiting.push_back(QApplication::overrideCursor());
    ui.Answer("Sure?");
    waiting.push_back(QApplication::overrideCursor());
    EXPECT_THAT(waiting, ElementsAre(true, false, true, false));
}

}  // namespace
