// Another workstation writes to the same network while the console has an object open: the test's
// own helpers are that workstation.

#include "network/volumes/file_rights.h"
#include "platform/windows/window.h"
#include "resources/dircore/dialogs.h"
#include "resources/framework/fatal_message.h"
#include "resources/pages_accounts/print_definitions.h"
#include "resources/pages_accounts/user_resources.h"
#include "resources/pages_files/file_pages.h"
#include "resources/pages_files/trustees.h"
#include "resources/print_printers/printers.h"
#include "resources/print_servers/print_servers.h"
#include "tests/support/console/console_test.h"
#include "tests/support/network/print_definitions.h"

namespace {

using namespace testing;

constexpr char kAnn[] = "Ann.Sales.Acme";
constexpr char kServices[] = "Services.Acme";
constexpr char kLaser[] = "Laser PS";
constexpr char kPrintHost[] = "PrintHost.Services.Acme";

// In these tests the console opens an object, the helpers of network change the same object, and
// only then is OK clicked. That order matters: a change made before the window opened would be
// read into it and would show nothing about how a save treats the work of others.
class TwoStations : public ConsoleTest {
protected:
    // Gives the window's handle, so that a test can tell later whether OK closed it or left it
    // open.
    HWND OpenAnn() {
        console.Select(kAnn).Press("Enter");
        return console.ActiveWindow();
    }

    // Reads the network again at each call, so a test that needs the state after a save has to
    // call it after that save.
    network::print::PrintDefinitions Definitions() const {
        return StoredDefinitions(network, kServices);
    }
    /// What the other workstation changes in the container's definitions.
    void Theirs(const std::function<void(network::print::PrintDefinitions&)>& change) {
        ChangeDefinitions(network, kServices, change);
    }
    // The printers that the print server names, in the order of its values. A value that is not a
    // typed name makes std::get throw.
    std::vector<std::string> Served() const {
        std::vector<std::string> printers;
        for (const DsValue& value : network.RawValues(kPrintHost, "Printer")) {
            printers.push_back(std::get<Typed_Name_T>(value).objectName);
        }
        return printers;
    }
};

TEST_F(TwoStations, KeepTheChangesOfBothToOneObject) {
    const HWND details = OpenAnn();
    console.Fill(IdOf(user_identify::kFields, "Title"), "Director")
        .Fill(IdOf(user_identify::kFields, "L"), "Floor 3");
    // Both change the numbers: this one replaces the one it shows, the other adds one.
    console.Fill(IdOf(user_identify::kFields, "Telephone Number"), "503-555-0199");
    // One change is to an attribute that the console leaves alone, the next to one that it changes
    // as well.
    network.Set(kAnn, "Description", {"Theirs"});
    network.AddValue(kAnn, "Telephone Number", "503-555-0100");
    console.Click("OK");
    EXPECT_FALSE(IsWindow(details));
    EXPECT_EQ(network.Value(kAnn, "Title"), "Director");
    EXPECT_EQ(network.Value(kAnn, "L"), "Floor 3");
    EXPECT_EQ(network.Value(kAnn, "Description"), "Theirs");
    // Exactly these two: the number that the window first showed is replaced, and theirs stays.
    // Writing the whole attribute back as the window shows it would lose 503-555-0100.
    EXPECT_THAT(network.Values(kAnn, "Telephone Number"),
                UnorderedElementsAre("503-555-0199", "503-555-0100"));
}

TEST_F(TwoStations, AnObjectDeletedWhileItIsOpenIsToldAndNotMadeAgain) {
    const HWND details = OpenAnn();
    console.Fill(IdOf(user_identify::kFields, "Title"), "Director");
    network.Remove(kAnn);
    // Taken after the removal, so that an equal snapshot at the end shows that the console wrote
    // nothing.
    const std::string theirs = network.Snapshot();
    console.Click("OK");
    console.Answer("could not be modified");
    // The refused save leaves the window open with the text that was typed, so the user's input is
    // not lost along with the object.
    EXPECT_EQ(console.ActiveWindow(), details);
    EXPECT_EQ(console.Text(IdOf(user_identify::kFields, "Title")), "Director");
    // The changes are still unsaved, so Esc asks first, and the window closes only on the answer.
    console.Press("Esc").Answer("Discard all changes?", "Yes");
    EXPECT_FALSE(IsWindow(details));
    EXPECT_EQ(network.Snapshot(), theirs);
    EXPECT_FALSE(network.Exists(kAnn));
}

TEST_F(TwoStations, KeepTheAttributesThatBothChangeOnOneFileOrDirectory) {
    // The same entry twice, as the browser names it and as a path on the volume: first a file,
    // then a directory.
    const std::pair<const char*, const char*> entries[] = {
        {"MAIN_DATA.Acme:SALES\\PRICES.CSV", "MAIN/DATA:SALES\\PRICES.CSV"},
        {"MAIN_DATA.Acme:SALES", "MAIN/DATA:SALES"},
    };
    for (const auto& [object, path] : entries) {
        SCOPED_TRACE(path);
        const std::uint32_t before = network.files.Info(path).attributes;
        // Click turns a box round, so Hidden has to be clear for the click to set it, and System
        // has to be clear for their change to be one.
        ASSERT_FALSE(before & (kFileAttrHidden | kFileAttrSystem));
        console.Select(object).Press("Enter").Page("Attributes").Click("Hidden");
        // They flag it System, which this window still shows unchecked.
        network.files.Change(path, kChangeAttributes,
                             QXENTRY_INFO{.attributes = before | kFileAttrSystem});
        console.Click("OK");
        // The whole value is compared, so every attribute that neither side touched must have
        // stayed as well.
        EXPECT_EQ(network.files.Info(path).attributes, before | kFileAttrHidden | kFileAttrSystem);
    }
}

TEST_F(TwoStations, KeepTheRightsAndTheFilterThatBothChangeOnOneDirectory) {
    constexpr char kSales[] = "MAIN/DATA:SALES";
    const ObjectId team = network.IdOf("Sales Team.Sales.Acme");
    const FileRights rights = network.files.Trustees(kSales).at(team);
    const FileRights filter = network.files.Info(kSales).inheritedRightsMask;
    // The clicks below take away only what is set, so Write has to be in both masks. Access
    // Control must be missing and Modify present, or their changes would change nothing.
    ASSERT_TRUE(rights & filter & kFileRightWrite);
    ASSERT_FALSE(rights & kFileRightAccessControl);
    ASSERT_TRUE(filter & kFileRightModify);
    console.Select("MAIN_DATA.Acme:SALES").Press("Enter").Page("Trustees of this Directory");
    console.Choose(fs_trustees::kTrustees, "Sales Team.Sales.Acme");
    // This one takes Write away from the trustee and from the filter; they grant the trustee
    // Access Control and take Modify out of the filter.
    console.Click(fs_trustees::kRights[2].control).Click(fs_trustees::kFilter[0].control);
    // Their grant is built from the rights read at the start, so it still contains Write. Only the
    // console's save can take that away.
    network.files.Grant(kSales, team, rights | kFileRightAccessControl);
    network.files.Change(
        kSales, kChangeInheritedRights,
        QXENTRY_INFO{.inheritedRightsMask = static_cast<FileRights>(filter & ~kFileRightModify)});
    console.Click("OK");
    // Both changes show in one mask. Sending the boxes as they stand would drop Access Control,
    // and sending nothing would leave Write.
    EXPECT_EQ(network.files.Trustees(kSales).at(team),
              (rights | kFileRightAccessControl) & ~kFileRightWrite);
    EXPECT_EQ(network.files.Info(kSales).inheritedRightsMask,
              filter & ~(kFileRightWrite | kFileRightModify));
}

TEST_F(TwoStations, AChosenSearchModeKeepsTheAttributesThatAnotherChangedMeanwhile) {
    constexpr std::uint32_t kSearchModeBits = 0x700;
    // The search mode takes several bits of the attributes, here 0x400 within the mask 0x700,
    // while Hidden lies outside that mask.
    const std::string path = network.files.Write("MAIN/DATA:SHARED/PROG.EXE", "program", 0x400);
    const ObjectId bob = network.IdOf("Bob.Sales.Acme");
    network.files.Change(path, kChangeOwner | kChangeModifier, {.ownerID = bob, .modifierID = bob});
    console.Select("MAIN_DATA.Acme:SHARED\\PROG.EXE").Press("Enter").Page("Facts");
    console.Choose(file_facts::kSearchMode, "Do not Search");
    network.files.Change(path, kChangeAttributes,
                         QXENTRY_INFO{.attributes = 0x400 | kFileAttrHidden});
    console.Click("OK");
    // The old mode has to be cleared and not just added to: 0x400 becomes 0x200, where setting the
    // new bit alone would give 0x600. Hidden, set by the other workstation, stays.
    EXPECT_EQ(network.files.Info(path).attributes & (kSearchModeBits | kFileAttrHidden),
              0x200U | kFileAttrHidden);
}

// An add of a trustee that the other has added meanwhile would replace the rights that they gave.
TEST_F(TwoStations, ATrusteeThatBothAddKeepsTheRightsOfTheFirstAndTheSecondIsTold) {
    constexpr char kSales[] = "MAIN/DATA:SALES";
    const ObjectId ann = network.IdOf(kAnn);
    // Ann must not be a trustee yet, or the window would list her already and there would be no
    // add to collide.
    ASSERT_FALSE(network.files.Trustees(kSales).contains(ann));
    console.Select("MAIN_DATA.Acme:SALES").Press("Enter").Page("Trustees of this Directory");
    // Taken before the selection dialog opens, while the window of the directory is still the
    // active one.
    const HWND details = console.ActiveWindow();
    console.Click("Add Trustee...")
        .Open(select_object::kNavigation, "Sales")
        .Choose(select_object::kObjects, "Ann")
        .Click("OK");
    constexpr FileRights kTheirs = kFileRightRead | kFileRightWrite | kFileRightFileScan;
    // Ann is in the window's list by now but not yet saved, so their grant comes first.
    network.files.Grant(kSales, ann, kTheirs);
    console.Click("OK").Answer("already been made at another station");
    // The window stays open after the message, and the rights are exactly the ones that the other
    // workstation gave.
    EXPECT_EQ(console.ActiveWindow(), details);
    EXPECT_EQ(network.files.Trustees(kSales).at(ann), kTheirs);
}

// A box clicked twice changes nothing here, so nothing here may undo what the other did.
TEST_F(TwoStations, BoxesClickedTwiceLeaveWhatAnotherDidMeanwhile) {
    constexpr char kSales[] = "MAIN/DATA:SALES";
    const ObjectId team = network.IdOf("Sales Team.Sales.Acme");
    const FileRights filter = network.files.Info(kSales).inheritedRightsMask;
    ASSERT_TRUE(network.files.Trustees(kSales).contains(team));
    console.Select("MAIN_DATA.Acme:SALES").Press("Enter").Page("Trustees of this Directory");
    console.Choose(fs_trustees::kTrustees, "Sales Team.Sales.Acme");
    // The second click puts the box back as it was. A save that goes by which boxes were touched,
    // and not by what differs, would write here.
    console.Click(fs_trustees::kRights[2].control).Click(fs_trustees::kRights[2].control);
    console.Click(fs_trustees::kFilter[0].control).Click(fs_trustees::kFilter[0].control);
    // They take the trustee away.
    network.files.Do(kSales, [team](const network::VolumeSession& session, network::Node& node) {
        network::RemoveTrustee(session, node, team);
    });
    // Makes sure that the trustee is gone before OK, so that the same check afterwards can only
    // fail through the save.
    EXPECT_FALSE(network.files.Trustees(kSales).contains(team));
    console.Click("OK");
    // With nothing to write there is nothing to fail, so the missing trustee must not raise a
    // message either.
    EXPECT_EQ(console.BoxText(), std::nullopt);
    EXPECT_FALSE(network.files.Trustees(kSales).contains(team));
    EXPECT_EQ(network.files.Info(kSales).inheritedRightsMask, filter);
}

// What one OK has written stands; a later OK of the window sends only what was changed since.
TEST_F(TwoStations, AFilterBitSavedBeforeAnotherPageFailedIsNotWrittenAgain) {
    constexpr char kSales[] = "MAIN/DATA:SALES";
    const FileRights filter = network.files.Info(kSales).inheritedRightsMask;
    // Both bits have to be in the filter, since each is taken out by a single click, one before
    // each OK.
    ASSERT_TRUE(filter & kFileRightWrite);
    ASSERT_TRUE(filter & kFileRightModify);
    console.Select("MAIN_DATA.Acme:SALES").Press("Enter").Page("Trustees of this Directory");
    console.Click(fs_trustees::kFilter[0].control);
    console.Page("Attributes").Click("Hidden");
    // The filter is written first, and then the attributes fail.
    network.Fail("QXModifyEntryInfo", kErrSystemFailure, {.after = 1, .times = 1});
    console.Click("OK").Answer("save changes to the directory attributes");
    network.StopFailing();
    // The first OK failed as a whole, yet its filter has reached the volume, which the rest of the
    // test builds on.
    ASSERT_EQ(network.files.Info(kSales).inheritedRightsMask, filter & ~kFileRightWrite);
    // They let Write through the filter again; this one then holds Modify back.
    network.files.Change(kSales, kChangeInheritedRights,
                         QXENTRY_INFO{.inheritedRightsMask = filter});
    console.Page("Trustees of this Directory").Click(fs_trustees::kFilter[4].control).Click("OK");
    // Write is back because they restored it, and the second OK may take out only Modify. Sending
    // the first click again would clear Write too.
    EXPECT_EQ(network.files.Info(kSales).inheritedRightsMask, filter & ~kFileRightModify);
    // The attribute whose write failed is still pending in the window, so the second OK has to
    // send it.
    EXPECT_TRUE(network.files.Info(kSales).attributes & kFileAttrHidden);
}

TEST_F(TwoStations, KeepTheChangesOfBothToOneDevice) {
    console.Select(kServices).Press("Enter").Page("Print Devices");
    // The dialog has read the device by now, so the function that they add next is unknown to it.
    console.Choose(print_devices::kList, kLaser).Click("Modify...");
    // They add a function while this one renames the device and adds one of its own.
    Theirs([](auto& definitions) {
        definitions.Device(kLaser).AddFunction("Theirs",
                                               "\x1B"
                                               "T");
    });
    console.Click("Create Function...")
        .Fill(print_devices::kName, "Ours")
        .Fill(print_devices::kSequence, "<ESC>O")
        .Click("OK");
    // This OK saves the device under its new name; the one before it closed only the dialog of the
    // function.
    console.Fill(print_devices::kName, "Laser Two").Click("OK");
    const auto definitions = Definitions();
    // The old name must be gone, or the save would have made a second device instead of renaming
    // the first.
    ASSERT_EQ(definitions.FindDevice(kLaser), nullptr);
    // The pointer leads into definitions, which is why that is kept in a variable of its own.
    const auto* renamed = definitions.FindDevice("Laser Two");
    ASSERT_NE(renamed, nullptr);
    EXPECT_NE(renamed->FindFunction("Theirs"), nullptr);
    EXPECT_NE(renamed->FindFunction("Ours"), nullptr);
}

TEST_F(TwoStations, ADeviceOrFormDeletedWhileItIsEditedIsToldAndNotMadeAgain) {
    console.Select(kServices).Press("Enter").Page("Print Devices");
    console.Choose(print_devices::kList, kLaser).Click("Modify...");
    Theirs([](auto& definitions) { definitions.DeleteDevice(kLaser); });
    // The rename is for a device that is no longer stored. It has to be told, and below neither
    // the old name nor the new one may be found.
    console.Fill(print_devices::kName, "Laser Two").Click("OK").Answer("");
    console.Press("Esc");
    // The same again for a form, in the same window, once Esc has left the dialog of the device.
    console.Page("Printer Forms").Choose(printer_forms::kList, "  1\tLabels").Click("Modify...");
    Theirs([](auto& definitions) { definitions.DeleteForm("Labels"); });
    console.Fill(printer_forms::kWidth, "50").Click("Ok").Answer("");
    console.Press("Esc");
    const auto definitions = Definitions();
    EXPECT_EQ(definitions.FindDevice(kLaser), nullptr);
    EXPECT_EQ(definitions.FindDevice("Laser Two"), nullptr);
    EXPECT_EQ(definitions.FindForm("Labels"), nullptr);
    // The count also catches a form that was put back under some other name.
    EXPECT_EQ(definitions.forms.size(), 2u);
}

TEST_F(TwoStations, KeepThePrintersThatBothAssignToOnePrintServerAndTheOneTakenOff) {
    const network::Attribute queue = {
        "Queue", {Typed_Name_T{.objectName = "Laser Queue.Services.Acme", .level = 1}}};
    // Both printers exist before the window is opened, so the assignments are all that changes
    // while it is open.
    network.Add("Ours.Services.Acme", "Printer", {queue});
    network.Add("Theirs.Services.Acme", "Printer", {queue});
    console.Select(kPrintHost).Press("Enter").Page("Assignments");
    console.Click(print_server_assignments::kAdd).Pick("Ours.Services.Acme");
    // They give the print server a printer and take its first one off.
    network.Set(kPrintHost, "Printer", {Typed_Name_T{"Theirs.Services.Acme", 1, 0}});
    network.Set("Laser.Services.Acme", "Print Server", {});
    console.Click("OK");
    // The window still shows Laser as assigned and knows nothing of Theirs. Writing its list back
    // would restore the first and lose the second, so only the added printer may be sent.
    EXPECT_THAT(Served(), UnorderedElementsAre("Ours.Services.Acme", "Theirs.Services.Acme"));
    EXPECT_THAT(network.RawValues("Laser.Services.Acme", "Print Server"), IsEmpty());
}

TEST_F(TwoStations, KeepTheChangesOfBothToOnePrinterAndTellOfOneDeleted) {
    constexpr char kLaserPrinter[] = "Laser.Services.Acme";
    console.Select(kLaserPrinter).Press("Enter").Page("Configuration");
    console.Fill(printer_configuration::kStartForm, "9");
    // This attribute is not the one that the page changes, so the save must leave it alone.
    network.Set(kLaserPrinter, "Description", {"Theirs"});
    console.Click("OK");
    EXPECT_EQ(network.Value(kLaserPrinter, "Description"), "Theirs");
    const std::vector<DsValue> values = network.RawValues(kLaserPrinter, "Printer Configuration");
    ASSERT_FALSE(values.empty());
    // The start form is read straight from byte 2 of the stored record.
    EXPECT_EQ(std::get<Octet_String_T>(values.front()).bytes[2], 9);

    // The second half opens the printer again and deletes it while a change is waiting to be
    // saved.
    const HWND details = console.Select(kLaserPrinter).Press("Enter").ActiveWindow();
    console.Page("Configuration").Fill(printer_configuration::kStartForm, "8");
    network.Remove(kLaserPrinter);
    const std::string theirs = network.Snapshot();
    console.Click("OK");
    // At least one message has to come; the loop below then answers as many as there are.
    EXPECT_TRUE(console.BoxText().has_value());
    while (console.BoxText()) console.Answer("");
    // The window may have closed or may still be open with its changes, and the test accepts
    // either. What counts is that the printer is not made again.
    if (IsWindow(details)) console.Press("Esc").Answer("", "Yes");
    EXPECT_EQ(network.Snapshot(), theirs);
}

}  // namespace
