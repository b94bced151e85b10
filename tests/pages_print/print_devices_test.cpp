#include <fstream>

#include "network/directory/directory.h"
#include "network/network.h"
#include "network/print/definitions.h"
#include "pages/accounts/print_devices_page.h"
#include "platform/windows/control_messages.h"
#include "platform/windows/window.h"
#include "resources/pages_accounts/print_definitions.h"
#include "resources/pages_accounts/print_jobs.h"
#include "tests/support/console/console_test.h"
#include "tests/support/network/print_definitions.h"

namespace {

using namespace print_devices;
using network::print::PrintDefinitions;
using network::print::PrintDevice;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using namespace std::string_literals;

constexpr char kServices[] = "Services.Acme";
constexpr char kLaser[] = "Laser PS";

class PrintDevices : public ConsoleTest {
protected:
    /// With the focus in the list, which the buttons wait for.
    Console& OpenPage(const char* container = kServices) {
        return console.Select(container).Press("Enter").Page("Print Devices").Press("Tab");
    }
    Console& OpenLaser() { return OpenPage().Choose(kList, kLaser).Click("Modify..."); }

    PrintDefinitions Stored(const char* container = kServices) const {
        return StoredDefinitions(network, container);
    }
    const PrintDevice& Laser() {
        stored = Stored();
        return *stored.FindDevice(kLaser);
    }
    std::vector<std::string> StepsOf(std::string_view mode) {
        const auto* found = Laser().FindMode(mode);
        return found ? found->functions : std::vector<std::string>{"no such mode"};
    }
    void Change(const std::function<void(PrintDefinitions&)>& change) {
        ChangeDefinitions(network, kServices, change);
    }
    std::string Selected(int list) const {
        const auto row = SendMessage(console.Find(list), LB_GETCURSEL);
        return row < 0 ? "" : console.Items(list).at(row);
    }

    PrintDefinitions stored;
};

TEST_F(PrintDevices, ANewDeviceHasOnlyTheResetModeAndItsNameIsChecked) {
    console.Select(kServices).Press("Enter").Page("Print Devices");
    EXPECT_FALSE(console.IsEnabled("Create...") || console.IsEnabled("Import..."));
    console.Press("Tab");
    ASSERT_TRUE(console.HasFocus(kList));
    EXPECT_TRUE(console.IsEnabled("Create...") && console.IsEnabled("Import..."));
    EXPECT_THAT(console.Items(kList), ElementsAre("Dot Matrix", kLaser));
    EXPECT_FALSE(console.IsEnabled("Modify...") || console.IsEnabled("Export..."));
    console.Screenshot("print_devices_page").Click("Create...");
    EXPECT_EQ(console.Title(), "Create New Device");
    for (const int id : {kFunctions, kModes, kCreateFunction, kCreateMode, kModify, kDelete}) {
        EXPECT_FALSE(console.IsEnabled(id)) << id;
    }
    console.Press("F1");
    EXPECT_EQ(console.TakeHelp(), help::kCreateDevice.number);
    const std::pair<const char*, const char*> kRefused[] = {
        {"", "AX=0x0000\n#778\n"},
        {"-Laser", "AX=0x0000\n#778\nThe Device Name must be unique"},
        {"laser ps", "AX=0x89EE\n#778\n"},
    };
    for (const auto& [name, message] : kRefused) {
        console.Fill(kName, name).Click("OK");
        EXPECT_EQ(console.Title(), "Print Devices Definition");
        console.Answer(message);
    }
    console.Fill(kName, "3D-Laser").Screenshot("print_device_editor_create").Click("OK");
    EXPECT_EQ(Selected(kList), "3D-Laser");
    stored = Stored();
    const PrintDevice* made = stored.FindDevice("3D-Laser");
    ASSERT_NE(made, nullptr);
    EXPECT_THAT(made->modes,
                ElementsAre(testing::Field(&network::print::DeviceMode::name, "(Re-initialize)")));

    // Renamed to its own name, and then deleted: the row before is selected.
    console.Click("Modify...").Click("OK");
    console.Click("Delete...");
    EXPECT_FALSE(console.IsEnabled(kName));
    console.Press("F1");
    EXPECT_EQ(console.TakeHelp(), help::kDeleteDevice.number);
    console.Click("OK");
    EXPECT_EQ(Stored().FindDevice("3D-Laser"), nullptr);
    EXPECT_EQ(Selected(kList), "Dot Matrix");
}

TEST_F(PrintDevices, AFunctionIsTypedAsTextAndWhatIsShownReadsBackAsTheSameBytes) {
    // Stored bytes that look like a token, and the byte 0.
    Change([](PrintDefinitions& definitions) {
        definitions.Device(kLaser).AddFunction("Tricky", "<27>\0"s);
    });
    OpenLaser();
    EXPECT_EQ(console.Title(), "Modify Existing Device");
    EXPECT_THAT(console.Items(kFunctions),
                ElementsAre("Duplex", "Landscape", "Portrait", "Reset", "Tricky"));
    EXPECT_THAT(console.Items(kModes), ElementsAre("(Re-initialize)", "Landscape", "Two-sided"));
    console.Press("F1");
    EXPECT_EQ(console.TakeHelp(), help::kModifyDevice.number);
    console.Screenshot("print_device_editor");

    console.Choose(kFunctions, "Tricky").Click("Modify...");
    EXPECT_EQ(console.Title(), "Modify Existing Function");
    EXPECT_EQ(console.Text(kDeviceName), kLaser);
    EXPECT_EQ(console.Text(kSequence), "<60>27><NUL>");
    console.Press("F1");
    EXPECT_EQ(console.TakeHelp(), help::kModifyFunction.number);
    console.Screenshot("print_function_editor").Click("OK");
    EXPECT_EQ(Laser().FindFunction("Tricky")->sequence, "<27>\0"s);

    console.Click("Create Function...");
    console.Press("F1");
    EXPECT_EQ(console.TakeHelp(), help::kCreateFunction.number);
    const struct {
        const char* name;
        const char* text;
        const char* message;
    } kRefused[] = {
        {"Bold", "", "AX=0x0000\n#782\n"},
        {"", "<ESC>", "#782\n"},
        {"-Bold", "<ESC>", "AX=0x0000\n#783\n"},
        {"reset", "<ESC>", "AX=0x89EE\n#783\n"},
    };
    for (const auto& [name, text, message] : kRefused) {
        console.Fill(kName, name).Fill(kSequence, text).Click("OK").Answer(message);
    }
    console.Fill(kName, "Bold").Fill(kSequence, "<ESC>(s3B<esc>e").Click("OK");
    EXPECT_EQ(Laser().FindFunction("Bold")->sequence,
              "\x1B(s3B\x1B"
              "e");
    EXPECT_EQ(Selected(kFunctions), "Bold");
    EXPECT_TRUE(console.IsEnabled("Delete..."));

    console.Click("Delete...");
    EXPECT_EQ(console.Text(kSequence), "<ESC>(s3B<ESC>e");
    EXPECT_FALSE(console.IsEnabled(kSequence));
    console.Press("F1");
    EXPECT_EQ(console.TakeHelp(), help::kDeleteFunction.number);
    console.Click("OK");
    EXPECT_EQ(Laser().FindFunction("Bold"), nullptr);
    EXPECT_EQ(Selected(kFunctions), "Duplex");
}

TEST_F(PrintDevices, AModeSendsItsFunctionsInOrderAndFollowsTheirRenameAndDelete) {
    OpenLaser().Click("Create Mode...");
    EXPECT_EQ(console.Title(), "Create New Mode");
    EXPECT_FALSE(console.IsEnabled("Add Above") || console.IsEnabled("Add Below"));
    console.Press("F1");
    EXPECT_EQ(console.TakeHelp(), help::kCreateMode.number);
    console.Choose(kDeviceFunctions, "Reset").Click("Add Below");
    console.Choose(kDeviceFunctions, "Duplex").Click("Add Above");
    console.Choose(kDeviceFunctions, "Reset").Click("Add Below");
    EXPECT_THAT(console.Items(kModeFunctions), ElementsAre("Duplex", "Reset", "Reset"));
    console.Screenshot("print_mode_editor");
    console.Fill(kName, "-Loud").Click("OK").Answer("AX=0x0000\n#784\n");
    console.Fill(kName, "").Click("OK").Answer("#785\n");
    console.Fill(kName, "Loud").Click("OK");
    EXPECT_THAT(StepsOf("Loud"), ElementsAre("Duplex", "Reset", "Reset"));
    EXPECT_EQ(Selected(kModes), "Loud");

    console.Choose(kFunctions, "Reset").Click("Modify...").Fill(kName, "Init").Click("OK");
    console.Choose(kFunctions, "Duplex").Click("Delete...").Click("OK");
    EXPECT_THAT(StepsOf("Loud"), ElementsAre("Init", "Init"));
    EXPECT_THAT(StepsOf("Two-sided"), ElementsAre("Init", "Portrait"));

    // A mode may not take another's name.
    console.Choose(kModes, "Loud").Click("Modify...");
    EXPECT_THAT(console.Items(kModeFunctions), ElementsAre("Init", "Init"));
    console.Press("F1");
    EXPECT_EQ(console.TakeHelp(), help::kModifyMode.number);
    console.Fill(kName, "two-sided").Click("OK").Answer("AX=0x0000\n#784\n");
    console.Choose(kModeFunctions, "Init").Click(kDelete).Fill(kName, "Quiet").Click("OK");
    EXPECT_THAT(StepsOf("Quiet"), ElementsAre("Init"));
    EXPECT_EQ(Laser().FindMode("Loud"), nullptr);

    console.Choose(kModes, "Quiet").Click("Delete...");
    console.Press("F1");
    EXPECT_EQ(console.TakeHelp(), help::kDeleteMode.number);
    console.Click("OK");
    EXPECT_EQ(Laser().FindMode("Quiet"), nullptr);
}

TEST_F(PrintDevices, TheResetModeKeepsItsNameAndChangesOnlyItsFunctions) {
    Change([](PrintDefinitions& definitions) {
        auto& reset = definitions.Device(kLaser).Mode("(Re-initialize)");
        reset.functions = {"Reset", "Portrait", "Duplex"};
    });
    OpenLaser().Choose(kModes, "(Re-initialize)");
    EXPECT_TRUE(console.IsEnabled("Modify..."));
    EXPECT_FALSE(console.IsEnabled("Delete..."));
    console.Click("Modify...");
    EXPECT_FALSE(console.IsEnabled(kName));
    console.Choose(kModeFunctions, "Portrait").Click(kDelete);
    console.Choose(kDeviceFunctions, "Landscape").Click("Add Below").Click("OK");
    EXPECT_THAT(StepsOf("(Re-initialize)"), ElementsAre("Reset", "Landscape", "Duplex"));

    // A function that cannot be removed stops the change, though the ones before it were: nothing
    // is added to what is left, and OK again finishes it.
    console.Choose(kModes, "(Re-initialize)").Click("Modify...");
    network.Fail("QXPSPDFDELETEMODEFUNCTION", kErrNoPropertyWriteRights, {.times = 1});
    console.Click("OK").Answer("AX=0x89F8\n#808\n");
    EXPECT_THAT(StepsOf("(Re-initialize)"), ElementsAre("Duplex"));
    console.Click("OK");
    EXPECT_THAT(StepsOf("(Re-initialize)"), ElementsAre("Reset", "Landscape", "Duplex"));
}

TEST_F(PrintDevices, AModeWhoseChangeFailsStaysAsItWasAndTheChangeCanBeTriedAgain) {
    OpenLaser().Choose(kModes, "Landscape").Click("Modify...");
    console.Choose(kDeviceFunctions, "Duplex").Click("Add Below");
    // The mode cannot be added again, but it is put back.
    network.Fail("QXPSPdfAddMode", kErrNoPropertyWriteRights, {.times = 1});
    console.Click("OK").Answer("AX=0x89F8\n#806\n");
    EXPECT_THAT(StepsOf("Landscape"), ElementsAre("Reset", "Landscape"));
    console.Click("OK");
    EXPECT_THAT(StepsOf("Landscape"), ElementsAre("Duplex", "Reset", "Landscape"));

    // Nor can it be put back: a second try does not stop at the mode that is gone.
    console.Choose(kModes, "Landscape").Click("Modify...");
    console.Choose(kModeFunctions, "Duplex").Click(kDelete);
    network.Fail("QXPSPdfAddMode", kErrNoPropertyWriteRights);
    console.Click("OK").Answer("#806\n");
    EXPECT_EQ(Laser().FindMode("Landscape"), nullptr);
    network.StopFailing();
    console.Click("OK");
    EXPECT_THAT(StepsOf("Landscape"), ElementsAre("Reset", "Landscape"));

    // Put back without its functions: a second try replaces the mode that was put back.
    console.Choose(kModes, "Landscape").Click("Modify...");
    console.Choose(kDeviceFunctions, "Portrait").Click("Add Below");
    network.Fail("QXPSPdfAddMode", kErrNoPropertyWriteRights, {.times = 1});
    network.Fail("QXPSPdfAddModeFunction", kErrNoPropertyWriteRights, {.times = 1});
    console.Click("OK").Answer("#806\n");
    EXPECT_THAT(StepsOf("Landscape"), IsEmpty());
    network.StopFailing();
    console.Click("OK");
    EXPECT_THAT(StepsOf("Landscape"), ElementsAre("Portrait", "Reset", "Landscape"));
}

TEST_F(PrintDevices, AnExportedDeviceIsImportedWholeIntoAnotherContainerOnce) {
    const std::string file = (network.Home() / "LaserPS.PDF").native();
    OpenPage().Choose(kList, kLaser).Click("Export...");
    console.Press("Ctrl+A").Type(file).Press("Enter");
    ASSERT_TRUE(std::filesystem::exists(file));
    console.Press("Esc");

    OpenPage("Sales.Acme");
    EXPECT_THAT(console.Items(kList), IsEmpty());
    console.Click("Import...").Press("Ctrl+A").Type(file).Press("Enter");
    EXPECT_THAT(console.Items(kList), ElementsAre(kLaser));
    EXPECT_EQ(Selected(kList), kLaser);
    const PrintDefinitions sales = Stored("Sales.Acme");
    ASSERT_NE(sales.FindDevice(kLaser), nullptr);
    EXPECT_EQ(sales.FindDevice(kLaser)->FileBytes(), Laser().FileBytes());

    console.Click("Import...").Press("Ctrl+A").Type(file).Press("Enter");
    console.Answer("AX=0x89EE\n#798\n");
}

/// Another workstation changes a function and a mode while this one's editors are open on them.
TEST_F(PrintDevices, AFunctionOrModeChangedAtAnotherWorkstationIsNotWrittenOver) {
    OpenLaser().Choose(kFunctions, "Duplex").Click("Modify...");
    Change([](PrintDefinitions& definitions) {
        definitions.Device(kLaser).UpdateFunction("Duplex", std::nullopt, "theirs");
    });
    console.Fill(kSequence, "mine").Click("OK").Answer("AX=0x0311\n#1090\n").Click("Cancel");
    EXPECT_EQ(Laser().FindFunction("Duplex")->sequence, "theirs");

    console.Choose(kModes, "Two-sided").Click("Modify...");
    Change([](PrintDefinitions& definitions) {
        definitions.Device(kLaser).AddModeFunction("Two-sided", "Landscape", -1);
    });
    console.Choose(kModeFunctions, "Reset").Click(kDelete).Click("OK");
    console.Answer("AX=0x0311\n#1090\n").Click("Cancel");
    EXPECT_THAT(StepsOf("Two-sided"), ElementsAre("Reset", "Portrait", "Duplex", "Landscape"));

    // The re-initialize mode, which is emptied and filled again, is not emptied either.
    console.Choose(kModes, "(Re-initialize)").Click("Modify...");
    Change([](PrintDefinitions& definitions) {
        definitions.Device(kLaser).AddModeFunction("(Re-initialize)", "Reset", -1);
    });
    console.Choose(kDeviceFunctions, "Portrait").Click("Add Below").Click("OK");
    console.Answer("#1090\n").Click("Cancel");
    EXPECT_THAT(StepsOf("(Re-initialize)"), ElementsAre("Reset", "Reset"));

    // Opened again, they are written.
    console.Choose(kModes, "Two-sided").Click("Modify...");
    console.Choose(kModeFunctions, "Landscape").Click(kDelete).Click("OK");
    EXPECT_THAT(StepsOf("Two-sided"), ElementsAre("Reset", "Portrait", "Duplex"));
}

TEST_F(PrintDevices, AFileThatHoldsNoDeviceIsRefusedWithTheCodeThatSaysSo) {
    const std::string file = (network.Home() / "CUT.PDF").native();
    const std::string bytes = PrintDevice::Named("Jet").FileBytes();
    std::ofstream(file, std::ios::binary) << bytes.substr(0, bytes.size() - 3);
    OpenPage().Click("Import...").Press("Ctrl+A").Type(file).Press("Enter");
    console.Answer("AX=0x0310\n#798\n");
    EXPECT_EQ(Stored().FindDevice("Jet"), nullptr);
}

TEST(PrintDeviceFiles, AnExportedFileIsNamedAfterTheDevice) {
    EXPECT_EQ(qxpagesb::ExportFileName("Line Printer 2"), "LinePrin.PDF");
    EXPECT_EQ(qxpagesb::ExportFileName("Jet"), "Jet.PDF");
    EXPECT_EQ(qxpagesb::ExportFileName("Drücker 20"), "Drücker.PDF");
}

TEST_F(PrintDevices, ANewJobConfigurationOffersTheNewDefinitions) {
    OpenPage().Click("Create...").Fill(kName, "Plotter").Click("OK");
    console.Page("Printer Forms").Press("Tab").Click("Create...");
    console.Fill(printer_forms::kName, "Poster").Click("Ok");
    console.Page("Print Job Configuration").Click("New...");
    console.Fill(print_job_editor::kDestination, "Laser.Services.Acme");
    EXPECT_THAT(console.Items(print_job_editor::kDevice), Contains("Plotter"));
    EXPECT_THAT(console.Items(print_job_editor::kForm), Contains("Poster"));
    console.Click("Cancel");
}

TEST_F(PrintDevices, WithoutTheRightToWriteTheListShowsAndNothingCanBeChanged) {
    network.Grant(kServices, "Bob.Sales.Acme", kAttrRead, "Printer Control");
    network.LogInAs("Bob.Sales.Acme");
    console.Restart();
    OpenPage().Choose(kList, kLaser);
    EXPECT_THAT(console.Items(kList), ElementsAre("Dot Matrix", kLaser));
    for (const char* button : {"Create...", "Modify...", "Delete...", "Import...", "Export..."}) {
        EXPECT_FALSE(console.IsEnabled(button)) << button;
    }
}

}  // namespace
