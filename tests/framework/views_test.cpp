/*
 * Checks menus, icons and views against real windows. The menu tests fill an NListMenu, let
 * BuildMenu turn it into a native menu and read that back through Outline. The Frame tests run a
 * console application or the snap-in loader through ui.Start, on a test network. One of them adds
 * CommandView windows, which count the commands that reach them. Settings have to be in place
 * before Run, as the console uses them while it starts.
 */
#include <filesystem>
#include <optional>

#include "framework/console_window.h"
#include "framework/menus/list_menu.h"
#include "framework/settings.h"
#include "framework/snapins/snapin.h"
#include "framework/translation/translation.h"
#include "framework/view.h"
#include "platform/classes/application.h"
#include "platform/system/folders.h"
#include "platform/windows/control_messages.h"
#include "tests/framework/fixture.h"
#include "tests/support/network/test_network.h"

namespace {

/// "Tools(Browse:80 -)" for a popup with a command and a separator.
std::string Outline(HMENU menu) {
    std::string outline;
    for (const MenuItem& item : GetMenuItems(menu)) {
        outline += outline.empty() ? "" : " ";
        if (item.flags & MF_SEPARATOR) {
            outline += '-';
        } else if (item.popup) {
            outline += item.text + '(' + Outline(item.popup) + ')';
        } else {
            outline += item.text + ':' + std::to_string(item.id);
        }
    }
    return outline;
}

NListMenu MenuBar() {
    NListMenu bar;
    bar.Add({.id = cmd::kObjectMenu, .text = "Object", .flags = MF_POPUP | MF_OWNERDRAW});
    // Id 9 is what a registered record can name in beforeId; Media below goes in front of this
    // separator.
    bar.Add({.id = cmd::kToolsMenu, .text = "Tools", .flags = MF_POPUP}).SubMenu()->AddSeparator(9);
    bar.Add({.id = cmd::kHelpMenu, .text = "Help", .flags = MF_POPUP});
    return bar;
}

// Records without an id are numbered from 80 in their order: Last gets 80 and Load 81. A record
// with no parent goes to the end of Tools, and parentName serves where parentId is 0. Outside and
// Under a command are dropped, for their parents are the Object menu and a plain command.
TEST_F(Framework, RegisteredItemsGoIntoToolsOrHelpAndGetIdsOfTheirOwn) {
    const NSInitMenu records[] = {
        {.text = "Last"},
        {.id = 500, .text = "Media", .flags = MF_POPUP, .beforeId = 9},
        {.text = "Load", .parentId = 500},
        {.id = 502, .text = "Eject", .parentId = 0, .parentName = "Media"},
        {.id = 503, .text = "About", .parentId = cmd::kHelpMenu},
        {.text = "Outside", .parentId = cmd::kObjectMenu},
        {.text = "Under a command", .parentId = 502},
    };
    NXList<const NSInitMenu> registered;
    for (const NSInitMenu& record : records) registered.push_back(&record);
    NListMenu console = MenuBar();
    console.AddRegisteredItems(registered);
    NListMenu view = console;
    view.AddRegisteredItems({&records[0]});

    EXPECT_EQ(Outline(console.BuildMenu()),
              "Object() Tools(Media(Load:81 Eject:502) - Last:80) Help(About:503)");
    // The copied menu already has 80 and 81, so the second Last gets 82; the dropped records used
    // up no number.
    EXPECT_THAT(Outline(view.BuildMenu()), testing::HasSubstr("- Last:80 Last:82)"));
    // Read back from its handle, the empty Object popup counts as a plain item, so Outline prints
    // its id instead of parentheses.
    EXPECT_EQ(Outline(NListMenu(console.Handle()).BuildMenu()),
              "Object:40 Tools(Media(Load:81 Eject:502) - Last:80) Help(About:503)");
}

TEST_F(Framework, ABuiltMenuFollowsItsItemsUnlessTheyAreProtected) {
    NListMenu bar = MenuBar();
    NListMenu& help = *bar.GetItem("Help")->SubMenu();
    help.AddSeparator();
    help.Add({.id = 1, .text = "Free"});
    NMenuItem& fixed = help.Add({.id = 2, .text = "Fixed", .isProtected = true});
    const HMENU replaced = bar.BuildMenu();
    bar.BuildMenu();
    const auto flags = [&](int position) { return GetMenuItems(help.Handle())[position].flags; };

    EXPECT_FALSE(IsMenu(replaced));
    EXPECT_EQ(NListMenu::LocateMenu(GetSubMenu(bar.Handle(), 2)), &help);
    EXPECT_EQ(bar.GetItem(0), nullptr);
    EXPECT_TRUE(bar.Enable(1, false));
    EXPECT_EQ(flags(1), MF_GRAYED);
    // Both items are found through the bar though they sit in Help. A protected one refuses
    // changes, and only ModifyMenuOverride gets through to the native menu.
    EXPECT_FALSE(bar.ModifyMenu(2, MF_CHECKED));
    EXPECT_EQ(flags(2), MF_ENABLED);
    fixed.ModifyMenuOverride(MF_CHECKED);
    EXPECT_EQ(flags(2), MF_CHECKED);
}

TEST_F(Framework, AnIconUsesItsModelAndHighlightsOnlyItsPictureAndName) {
    PlainIcon icon({.model = MakeLeaf("Ann.Acme").Get(), .drawStyle = DrawStyle::kFullName});
    icon.SetBitmaps(GETBITMAPBYCLASS("User"));
    EXPECT_EQ(icon.GetText(), "Ann.Acme");

    TWindow window(nullptr, "Rows");
    ASSERT_TRUE(window.Create());
    window.Show();
    ui.Wait(0);
    const Rect active{0, 0, 300, 20};
    const Rect inactive = active.Offset(0, 24);
    int right = 0;
    {
        // In a block of its own, so that the device context is gone before the pixels are read.
        DeviceContext context(window.Handle());
        icon.Draw(context, active, ODA_DRAWENTIRE, ODS_SELECTED | ODS_FOCUS, true);
        icon.Draw(context, inactive, ODA_DRAWENTIRE, ODS_SELECTED, true);
        icon.Draw(context, inactive, ODA_SELECT, ODS_SELECTED, false);
        right = icon.Bounds(context, active).right;
    }
    ui.Screenshot("icon_rows");
    const auto isHighlit = [&](int x, int y) {
        return ui.PixelAt(window.Handle(), {x, y}) == GetSysColor(COLOR_HIGHLIGHT);
    };
    // The active row is filled up to the right edge of the name, not over its 300 pixels. The
    // inactive one has just a frame, one pixel wide: right - 1 is highlighted and right - 2 is
    // not.
    EXPECT_TRUE(isHighlit(right - 2, active.top + 2));
    EXPECT_FALSE(isHighlit(right + 2, active.top + 2));
    EXPECT_TRUE(isHighlit(right - 1, inactive.top + 2));
    EXPECT_FALSE(isHighlit(right - 2, inactive.top + 2));

    EXPECT_EQ(NVis::Delete(&icon), 0);
    EXPECT_EQ(icon.GetModel(), nullptr);
    EXPECT_EQ(icon.GetText(), "Unknown Object");
}

constexpr int kViewCommand = 700;

/// Has a command in the Object menu, and the same in its local menu.
class CommandView : public NView {
public:
    CommandView(TessarkConsoleWindow& console, const std::string& name) : NView(console, name) {
        // A copy of the console's menu, so that the command added here shows only while this view
        // lends its menu.
        auto menu = std::make_unique<NListMenu>(console.RootMenu());
        menu->GetItem(cmd::kObjectMenu)->SubMenu()->Add({.id = kViewCommand, .text = name});
        SetViewMenu(std::move(menu));
        GetLocalMenu().Add({.id = kViewCommand, .text = "Local"});
    }

    NSelection GetSelectedVis() override { return {}; }

    int commands = 0;
    bool available = true;

private:
    bool Command(int id) override {
        // Both views use the same id, so the count tells which of them got the command; false
        // leaves any other id unhandled.
        commands += id == kViewCommand;
        return id == kViewCommand;
    }
    void InitMenuPopup(NListMenu& popup) override { popup.Enable(kViewCommand, available); }
};

class Frame : public Framework {
protected:
    TessarkConsoleWindow& Run() {
        ui.Start([] { Program().Run(); });
        return *GETCONSOLEWINDOW();
    }

private:
    struct Program : TApplication {
        Program() : TApplication("Test", ProgramInstance()) {}

        std::unique_ptr<TWindowsObject> InitMainWindow() override {
            return std::make_unique<TessarkConsoleWindow>("Console");
        }
    };

    TestNetwork network;
};

TEST_F(Frame, WithoutSettingsTheBrowserAndItsLibrariesAreLoaded) {
    Run();
    // The default asked for is NBRWS, so QXTREE.DLL can only come from settings written during the
    // start.
    EXPECT_EQ(ConsoleSettings().GetString("Snapin View DLLs", "NBRWS"), "QXTREE.DLL");
    for (const char* library : {"qxtree", "qxgadget", "qxspool"}) {
        EXPECT_NE(NSnapin::GetLib(library), 0) << library;
    }
}

TEST_F(Frame, SettingsThatCannotBeWrittenAreAskedAboutOnceAndTheDefaultLibrariesStillLoad) {
    ASSERT_TRUE(std::filesystem::create_directory(WorkstationFolder() / "QXSHELL.INI"));
    std::optional<bool> loaded;
    ui.Start([&] { loaded = NSnapin::InitSnapins(); }).Answer("unable to write", "Cancel");
    EXPECT_EQ(loaded, true);
    for (const char* library : {"qxtree", "qxgadget", "vktrdisc", "vktrinfo"}) {
        EXPECT_NE(NSnapin::GetLib(library), 0) << library;
    }
    NSnapin::ShutDownSnapins();
}

TEST_F(Frame, TheActiveViewLendsTheConsoleItsMenu) {
    // Without an entry here the start would write QXTREE.DLL, as the first Frame test shows.
    ASSERT_TRUE(ConsoleSettings().Write("Snapin View DLLs", "None", "EMPTY"));
    TessarkConsoleWindow& console = Run();
    CommandView* first = TModule::MakeWindow(std::make_unique<CommandView>(console, "First"));
    CommandView* second = TModule::MakeWindow(std::make_unique<CommandView>(console, "Second"));

    ui.Menu("Object", "Second");
    // The local menu holds up its caller until something is chosen, so Send runs under Start.
    ui.Start([&] { second->Send(kLocalMenuMessage); }).Menu("Local");
    EXPECT_EQ(second->commands, 2);
    EXPECT_EQ(NView::ActiveView(), second);

    second->CloseWindow();
    first->available = false;
    // Closing the second view made the first active. Its InitMenuPopup disables the command, and a
    // disabled item is listed in parentheses.
    EXPECT_THAT(ui.Menu("Object").MenuItems(), testing::Contains("(First)"));
    ui.Press("Esc Esc");
    EXPECT_TRUE(first->IsActive());

    first->CloseWindow();
    EXPECT_EQ(NView::Count(), 0);
    EXPECT_EQ(NView::ActiveView(), nullptr);
    EXPECT_EQ(GetMenu(console.Handle()), console.RootMenu().Handle());
}

}  // namespace
