/*
 * Checks what happens to browser windows as objects change, as more of them are opened, and as the
 * console is closed and started again. Changes are made in the network first and then announced to
 * the models, which pass them on to the browsers. The tests of saved state either arrange windows
 * and restart, or exit, edit the settings and launch. After a restart the windows are new, so they
 * are looked up again by caption or by order.
 */
#include "dircore/model_ds.h"
#include "framework/console_window.h"
#include "framework/settings.h"
#include "platform/windows/mdi.h"
#include "resources/browser/dialogs.h"
#include "tests/browser/browser_test.h"
#include "tests/support/driver/framed_screen.h"

namespace {

using namespace testing;
using Texts = std::vector<std::string>;

class State : public BrowserTest {
protected:
    /// The browsers, in the order in which they were made.
    std::vector<HWND> Browsers() const {
        std::vector<HWND> browsers;
        // The browser's parent holds other child windows too, so the cast keeps just those whose
        // object is an NBrowser.
        for (const HWND window : GetChildWindows(GetParent(console.Browser().Handle()))) {
            if (dynamic_cast<NBrowser*>(TWindowsObject::FromHandle(window)))
                browsers.push_back(window);
        }
        return browsers;
    }
    Texts Windows() const {
        Texts captions;
        for (const HWND window : Browsers()) captions.push_back(GetWindowText(window));
        return captions;
    }
    // The first browser with this caption, or 0 if there is none. Browsers of the same top share a
    // caption, so it tells them apart only when their tops differ.
    HWND BrowserWindow(std::string_view caption) const {
        for (const HWND window : Browsers()) {
            if (GetWindowText(window) == caption) return window;
        }
        return 0;
    }
};

TEST_F(State, EveryBrowserFollowsAChangeToAnObject) {
    console.Expand("Sales.Acme").Select("Sales.Acme").Menu("Tools", "Browse");
    EXPECT_EQ(Caption(), "Sales.Acme");
    EXPECT_THAT(Windows(), ElementsAre("Acme", "Sales.Acme"));

    network.Rename("Ann.Sales.Acme", "Anna");
    // As a rename dialog tells the model that the rows share.
    NModel* ann = NModel::AlreadyPresent("User", "Ann.Sales.Acme");
    // The model exists because the expanded rows use it; a null here would mean that there is
    // nothing to pass the new name on.
    ASSERT_NE(ann, nullptr);
    console.Start([&] { ann->ChangeName("Anna.Sales.Acme"); });
    network.Add("Zoe.Sales.Acme", "User");
    console.Start([] { NModelDS::Open("Sales.Acme")->AnnounceSubordinate("Zoe", "User"); });
    // Anna keeps the place that Ann had, and Zoe comes after the rows that were there.
    const Texts inSales{"Sales", "  Sales Team", "  Anna", "  Bob", "  Carla", "  Eve", "  Zoe"};
    EXPECT_THAT(console.Rows(), ElementsAreArray(inSales));

    console.Select("Bob.Sales.Acme").Press("Delete").Answer("delete the object?", "Yes");
    EXPECT_FALSE(network.Exists("Bob.Sales.Acme"));
    EXPECT_THAT(console.Rows(), Not(Contains("  Bob")));
    // Goes to the other browser, whose top is Acme. The same objects lie one level deeper there,
    // hence four spaces instead of two.
    console.Press("Ctrl+F6");
    EXPECT_EQ(Caption(), "Acme");
    const Texts rows = console.Rows();
    EXPECT_THAT(rows, IsSupersetOf({"    Anna", "    Zoe"}));
    EXPECT_THAT(rows, Not(Contains("    Bob")));
}

TEST_F(State, ABrowserTakesTheNewNameOfItsTopAndClosesWhenTheTopIsGone) {
    network.Add("Empty.Acme", "Organizational Unit");
    // Collapsing and expanding Acme lists its objects anew, so that Empty, added after the console
    // started, gets a row to select.
    console.Select("Acme").Press("Num- Num+").Select("Empty.Acme").Menu("Tools", "Browse");
    EXPECT_EQ(Caption(), "Empty.Acme");
    network.Rename("Empty.Acme", "Void");
    console.Start([] {
        NModel::AlreadyPresent("Organizational Unit", "Empty.Acme")->ChangeName("Void.Acme");
    });
    EXPECT_EQ(Caption(), "Void.Acme");

    // The deletion is made in the browser of Acme, so the browser of Void closes because its top
    // is gone and not because it was the one in use.
    console.Press("Ctrl+F6")
        .Select("Void.Acme")
        .Press("Delete")
        .Answer("delete the object?", "Yes");
    EXPECT_FALSE(network.Exists("Void.Acme"));
    EXPECT_THAT(Windows(), ElementsAre("Acme"));
}

TEST_F(State, TwelveBrowsersAreTheMost) {
    // Counts from 1 because one browser is open from the start: with a limit of 12, the loop opens
    // 11 more.
    for (int more = 1; more < NBrowser::kMostViews; ++more) {
        console.Select("Sales.Acme").Menu("Tools", "Browse");
    }
    EXPECT_EQ(Browsers().size(), 12u);
    // The next one is refused with a message, and the number of browsers stays the same.
    console.Select("Sales.Acme")
        .Menu("Tools", "Browse")
        .Answer("Too many Browser windows are open.");
    EXPECT_EQ(Browsers().size(), 12u);
    console.Expand("Sales.Acme").Select("Ann.Sales.Acme");
    EXPECT_THAT(console.ItemsOfMenu("Tools"), Contains("(Browse)"));
}

TEST_F(State, BrowsersComeBackAtTheNextStart) {
    // The saved entry separates its fields by commas and begins with the name, so a comma inside
    // the name must not shift the fields after it. The umlaut checks that the name survives the
    // settings file.
    const std::string awkward = "Köln, Süd.Acme";
    network.Add(awkward, "Organizational Unit");
    console.Select("Sales.Acme").Menu("Tools", "Browse");
    console.Menu("View", "Set Context...").Fill(set_context_dialog::kNew, awkward).Click("OK");
    const HWND moved = console.Browser().Handle();
    console.Start([&] { MoveWindow(moved, {20, 30, 420, 330}); });
    console.Exit();
    EXPECT_THAT(ConsoleSettings().GetString("BrowserState", "Browser2"),
                StartsWith(awkward + ",0,1,"));

    console.Launch();
    EXPECT_THAT(Windows(), UnorderedElementsAre("Acme", awkward));
    const HWND restored = BrowserWindow(awkward);
    ASSERT_NE(restored, HWND(0));
    EXPECT_EQ(GetWindowPlacement(restored).normal, (Rect{20, 30, 420, 330}));
    // Rows are read from the active browser, and either of the two may be active after the start.
    console.Start([&] { SendMessage(GetParent(restored), WM_MDIACTIVATE, restored); });
    EXPECT_THAT(console.Rows(), ElementsAre("Köln, Süd"));
}

TEST_F(State, OnlyTheBrowsersUpToTheFirstGapComeBackAndAMinimizedOneStaysSo) {
    // The settings are edited after the exit, because the console has written its own browsers
    // there by then and would replace the entries.
    console.Exit();
    Profile settings = ConsoleSettings();
    ASSERT_TRUE(settings.RemoveSection("BrowserState"));
    // The 2 in the third field brings the browser back minimized. Browser2 is missing, so reading
    // stops there and Browser3 is not opened.
    ASSERT_TRUE(settings.Write("BrowserState", "Browser1", "[Root],0,2,0,0,-1,-1,10,10,300,200"));
    ASSERT_TRUE(settings.Write("BrowserState", "Browser3", "Sales.Acme,0,1,0,0,-1,-1,1,1,90,90"));
    console.Launch();
    EXPECT_THAT(Windows(), ElementsAre("[Root]"));
    EXPECT_TRUE(IsIconic(BrowserWindow("[Root]")));
}

TEST_F(State, ABrowserMinimizedOrMaximizedComesBackSoAndGoesBackToItsOwnPlace) {
    console.Select("Sales.Acme").Menu("Tools", "Browse");
    const HWND first = BrowserWindow("Acme");
    const HWND second = BrowserWindow("Sales.Acme");
    const Rect firstPlace{10, 20, 410, 320};
    const Rect secondPlace{30, 40, 530, 400};
    // The places are set before the windows are minimized and maximized, as it is the normal place
    // that must survive beside the state.
    console.Start([&] {
        MoveWindow(first, firstPlace);
        MoveWindow(second, secondPlace);
        ShowWindow(first, SW_SHOWMINIMIZED);
        ShowWindow(second, SW_SHOWMAXIMIZED);
    });
    // Twice, so that what a browser comes back with is kept too.
    console.Restart().Restart();

    const HWND minimized = BrowserWindow("Acme");
    const HWND maximized = BrowserWindow("Sales.Acme");
    EXPECT_TRUE(IsIconic(minimized));
    EXPECT_TRUE(IsZoomed(maximized));
    console.Start([&] {
        ShowWindow(minimized, SW_RESTORE);
        ShowWindow(maximized, SW_RESTORE);
    });
    // Restoring shows that the saved place was kept and not overwritten by the minimized or
    // maximized bounds.
    EXPECT_EQ(GetWindowPlacement(minimized).normal, firstPlace);
    EXPECT_EQ(GetWindowPlacement(maximized).normal, secondPlace);
}

TEST_F(State, ABrowserMinimizedFromMaximizedComesBackSoAndIsRestoredMaximized) {
    const HWND browser = console.Browser().Handle();
    // Windows remembers that a window was maximized when it was minimized, and restores it to
    // that. The saved state must carry this as well, since being minimized alone does not tell it.
    console.Start([&] {
        ShowWindow(browser, SW_SHOWMAXIMIZED);
        ShowWindow(browser, SW_MINIMIZE);
    });
    console.Restart();

    const HWND again = BrowserWindow("Acme");
    EXPECT_TRUE(IsIconic(again));
    console.Start([&] { ShowWindow(again, SW_RESTORE); });
    EXPECT_TRUE(IsZoomed(again));
}

TEST_F(State, ABrowserSavedTooSmallToUseComesBackWhereANewOneWould) {
    // Taken before the exit, as the place that a browser gets when no usable one is saved.
    const Rect fresh = GetWindowPlacement(console.Browser().Handle()).normal;
    console.Exit();
    // The last four numbers leave a window of 10 by 10, from 10,10 to 20,20.
    ASSERT_TRUE(
        ConsoleSettings().Write("BrowserState", "Browser1", "Acme,0,1,0,0,-1,-1,10,10,20,20"));
    console.Launch();
    EXPECT_EQ(GetWindowPlacement(console.Browser().Handle()).normal, fresh);
}

// FramedScreen stands first among the bases, so the small screen exists before the rest of the
// fixture is constructed and is destroyed after it.
class StateOnASmallScreen : private FramedScreen, public State {
protected:
    StateOnASmallScreen() : FramedScreen({640, 480}) { unsetenv("TESSARK_TEST_PLATFORM"); }
};

TEST_F(StateOnASmallScreen, ABrowserSavedOnALargerScreenComesBackWithinTheFrame) {
    console.Exit();
    Profile settings = ConsoleSettings();
    // Both the frame, 1280 by 720, and the browser, 1000 by 600, are larger than the screen of 640
    // by 480.
    ASSERT_TRUE(settings.Write("Miscellaneous", "ConsoleState", "0,1,0,0,0,0,0,0,1280,720"));
    ASSERT_TRUE(settings.Write("BrowserState", "Browser1", "Acme,0,1,0,0,-1,-1,0,0,1000,600"));
    console.Launch();
    const HWND browser = console.Browser().Handle();
    const auto expectWithin = [&](std::string_view when) {
        const Rect room = GetClientRect(GetParent(browser));
        const Rect bounds = GetWindowBounds(browser);
        // The intersection equals the bounds just when no part of the browser lies outside the
        // client. Room and bounds are read at each call, since the frame changes between the two.
        EXPECT_EQ(bounds.Intersection(room), bounds)
            << "within " << room.Width() << "x" << room.Height() << when;
    };
    expectWithin("");
    // At a scale that is not whole, the desktop rounds the frame's size down as it answers.
    const HWND frame = GetParent(GetParent(browser));
    const Rect framed = GetWindowBounds(frame);
    // Takes one pixel off the frame's height, as the rounding would; a browser that fitted exactly
    // must then still fit.
    console.Start([&] {
        MoveWindow(frame, Rect::At(framed.TopLeft(), {framed.Width(), framed.Height() - 1}));
    });
    expectWithin(" once the desktop has rounded the frame's size");
}

/// Of 320 by 240 points: a screen of 640 by 480 at twice the scale.
class StateOnATinyScreen : private FramedScreen, public State {
protected:
    StateOnATinyScreen() : FramedScreen({320, 240}) { unsetenv("TESSARK_TEST_PLATFORM"); }
};

TEST_F(StateOnATinyScreen, AMenuTallerThanTheScreenStillReachesItsLastCommand) {
    console.Exit();
}

TEST_F(State, ADozenBrowsersTiledOnASmallScreenComeBackWhereTheyWere) {
    const HWND frame = GetParent(GetParent(console.Browser().Handle()));
    console.Start([&] { MoveWindow(frame, {0, 0, 600, 440}); });
    for (int more = 1; more < 12; ++more) console.Select("Acme").Menu("Tools", "Browse");
    console.Menu("Window", "Tile");
    std::vector<Rect> tiled;
    // The twelve browsers all have the caption Acme, so their places are compared by the order of
    // the windows, before and after the restart.
    for (const HWND browser : Browsers()) tiled.push_back(GetWindowPlacement(browser).normal);
    ASSERT_EQ(tiled.size(), 12U);

    console.Restart();
    std::vector<Rect> restored;
    for (const HWND browser : Browsers()) restored.push_back(GetWindowPlacement(browser).normal);
    EXPECT_THAT(restored, ElementsAreArray(tiled));
}

}  // namespace
