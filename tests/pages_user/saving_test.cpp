/*
 * Checks what the details window does when a save meets trouble: a value changed elsewhere, or a
 * database that is locked, read-only, removed or replaced. A refused OK must name the reason, keep
 * the typed text in the window and leave the stored value alone. The tests compare the field on
 * screen with the value read from the network. One test differs and follows a new user's name from
 * the create dialog to the browser's list.
 */
#include <functional>

#include <gmock/gmock.h>

#include "network/network.h"
#include "resources/browser/dialogs.h"
#include "resources/dircore/dialogs.h"
#include "resources/pages_accounts/user_resources.h"
#include "tests/support/console/console_test.h"

namespace {

using namespace testing;

constexpr char kAnn[] = "Ann.Sales.Acme";
// The control is found by its attribute's name in the page's field table, at compile time.
constexpr int kLastName = IdOf(user_identify::kFields, "Surname");
constexpr int kTelephone = IdOf(user_identify::kFields, "Telephone Number");

using Saving = ConsoleTest;
using SavingFromTheStart = LaunchTest;

/// Another workstation stores a surname while this one's window is open: the later OK must not
/// replace it in silence.
TEST_F(Saving, AValueChangedAtAnotherWorkstationIsNotOverwritten) {
    console.Select(kAnn).Press("Enter");
    console.Fill(kLastName, "Mine");
    // Stored after the window was opened and edited, so what the window read is now out of date.
    network.Set(kAnn, "Surname", {std::string("Theirs")});
    console.Click("OK").Answer("Ann was changed at another workstation after it was read here");
    EXPECT_THAT(console.Title(), HasSubstr("Ann"));
    EXPECT_EQ(console.Text(kLastName), "Mine");
    EXPECT_EQ(network.Value(kAnn, "Surname"), "Theirs");

    // Leaving an edited window asks first; Yes drops the edit. The window opened next reads the
    // value anew, and its save is accepted.
    console.Press("Esc").Answer("", "Yes");
    console.Select(kAnn).Press("Enter");
    EXPECT_EQ(console.Text(kLastName), "Theirs");
    console.Fill(kLastName, "Mine").Click("OK");
    EXPECT_EQ(network.Value(kAnn, "Surname"), "Mine");
}

TEST_F(Saving, ANewUserIsShownByTheNameThatWasStored) {
    console.Expand("Sales.Acme").Press("Insert").Choose(add_dialog::kClasses, "User").Click("OK");
    console.Fill(create_object::kName, "  Zed  ").Fill(user_create::kLastName, "Zulu");
    console.Click("Create");
    ASSERT_TRUE(network.Exists("Zed.Sales.Acme"));
    // The row must end in the trimmed name, with the blanks typed after it gone.
    EXPECT_THAT(console.Rows(),
                AllOf(Contains(EndsWith(" Zed")), Not(Contains(EndsWith("Zed  ")))));
}

TEST_F(Saving, ADatabaseThatAnotherProgramHoldsKeepsWhatWasEntered) {
    console.Select(kAnn).Press("Enter");
    console.Fill(kTelephone, "503-555-0199");
    {
        // The lock lasts until the end of this block, so the second OK finds the database free.
        const auto lock = network.LockAsAnotherProgram();
        console.Click("OK").Answer("is locked by another program.\n\nNothing was changed");
    }
    EXPECT_EQ(console.Text(kTelephone), "503-555-0199");
    console.Click("OK");
    EXPECT_EQ(network.Value(kAnn, "Telephone Number"), "503-555-0199");
}

TEST_F(SavingFromTheStart, AReadOnlyDatabaseIsAnnouncedAndEachSaveSaysWhy) {
    // Done before the launch, because the announcement belongs to the program's start.
    network.MakeReadOnly();
    console.Launch().Answer("The network database is read-only.");
    console.Select(kAnn).Press("Enter");
    console.Fill(kTelephone, "503-555-0199");
    console.Click("OK").Answer("is read-only, so nothing can be changed in it");
    EXPECT_EQ(console.Text(kTelephone), "503-555-0199");
    EXPECT_EQ(network.Value(kAnn, "Telephone Number"), "503-555-0111");
}

/// Whatever is saved after the database was removed, or another file put in its place, would reach
/// no one: it is refused, and the window keeps what was typed.
TEST_F(Saving, ADatabaseRemovedOrReplacedWhileOpenIsNotReportedSaved) {
    const std::filesystem::path database = network::Network::DefaultFile();
    // The copy serves both cases. For "removed" it is the backup put back afterwards; for
    // "replaced" it is moved over the database, so the contents are the same but the file is
    // another one.
    const std::filesystem::path copy = database.string() + ".copy";
    const struct {
        const char* name;
        std::function<void()> change;
    } ways[] = {
        {"removed", [&] { std::filesystem::remove(database); }},
        {"replaced", [&] { std::filesystem::rename(copy, database); }},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.name);
        console.Select(kAnn).Press("Enter").Fill(kTelephone, "503-555-0199");
        // Copied after the typing and before OK, so the copy holds the old number.
        std::filesystem::copy_file(database, copy);
        way.change();
        console.Click("OK").Answer("was removed or replaced while this program had it open");
        EXPECT_EQ(console.Text(kTelephone), "503-555-0199");
        console.Press("Esc").Answer("", "Yes");
        // A backup put back, and the console started again, find no trace of the change.
        if (std::filesystem::exists(copy)) std::filesystem::rename(copy, database);
        // The network is started again before the value is read, so that it opens the file now in
        // place.
        network.Restart();
        EXPECT_EQ(network.Value(kAnn, "Telephone Number"), "503-555-0111");
    }
}

}  // namespace
