#include <gmock/gmock.h>

#include "platform/classes/application.h"
#include "platform/classes/edit.h"
#include "platform/classes/mdi_frame.h"
#include "platform/classes/scroller.h"
#include "platform/resources/define.h"
#include "platform/windows/input.h"
#include "tests/support/driver/driver.h"

namespace {

using namespace res;
using testing::ElementsAre;

enum { kName = 100, kCity, kMore, kAbsent };

const Dialog kPerson{
    "PERSON", "Person",
    Column{
        Form{{"&Name:", Edit{kName}}, {"&City:", Edit{kCity}}},
        Buttons{Button{kMore, "&More"}, Default{IDOK, "OK"}, Button{IDCANCEL, "Cancel"}},
    }};
const Accelerators kKeys{"KEYS", {{VK_F7, kMore}}};

/// A dialog that tells what happens to it, and does what the test gives it to do.
class PersonDialog : public TDialog {
public:
    PersonDialog(TModule& module, std::vector<std::string>& log, TWindowsObject* parent = nullptr)
        : TDialog(parent, "person", &module), log(log) {
        OnCommand(kMore, [this] { std::invoke(decltype(onMore){onMore}, *this); });
    }
    ~PersonDialog() override { log.push_back("deleted"); }

    bool CanClose() override {
        log.push_back("asked");
        return onCanClose(*this);
    }
    void ShutDownWindow() override {
        log.push_back("shut down with " + name.Text());
        TDialog::ShutDownWindow();
    }

    TEdit name{this, kName};
    TEdit absent{this, kAbsent};
    std::function<void(PersonDialog&)> onSetup = [](auto&) {};
    std::function<void(PersonDialog&)> onMore;
    std::function<bool(PersonDialog&)> onCanClose = [](auto&) { return true; };
    std::vector<std::string>& log;

protected:
    void SetupWindow() override {
        TDialog::SetupWindow();
        onSetup(*this);
    }
};

class WindowObjects : public testing::Test {
protected:
    Driver& Execute(TDialog& dialog) {
        return ui.Start([this, &dialog] { result = dialog.Execute(); });
    }

    Driver ui;
    TModule module{"tests", ProgramInstance()};
    std::vector<std::string> log;
    int result = 0;
};

TEST_F(WindowObjects, OnlyOkAsksAndCopiesBack) {
    std::string name = "Ann";
    PersonDialog dialog(module, log);
    dialog.name.SetTransferBuffer(&name);

    EXPECT_EQ(Execute(dialog).Text("Name"), "Ann");
    ui.Fill("Name", "Bob").Press("Esc");
    EXPECT_EQ(result, IDCANCEL);
    EXPECT_EQ(name, "Ann");

    Execute(dialog).Fill("Name", "Cy").Press("Enter");
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(name, "Cy");
    EXPECT_THAT(log, ElementsAre("shut down with Bob", "asked", "shut down with Cy"));
}

TEST_F(WindowObjects, AnEndInsideCanCloseStandsAndMayStillOwnABox) {
    PersonDialog dialog(module, log);
    dialog.onCanClose = [](PersonDialog& self) {
        self.EndWith(IDNO);
        MessageBox(self.Handle(), "Too late", "");
        return false;
    };
    Execute(dialog).Click("OK").Answer("Too late");
    EXPECT_EQ(result, IDNO);
    EXPECT_THAT(log, ElementsAre("asked", "shut down with "));
}

TEST_F(WindowObjects, ADialogThatEndsDuringSetupOrHasNoTemplateNeverShows) {
    PersonDialog dialog(module, log);
    dialog.onSetup = [](PersonDialog& self) { self.EndWith(IDABORT); };
    EXPECT_EQ(Execute(dialog).ActiveWindow(), 0);
    EXPECT_EQ(result, IDABORT);

    TDialog missing(nullptr, "MISSING", &module);
    Execute(missing);
    EXPECT_EQ(result, -1);

    auto modeless = std::make_unique<PersonDialog>(module, log);
    modeless->onSetup = [](PersonDialog& self) { self.ShutDownWindow(); };
    EXPECT_EQ(TModule::MakeWindow(std::move(modeless)), nullptr);
    EXPECT_EQ(log.back(), "deleted");
}

TEST_F(WindowObjects, SetupMayPlaceTheFocus) {
    PersonDialog dialog(module, log);
    EXPECT_TRUE(Execute(dialog).HasFocus("Name"));
    ui.Press("Esc");
    dialog.onSetup = [](PersonDialog& self) { self.FocusItem(kCity); };
    EXPECT_TRUE(Execute(dialog).HasFocus("City"));
    ui.Press("Esc");
}

TEST_F(WindowObjects, AnEditGivenTheFocusIsWhollySelectedForRetyping) {
    PersonDialog dialog(module, log);
    dialog.onCanClose = [](PersonDialog& self) {
        MessageBox(self.Handle(), "No such city", "");
        self.FocusItem(kCity);
        return false;
    };
    Execute(dialog).Fill("City", "Atlantis").Click("OK").Answer("No such city");
    ui.Type("Oslo");
    EXPECT_EQ(ui.Text("City"), "Oslo");
    ui.Press("Esc");
}

TEST_F(WindowObjects, ClosingInsideAHandlerDeletesWhenTheHandlerHasReturned) {
    PersonDialog* dialog = TModule::MakeWindow(std::make_unique<PersonDialog>(module, log));
    dialog->onMore = [](PersonDialog& self) {
        self.ShutDownWindow();
        self.log.push_back("went on");
    };
    ui.Start([&] { dialog->Show(); }).Click("More");
    EXPECT_THAT(log, ElementsAre("shut down with ", "went on", "deleted"));
}

TEST_F(WindowObjects, AnOwnerMayDeleteAnObjectInsideItsHandler) {
    auto dialog = std::make_unique<PersonDialog>(module, log);
    dialog->onMore = [&](PersonDialog&) { dialog.reset(); };
    Execute(*dialog).Click("More");
    EXPECT_EQ(result, IDCANCEL);
    EXPECT_EQ(ui.ActiveWindow(), 0);
}

TEST_F(WindowObjects, AControlOutlivesItsObject) {
    PersonDialog dialog(module, log);
    auto city = std::make_unique<TEdit>(&dialog, kCity);
    Execute(dialog).Start([&] { city.reset(); }).Fill("City", "Oslo");
    EXPECT_EQ(ui.Text("City"), "Oslo");
    ui.Press("Esc");
}

class Sheet : public TWindow {
public:
    explicit Sheet(TWindowsObject* parent, std::string_view title) : TWindow(parent, title) {
        attr.style |= WS_VSCROLL;
        SetScroller(std::make_unique<TScroller>(*this));
    }
    bool CanClose() override { return mayClose; }
    void ActivationResponse(bool now, bool) override { active = now; }

    bool mayClose = true;
    bool active = false;
    int paintedRow = -1;

protected:
    void Paint(PaintContext&) override { paintedRow = Scroller()->Position().y; }
};

class Frame : public TMDIFrame {
public:
    Frame() : TMDIFrame("Frame", "") {
        OnCommand(kMore, [this] { CloseChildren(); });
    }

    Sheet& first = GiveToWindow(std::make_unique<Sheet>(this, "First"));
    Sheet& second = GiveToWindow(std::make_unique<Sheet>(this, "Second"));
};

class Application : public TApplication {
public:
    Application() : TApplication("tests", ProgramInstance()) {
        SetAccelerators(LoadAccelerators(Instance(), "keys"));
    }
    Frame& GetFrame() const { return static_cast<Frame&>(*MainWindow()); }

protected:
    std::unique_ptr<TWindowsObject> InitMainWindow() override { return std::make_unique<Frame>(); }
};

TEST_F(WindowObjects, AFrameCreatesScrollsAndClosesItsChildren) {
    Application application;
    std::optional<int> exitCode;
    ui.Start([&] { exitCode = application.Run(); });
    Frame& frame = application.GetFrame();
    EXPECT_TRUE(frame.second.active);
    ui.Press("Ctrl+F6");
    EXPECT_TRUE(frame.first.active && !frame.second.active);

    TScroller& scroller = *frame.first.Scroller();
    scroller.SetRange({0, 100'000});
    frame.first.Send(WM_VSCROLL, SB_THUMBTRACK, MakeScrollParam(70'000, 0));
    EXPECT_EQ(frame.first.paintedRow, 70'000);
    scroller.SetRange({0, 5});
    EXPECT_EQ(frame.first.paintedRow, 5);

    frame.second.mayClose = false;
    ui.Press("F7");
    EXPECT_EQ(frame.Children().size(), 2u);
    frame.second.mayClose = true;
    ui.Press("F7");
    EXPECT_TRUE(frame.Children().empty());

    ui.Start([&] { frame.Send(WM_CLOSE); });
    EXPECT_EQ(exitCode, 0);
}

}  // namespace

namespace {

enum { kBar = 200, kOtherBar };

const Dialog kBars{
    "BARS", "Bars",
    Row{ScrollBar{kBar}.Lines(4), ScrollBar{kOtherBar}.Lines(4), Default{IDOK, "OK"}}};

/// Hears its own scrolling.
class Bar : public TControl {
public:
    Bar(TWindowsObject* parent, int id, std::vector<std::string>& log) : TControl(parent, id) {
        OnNotify(WM_VSCROLL, [&log](TMessage& message) {
            log.push_back("bar " + std::to_string(message.wParam));
        });
    }
};

/// Hears the scrolling of both bars, unless one keeps it.
class Bars : public TDialog {
public:
    Bars(TModule& module, std::vector<std::string>& log)
        : TDialog(nullptr, "BARS", &module), bar(this, kBar, log) {
        for (const int id : {kBar, kOtherBar}) {
            OnChild(id, [&log, id] { log.push_back("dialog " + std::to_string(id)); });
        }
    }

private:
    Bar bar;
};

}  // namespace

TEST_F(WindowObjects, AControlKeepsItsOwnScrollingFromItsParent) {
    Bars bars(module, log);
    Execute(bars).Start([&] {
        for (const int id : {kBar, kOtherBar}) {
            SendMessage(bars.Handle(), WM_VSCROLL, SB_LINEDOWN, MakeScrollParam(0, bars.Item(id)));
        }
    });
    EXPECT_THAT(log, ElementsAre("bar 1", "dialog 201"));
    ui.Press("Esc");
}
