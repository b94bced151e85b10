// Each client call of a saving step fails in turn, as the user does the step in the console. The
// console must stay up, tell of every failure, and report nothing as done that was not done.
//
// The models beneath are tested in the same way where they are made: a tree that moves in
// tests/fsmodel (AFailureAtAnyStepIsReportedAndLosesNothing), a mailbox that is made, moved or
// removed in tests/schema_mail (the tests named "NoFailureWhile...").

#include "platform/system/format.h"
#include "platform/windows/window.h"
#include "resources/browser/dialogs.h"
#include "resources/framework/fatal_message.h"
#include "resources/pagectl/fields.h"
#include "resources/pagectl/mail.h"
#include "resources/pages_accounts/user_resources.h"
#include "tests/support/console/under_faults.h"

namespace {

using namespace testing;
using Texts = std::vector<std::string>;

constexpr char kAnn[] = "Ann.Sales.Acme";
constexpr char kMainMail[] = "MAIN_MSG.Acme";
constexpr char kLabMail[] = "LAB_MSG.Engineering.Acme";
// The closing slash is needed because mailboxOf appends the Mailbox ID directly, as in
// "MAIN/SYS:KVB/MAIL/USERS/ANN".
constexpr char kMainUsers[] = "MAIN/SYS:KVB/MAIL/USERS/";
constexpr char kLabUsers[] = "LAB/SYS:KVB/MAIL/USERS/";

TEST_F(UnderFaults, SavingAUserSavesAllOrTellsAndLosesNothing) {
    // A known script to start from: until a save gets through, this is the text that must survive.
    network.Set(kAnn, "Login Script", {Octet_String_T{"MAP F:=MAIN/SYS:"}});
    const std::string surname = network.Value(kAnn, "Surname");
    const Texts groups = network.Values(kAnn, "Group Membership");
    // The three callbacks prepare a round, do the step under test and check what it left. The
    // check builds its names from outcome.call as the preparation does from round, so both speak
    // of the same objects.
    FailEachCallOf(
        [&](int round) {
            // A new group each round, so that a membership saved in an earlier round cannot
            // satisfy this round's check.
            network.Add(Format("Team %d.Sales.Acme", round), "Group");
            console.Select(kAnn).Press("Enter");
            console.Fill(IdOf(user_identify::kFields, "Title"), Format("Title %d", round));
            console.Page("Login Script").Fill(stream_page::kText, Format("WRITE %d", round));
            console.Page("Group Membership")
                .Click("Add...")
                .Pick(Format("Team %d.Sales.Acme", round));
        },
        [&] { console.Click("OK"); },
        [&](const Outcome& outcome) {
            const std::string team = Format("Team %d.Sales.Acme", outcome.call);
            const Texts member = network.Values(team, "Member");
            // Membership is held on both sides, the group's "Member" and the user's "Group
            // Membership"; a save reported as done must have written both.
            if (outcome.reportedDone) {
                EXPECT_EQ(network.Value(kAnn, "Title"), Format("Title %d", outcome.call));
                EXPECT_EQ(network.Value(kAnn, "Login Script"), Format("WRITE %d", outcome.call));
                EXPECT_THAT(member, ElementsAre(kAnn));
                EXPECT_THAT(network.Values(kAnn, "Group Membership"), Contains(team));
            }
            EXPECT_EQ(network.Value(kAnn, "Surname"), surname);
            // A superset, not an equal list, because teams from earlier rounds stay with the user.
            EXPECT_THAT(network.Values(kAnn, "Group Membership"), IsSupersetOf(groups));
            const std::string script = network.Value(kAnn, "Login Script");
            // The script may be that of an earlier round if this one failed before writing it, but
            // it must not be empty or foreign.
            EXPECT_TRUE(script.starts_with("WRITE ") || script == "MAP F:=MAIN/SYS:") << script;
        });
}

TEST_F(UnderFaults, CreatingAUserWithAHomeDirectoryMakesBothOrTells) {
    // The template's home directory is the parent under which each new user's own directory is
    // expected, here PUBLIC on MAIN_SYS.
    network.Add("USER_TEMPLATE.Sales.Acme", "User",
                {{"Home Directory", {Path_T{0, "MAIN_SYS.Acme", "PUBLIC"}}}});
    const Files publicFiles = Contents("MAIN/SYS:PUBLIC");
    FailEachCallOf(
        [&](int round) {
            console.Expand("Sales.Acme").Press("Insert");
            console.Choose(add_dialog::kClasses, "User").Click("OK");
            console.Fill(create_object::kName, Format("Zed%d", round))
                .Press("Tab")
                .Fill(user_create::kLastName, "Zulu");
        },
        [&] { console.Click("Create"); },
        [&](const Outcome& outcome) {
            const std::string user = Format("Zed%d.Sales.Acme", outcome.call);
            // The file system is asked for the name in capitals, while the directory value keeps
            // the case typed: call 3 gives "ZED3" on the volume and "Zed3" in the attribute.
            const std::string home = Format("MAIN/SYS:PUBLIC/ZED%d", outcome.call);
            if (outcome.reportedDone) {
                EXPECT_EQ(network.Value(user, "Surname"), "Zulu");
                EXPECT_EQ(network.Value(user, "Home Directory"),
                          Format("MAIN_SYS.Acme:PUBLIC\\Zed%d", outcome.call));
                // Stops the check here if the directory is missing, as its trustees would then
                // mean nothing.
                ASSERT_TRUE(network.files.Exists(home));
                EXPECT_TRUE(network.files.Trustees(home).contains(network.IdOf(user)));
            }
            Files now = Contents("MAIN/SYS:PUBLIC");
            // Homes from this and earlier rounds are dropped before comparing, so what remains
            // must be exactly what PUBLIC held at the start.
            std::erase_if(now, [](const auto& file) { return file.first.starts_with("ZED"); });
            EXPECT_EQ(now, publicFiles);
        });
}

TEST_F(UnderFaults, MovingAMailboxMovesItOrTellsAndLosesNoMail) {
    // Reads the directory anew on each call, so the same function gives the place before the step
    // and the one after it. Any location other than kMainMail counts as the lab's.
    const auto mailboxOf = [this] {
        const std::string location = network.Value(kAnn, "Mailbox Location");
        return (location == kMainMail ? kMainUsers : kLabUsers) + network.Value(kAnn, "Mailbox ID");
    };
    network.Set(kAnn, "Mailbox Location", {kMainMail});
    network.Set(kAnn, "Mailbox ID", {"ANN"});
    network.AddValue(kMainMail, "User", kAnn);
    // One file lies in a subdirectory, so a move that takes only the top level is noticed.
    const Files mail{{"MAIL.MSG", "Hello Ann"}, {"KVB/INDEX.DAT", "index"}};
    for (const auto& [name, contents] : mail) {
        network.files.Write(std::string(kMainUsers) + "ANN/" + name, contents);
    }
    // A neighbour in the same users directory, whose mail shows whether moving Ann's touches more
    // than her own.
    network.files.Write(std::string(kMainUsers) + "BOB/MAIL.MSG", "Hello Bob");
    std::string from;
    FailEachCallOf(
        [&](int) {
            // Must be taken before the step, since afterwards the directory may already name the
            // new place.
            from = mailboxOf();
            const bool onMain = network.Value(kAnn, "Mailbox Location") == kMainMail;
            console.Select(kAnn).Press("Enter").Page("Mailbox").Click(mailbox_page::kBrowse);
            // Picks whichever system does not hold the mailbox now, so after a successful move the
            // next round moves it back.
            console.Pick(onMain ? kLabMail : kMainMail);
        },
        [&] { console.Click("OK"); },
        [&](const Outcome& outcome) {
            const std::string to = mailboxOf();
            if (outcome.reportedDone) {
                EXPECT_NE(to, from);
                EXPECT_EQ(Contents(to), mail);
            }
            // The mail is where the directory says, or else still where it was.
            EXPECT_TRUE(Contents(to) == mail || Contents(from) == mail)
                << from << " -> " << to << "\n"
                << PrintToString(network.files.Tree(kMainUsers)) << "\n"
                << PrintToString(network.files.Tree(kLabUsers));
            // Holds after every round, whether the move was reported as done or not.
            EXPECT_EQ(Contents(std::string(kMainUsers) + "BOB"),
                      (Files{{"MAIL.MSG", "Hello Bob"}}));
            // The directory names a place without the mail, so it is pointed back to where the
            // round began; otherwise the next round would start from a mailbox lacking these
            // files.
            if (Contents(to) != mail) {
                // Left behind, it stays the user's: the next save moves it.
                network.Set(kAnn, "Mailbox Location",
                            {from.starts_with(kMainUsers) ? kMainMail : kLabMail});
                // The ID is whatever follows the last slash of the old path, "ANN" for
                // "MAIN/SYS:KVB/MAIL/USERS/ANN".
                network.Set(kAnn, "Mailbox ID", {from.substr(from.rfind('/') + 1)});
            }
        });
}

}  // namespace
