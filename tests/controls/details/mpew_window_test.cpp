/*
 * Drives a window of listed pages with simulated keys and clicks, and checks which pages are asked
 * before it closes, which page and field come into view, and how it fits the screen. Open shows a
 * frame, adds the pages and makes the window, and the frame stays disabled until that window is
 * gone. A page logs its title and text when it is asked to close, so the log shows both the order
 * and the content of the questions. Open must run first, since the window pointer is null until
 * then.
 */
#include "controls/details/mpew_window.h"

#include <gmock/gmock.h>

#include "framework/messages.h"
#include "platform/classes/module.h"
#include "platform/resources/define.h"
#include "platform/windows/input.h"
#include "tests/support/driver/driver.h"
#include "tests/support/driver/framed_screen.h"

namespace {

using namespace res;
using testing::ElementsAre;

enum { kName = 200, kLocked, kNotes, kExtra };

const Page kFields{"FIELDS", Form{{"&Name:", Edit{kName}},
                                  {"&Locked:", Edit{kLocked}.Disabled()},
                                  {"N&otes:", MultiLineEdit{kNotes}}}};
const Page kPlain{"PLAIN", Text{"Nothing to enter here."}};
/// Wider and taller than a small screen.
const Page kLarge{"LARGE", Form{{"&Name:", Edit{kName}.Chars(120)},
                                {"&Locked:", Edit{kLocked}.Disabled()},
                                {"N&otes:", MultiLineEdit{kNotes}.Lines(40)},
                                {"&Extra:", Edit{kExtra}}}};

/// Stores its name field, unless that says "bad", or "worse", which a message refuses as a field
/// does.
class FieldsPage : public MpewDialog {
public:
    FieldsPage(MpewWindow* window, const char* name, TModule* module, std::vector<std::string>& log)
        : MpewDialog(window, name, module), log(log) {
        // Only an edit of the name field marks the page as changed, and OK asks only changed
        // pages. The plain page has no such field.
        OnChild(kName, EN_CHANGE, [this] { SetChanged(); });
    }

    // Logs before it judges, so that a refusal leaves a trace too: the text "bad" on the page
    // First logs "First=bad" and returns false.
    bool CanClose() override {
        log.push_back(Title() + '=' + ItemText(kName));
        // The message opens before the focus is moved, so the window has to bring this page into
        // view before it asks, or the message would stand over another page.
        if (ItemText(kName) == "worse") ShowMessage("Type a better name.", MB_OK);
        if (ItemText(kName) != "bad" && ItemText(kName) != "worse") return true;
        FocusItem(kName);
        return false;
    }

protected:
    // The base class comes first, as the text needs the field to exist. Setting it must not count
    // as a change: a page that is merely visited has to leave OK disabled.
    void SetupWindow() override {
        MpewDialog::SetupWindow();
        SetItemText(kName, "stored");
    }

private:
    std::vector<std::string>& log;
};

class DetailsWindow : public testing::Test {
protected:
    using PageList = std::vector<std::pair<std::string, const char*>>;

    void Open(const PageList& pages = {
                  {"First", "FIELDS"}, {"Second", "FIELDS"}, {"Third", "PLAIN"}}) {
        ui.Start([&] {
            frame.Create();
            frame.Show();
            auto details = std::make_unique<MpewWindow>(&frame, "User : Ann");
            window = details.get();
            for (const auto& [title, name] : pages) Add(title, name);
            TModule::MakeWindow(std::move(details));
        });
    }
    void Add(const std::string& title, const char* name) {
        window->AddPage<FieldsPage>(title, HelpContext(0), name, &module, log);
    }
    Driver& Show(std::string_view title) { return ui.Choose(MpewWindow::kPageList, title); }
    std::string PageTitle() const { return ui.Text(MpewWindow::kPageTitle); }
    bool IsOpen() const { return !frame.Children().empty(); }
    /// The page that the user sees at the page area's corner, which a message box leaves free.
    const MpewDialog* PageInFront() const {
        const HWND seen = WindowFromPoint(ClientToScreen(window->Pages()[0]->Handle(), {1, 1}));
        for (const MpewDialog* page : window->Pages()) {
            // A page not yet shown has no handle, and without the first test it would match when
            // no window is found at the point. The point may also hit a control on the page, hence
            // IsChild.
            if (page->Handle() && (page->Handle() == seen || IsChild(page->Handle(), seen)))
                return page;
        }
        return nullptr;
    }

    // Members are destroyed in reverse order, so the frame goes before the log and the module that
    // the pages refer to.
    Driver ui;
    const int earlierBeeps = BeepCount();
    TModule module{"tests", ProgramInstance()};
    std::vector<std::string> log;
    TWindow frame{nullptr, "Frame"};
    MpewWindow* window = nullptr;
};

TEST_F(DetailsWindow, VisitingPagesChangesNothing) {
    Open();
    EXPECT_FALSE(frame.IsEnabled());
    EXPECT_FALSE(window->Pages()[1]->Handle());
    Show("Second").Press("Enter");
    EXPECT_FALSE(ui.IsEnabled("OK"));
    ui.Press("Esc");
    EXPECT_FALSE(IsOpen());
    EXPECT_TRUE(frame.IsEnabled());
    EXPECT_EQ(ui.ActiveWindow(), frame.Handle());
}

TEST_F(DetailsWindow, OkAsksEveryChangedPageAndStaysOpenOnARefusal) {
    Open();
    // Typing replaces the stored text. OK is clicked with the third page in front, so both
    // questions go to hidden pages, and the second is asked although the first has refused.
    ui.Type("bad").Press("Ctrl+PgDown").Type("bad").Press("Ctrl+PgDown").Click("OK");
    EXPECT_THAT(log, ElementsAre("First=bad", "Second=bad"));
    EXPECT_FALSE(frame.IsEnabled());
    // The first page that refused is shown, with the focus where that page put it.
    EXPECT_EQ(PageTitle(), "First");
    EXPECT_TRUE(ui.HasFocus("Name") && IsWindowVisible(GetFocus()));
    ui.Fill("Name", "better").Press("Enter");
    EXPECT_EQ(PageTitle(), "Second");
    ui.Fill("Name", "good").Press("Enter");
    EXPECT_FALSE(IsOpen());
    // Three presses of OK ask two pages each, which makes six entries. First is asked again
    // although it had agreed, because Second had refused.
    EXPECT_THAT(log, ElementsAre("First=bad", "Second=bad", "First=better", "Second=bad",
                                 "First=better", "Second=good"));
}

TEST_F(DetailsWindow, AFieldRefusedOnAPageNotShownIsInViewWhileItsMessageIs) {
    Open();
    ui.Type("worse").Press("Ctrl+PgDown").Type("fine").Press("Ctrl+PgDown").Click("OK");
    EXPECT_EQ(PageTitle(), "First");
    // Checked while the message is still unanswered, that is, while CanClose waits inside
    // ShowMessage.
    EXPECT_EQ(PageInFront(), window->Pages()[0]);
    ui.Answer("Type a better name.");
    EXPECT_EQ(PageTitle(), "First");
    EXPECT_TRUE(ui.HasFocus("Name") && IsWindowVisible(GetFocus()));
    for (const int hidden : {1, 2})
        EXPECT_FALSE(IsWindowVisible(window->Pages()[hidden]->Handle()));
    EXPECT_THAT(log, ElementsAre("First=worse", "Second=fine"));
}

TEST_F(DetailsWindow, CancelAsksBeforeItDiscards) {
    Open();
    ui.Type("Bob").Click("Notes").Press("Esc").Answer("Discard all changes?", "No");
    EXPECT_EQ(ui.Text("Name"), "Bob");
    ui.Click("Cancel").Answer("Discard all changes?", "Yes");
    EXPECT_FALSE(IsOpen());
    EXPECT_TRUE(log.empty());
}

TEST_F(DetailsWindow, TabGoesRoundPageButtonsAndList) {
    Open();
    // The locked field and OK are missing because both are disabled, OK for want of a change. The
    // first loop ends with the focus back on the name, so the second one walks the same list
    // backwards from there.
    const std::vector<int> round{kName, kNotes, IDCANCEL, MpewWindow::kHelpButton,
                                 MpewWindow::kPageList};
    for (const int id : round) {
        EXPECT_TRUE(ui.HasFocus(id)) << id;
        ui.Press("Tab");
    }
    for (auto id = round.rbegin(); id != round.rend(); ++id) {
        EXPECT_TRUE(ui.Press("Shift+Tab").HasFocus(*id)) << *id;
    }

    ui.Press("Ctrl+PgUp Ctrl+F4");
    EXPECT_EQ(PageTitle(), "First");
    // No page comes before the first, and neither key may leave it or close the window; the two
    // together beep once.
    EXPECT_EQ(BeepCount() - earlierBeeps, 1);
    ui.Press("Ctrl+PgDown Ctrl+PgDown Ctrl+PgDown");
    EXPECT_EQ(PageTitle(), "Third");
    EXPECT_TRUE(ui.Press("Left").HasFocus("Cancel"));
    EXPECT_TRUE(ui.Press("Right").HasFocus("Help"));
}

/// A control that the page disables while it has the focus, as a button that has done its work,
/// leaves Tab and Shift+Tab to go on from where it stood.
TEST_F(DetailsWindow, TabGoesOnFromAControlDisabledUnderTheUser) {
    Open();
    const struct {
        int disabled;
        const char* key;
        int next;
    } moves[] = {{kNotes, "Tab", IDCANCEL}, {kName, "Shift+Tab", MpewWindow::kPageList}};
    for (const auto& [disabled, key, next] : moves) {
        SCOPED_TRACE(key);
        const HWND control = GetDlgItem(window->Pages()[0]->Handle(), disabled);
        ui.Start([&] { SetFocus(control); });
        ui.Start([&] { EnableWindow(control, false); });
        EXPECT_TRUE(ui.Press(key).HasFocus(next));
        ui.Start([&] { EnableWindow(control, true); });
    }
}

TEST_F(DetailsWindow, ChangesStillCountAfterAPageCouldNotBeMade) {
    // No dialog is defined here under MISSING, so the window opens on the second page. Choosing
    // Broken later leaves Whole to take the edit.
    Open({{"Broken", "MISSING"}, {"Whole", "FIELDS"}});
    EXPECT_EQ(PageTitle(), "Whole");
    Show("Broken").Fill("Name", "Bob");
    EXPECT_TRUE(ui.IsEnabled("OK"));
}

TEST_F(DetailsWindow, PagesAndButtonsComeAndGoWhileItIsOpen) {
    Open();
    // Second is in front when it is deleted, so the window has to fall back to a page that
    // remains. UpdateMpew comes once, after the whole batch.
    Show("Second").Start([&] {
        window->DeleteDialog("Second");
        window->DeleteDialog("Third");
        for (int i = 0; i < 25; ++i) Add("Extra " + std::to_string(i), "FIELDS");
        window->AddButton("Accounting", kExtra);
        for (int i = 1; i <= 12; ++i) window->AddButton("&" + std::to_string(i), kExtra + i);
        window->UpdateMpew();
    });
    EXPECT_EQ(PageTitle(), "First");
    Show("Extra 24").Fill("Name", "last");
    EXPECT_TRUE(ui.TryFind("Accounting"));
    // From the name field one step back is the list and the next is the last button added, so new
    // buttons stand after Help in the round.
    EXPECT_TRUE(ui.Press("Shift+Tab Shift+Tab").HasFocus(kExtra + 12));
    EXPECT_TRUE(window->DeleteButton(kExtra));
    EXPECT_FALSE(window->DeleteButton(kExtra) || window->DeleteDialog("Third"));
    ui.Click("OK");
    EXPECT_THAT(log, ElementsAre("Extra 24=last"));
}

TEST_F(DetailsWindow, SeventeenPagesFitASmallScreen) {
    Open(PageList(17, {"Rights to Files and Directories", "FIELDS"}));
    ui.Type("changed").Press("Ctrl+PgDown").Screenshot("details");
    const Rect screen{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    const Rect bounds = GetWindowRect(window->Handle());
    EXPECT_EQ(bounds.Intersection(screen), bounds);
    const HWND list = ui.Find(MpewWindow::kPageList);
    Rect last;
    // Index 16 is the seventeenth entry; if its bottom lies inside the list, it can be seen
    // without scrolling.
    SendMessage(list, LB_GETITEMRECT, 16, ToParam(&last));
    EXPECT_LE(last.bottom, GetClientRect(list).bottom);
}

// The screen is the first base so that it is set up before the driver, a member of the second
// base, is made.
class FramedDetailsWindow : private FramedScreen, public DetailsWindow {
protected:
    explicit FramedDetailsWindow(Size screen = {1280, 720}) : FramedScreen(screen) {
        unsetenv("TESSARK_TEST_PLATFORM");
    }
};

class DetailsOnASmallScreen : public FramedDetailsWindow {
protected:
    DetailsOnASmallScreen() : FramedDetailsWindow({800, 600}) {}

    // The overlap equals the inner rectangle only if nothing sticks out: in an outer one that ends
    // at 800, an inner one from 700 to 900 is cut to 800 and fails.
    static bool Encloses(const Rect& outer, const Rect& inner) {
        return outer.Intersection(inner) == inner;
    }
    /// Where the field lies on the screen, and where its page is seen.
    Rect OnScreen(int id) const { return GetWindowRect(ui.Find(id)); }
    Rect PageSeen() const { return GetWindowRect(window->CurrentPage()->Handle()); }
};

TEST_F(DetailsOnASmallScreen, ScrollsAPageLargerThanTheScreenAndKeepsItsListAndButtonsInView) {
    Open({{"Large", "LARGE"}, {"Plain", "PLAIN"}});
    ui.Screenshot("details-on-a-small-screen");
    const Rect client = Rect::At(ClientToScreen(window->Handle(), {0, 0}),
                                 GetClientRect(window->Handle()).Extent());
    EXPECT_TRUE(Encloses({0, 0, 800, 600}, GetWindowBounds(window->Handle())));
    for (const int id : {IDOK, IDCANCEL, int{MpewWindow::kHelpButton}, int{MpewWindow::kPageList}})
        EXPECT_TRUE(Encloses(client, OnScreen(id))) << id;
    EXPECT_TRUE(Encloses(client, PageSeen()));

    // The fields beyond the page's edges come into view as the focus reaches them.
    ui.Press("Alt+E");
    EXPECT_TRUE(PageSeen().Contains(OnScreen(kExtra).TopLeft()));
    ui.Press("Alt+N").Type("kept");
    // Only the corner is tested, as a field of 120 characters may be wider than the view.
    EXPECT_TRUE(PageSeen().Contains(OnScreen(kName).TopLeft()));
    ui.Press("Enter");
    EXPECT_THAT(log, ElementsAre("Large=kept"));
}

TEST_F(FramedDetailsWindow, KeepsRoomForItsButtonsWhenPagesComeWhileItIsOpen) {
    Open();
    // Without a frame the outer and inner sizes agree, and mixing them up when the window grows
    // would go unseen.
    ASSERT_NE(GetWindowBounds(window->Handle()).Extent(), GetClientRect(window->Handle()).Extent())
        << "the window has a frame";
    // From the bottom of the buttons to that of the client area.
    const auto roomBelowButtons = [&] {
        const Rect ok = GetWindowRect(ui.Find("OK"));
        const Point corner = ClientToScreen(window->Handle(), {0, 0});
        // With the client area starting at 100 on the screen, OK ending at 500 and a client height
        // of 450, the room is 450 - 400 = 50.
        return GetClientRect(window->Handle()).bottom - (ok.bottom - corner.y);
    };
    const int room = roomBelowButtons();
    EXPECT_GT(room, 0);
    ui.Start([&] {
        for (const char* title : {"Blocks Read", "Blocks Written", "Connect Time"}) {
            Add(title, "PLAIN");
        }
        window->UpdateMpew();
    });
    ui.Screenshot("details-with-more-pages");
    EXPECT_EQ(roomBelowButtons(), room);
}

}  // namespace
