/*
 * Drives the e-mail address page, the address name dialog and the mailbox page by their controls,
 * and checks both what they show and what reaches the test network. The fixture opens a window
 * with one page on it and wraps the dialogs that the pages open, and most tests then store with Ok
 * and read the attributes back. In the e-mail values, type 0 marks the one address and type 1 an
 * alias, so the same text can occur under both. The mailbox tests make directories on the test
 * network's server to have IDs that are already taken.
 */
#include "dircore/names.h"
#include "pagectl/mail/address_name_dialog.h"
#include "pagectl/mail/email_page.h"
#include "pagectl/mail/mailbox_page.h"
#include "platform/windows/clipboard.h"
#include "platform/windows/dialog.h"
#include "resources/dircore/dialogs.h"
#include "resources/pagectl/mail.h"
#include "schema/lists/typed_lists.h"
#include "tests/pagectl_pages/page_test.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

constexpr char kEmail[] = "EMail Address";
constexpr char kMailboxId[] = "Mailbox ID";
constexpr char kMailboxLocation[] = "Mailbox Location";
constexpr char kMainServer[] = "MAIN_MSG.Acme";
// The directory in which a mailbox has a subdirectory named by its ID. The slash at the end lets a
// test append the ID directly.
constexpr char kMailboxes[] = "MAIN/SYS:KVB/MAIL/USERS/";

class MailPages : public PageTest {
protected:
    // The flag is captured by value, because the lambda is copied into the function that the
    // driver runs.
    void OpenEmail(bool aliasesOnly = false) {
        Open(kAnn, [aliasesOnly](TestDetails& window, NModelDSDetails& model) {
            window.AddPage<MyEMailAddressDialog>("Foreign EMail Address", help::kForeignEmail,
                                                 model.List<EmailList>(kEmail), aliasesOnly);
        });
    }
    void OpenMailbox(const char* object = kAnn) {
        Open(object, [](TestDetails& window, NModelDSDetails& model) {
            window.AddPage<MyMailboxInfoDialog>("Mailbox", help::kMailbox, model);
        });
    }
    /// The values as "type/address".
    std::vector<std::string> Addresses() const {
        // The number before the slash is the stored type, so "0/SMTP:old@acme" is the address and
        // "1/SMTP:old@acme" an alias. std::get throws if a value has another syntax.
        std::vector<std::string> texts;
        for (const DsValue& value : network.RawValues(kAnn, kEmail)) {
            const auto& address = std::get<EMail_Address_T>(value);
            texts.push_back(std::to_string(address.type) + '/' + address.address);
        }
        return texts;
    }
    // Set... and Add... lead to the same entry dialog, and the OK clicked here is that dialog's.
    // The details window stays open and nothing is stored yet.
    Driver& Enter(const char* button, const char* type, const char* address) {
        return ui.Click(button).Fill("Address", address).Fill("Type", type).Click("OK");
    }
    /// In the "Select Object" dialog.
    Driver& Pick(const std::string& object) {
        // The list shows short names within one context, so the name is split: for MAIN_MSG.Acme
        // the context has to be Acme and MAIN_MSG is chosen. The context is changed only if the
        // dialog does not stand there already.
        const std::string container = ParentName(object);
        if (ui.Text(select_object::kContext) != container) {
            ui.Click(select_object::kChangeContext)
                .Fill(change_context::kContext, container)
                .Click(IDOK);
        }
        return ui.Choose(select_object::kObjects, MakeShortName(object)).Click(IDOK);
    }
    // Returns the driver, so that a test can go on with the page once the server is chosen.
    Driver& ChooseServer(const std::string& server = kMainServer) {
        ui.Click(mailbox_page::kBrowse);
        return Pick(server);
    }
};

TEST_F(MailPages, TheAddressAndTheAliasesAreEditedByType) {
    network.Set(kAnn, kEmail,
                {EMail_Address_T{1, "SMTP:ann@acme.example"}, EMail_Address_T{0, "SMTP:old@acme"},
                 EMail_Address_T{1, "X400:c=us;o=acme"}, EMail_Address_T{1, "PROFS:ANN"}});
    OpenEmail();
    EXPECT_EQ(ui.Text(email_page::kAddress), "SMTP:old@acme");
    // The aliases are listed sorted by their text, not in the order in which they were set.
    EXPECT_THAT(ui.Items(email_page::kAliases),
                ElementsAre("PROFS:ANN", "SMTP:ann@acme.example", "X400:c=us;o=acme"));
    // No alias is selected yet, so there is nothing to delete.
    EXPECT_FALSE(ui.IsEnabled("Delete"));

    ui.Click("Set...").Fill("Address", "ann@acme.example");
    // An address without a type is not enough for OK. It can be clicked once the type is filled in
    // too.
    EXPECT_FALSE(ui.IsEnabled("OK"));
    ui.Screenshot("email-entry").Fill("Type", "SMTP").Click("OK");
    EXPECT_EQ(ui.Text(email_page::kAddress), "SMTP:ann@acme.example");
    // The alias of the same text stays when the address goes.
    ui.Click("Clear");
    EXPECT_EQ(ui.Text(email_page::kAddress), "");
    // This is the existing SMTP alias in other letter case, so it adds no second entry: three
    // aliases, plus GKVB, less PROFS, leave three.
    Enter("Add...", "smtp", "ANN@ACME.EXAMPLE");
    Enter("Add...", "GKVB", "Ann.Sales");
    ui.Choose(email_page::kAliases, "PROFS:ANN").Click("Delete");
    EXPECT_THAT(ui.Items(email_page::kAliases),
                ElementsAre("GKVB:Ann.Sales", "SMTP:ann@acme.example", "X400:c=us;o=acme"));
    ui.Screenshot("email-page");
    Ok();
    // There is no value of type 0, because Clear took the address away and what was added since
    // are aliases.
    EXPECT_THAT(Addresses(), UnorderedElementsAre("1/SMTP:ann@acme.example", "1/X400:c=us;o=acme",
                                                  "1/GKVB:Ann.Sales"));
}

TEST_F(MailPages, SetReplacesTheAddressAndCancelChangesNothing) {
    network.Set(kAnn, kEmail, {EMail_Address_T{0, "SMTP:old@acme"}});
    OpenEmail();
    // Cancel in the entry dialog must leave no trace of the address typed there, which the single
    // value at the end shows.
    ui.Click("Add...").Fill("Address", "x").Click("Cancel");
    Enter("Set...", "X400", "c=us");
    Ok();
    // The new address takes the place of the old one, so one value of type 0 remains and not two.
    EXPECT_THAT(Addresses(), ElementsAre("0/X400:c=us"));
}

TEST_F(MailPages, DeletingAnAliasKeepsTheAddressOfTheSameTextAndClearingTheAddressKeepsTheAlias) {
    network.Set(kAnn, kEmail,
                {EMail_Address_T{0, "SMTP:ann@acme"}, EMail_Address_T{1, "SMTP:ann@acme"},
                 EMail_Address_T{1, "X400:c=us"}});
    OpenEmail();
    // Two values have this text and differ in type only. Deleting has to compare the type as well,
    // or the address would go with the alias.
    ui.Choose(email_page::kAliases, "SMTP:ann@acme").Click("Delete");
    Ok();
    EXPECT_THAT(Addresses(), ElementsAre("0/SMTP:ann@acme", "1/X400:c=us"));

    OpenEmail();
    // Clear empties the address while an alias is selected in the list. The selection must survive
    // that, so that the next Delete knows its alias.
    ui.Choose(email_page::kAliases, "X400:c=us").Click("Clear");
    EXPECT_TRUE(ui.IsEnabled("Delete")) << "the alias is still selected";
    ui.Click("Delete");
    Ok();
    EXPECT_THAT(Addresses(), IsEmpty());
}

TEST_F(MailPages, ADistributionListHasAliasesOnly) {
    OpenEmail(/*aliasesOnly=*/true);
    EXPECT_FALSE(ui.IsEnabled("Set..."));
    EXPECT_FALSE(ui.IsEnabled("Clear"));
    EXPECT_TRUE(ui.IsEnabled("Add..."));
}

TEST_F(MailPages, WithoutTheRightToModifyNothingCanBeAdded) {
    network.Set(kAnn, kEmail, {EMail_Address_T{1, "SMTP:ann@acme"}});
    network.Grant(kAnn, "Bob.Sales.Acme", kAttrRead, kEmail);
    network.LogInAs("Bob.Sales.Acme");
    OpenEmail();
    for (const char* button : {"Set...", "Clear", "Add..."}) EXPECT_FALSE(ui.IsEnabled(button));
    // The alias is selected first, since Delete is disabled without a selection anyway. Only then
    // does the check tell something about the missing right.
    ui.Choose(email_page::kAliases, "SMTP:ann@acme");
    EXPECT_FALSE(ui.IsEnabled("Delete"));
}

TEST_F(MailPages, TheAddressNameDialogShowsItsType) {
    // Type 1 is shown by its name, and 7 stands for the types that are shown as "Other".
    for (const auto& [type, shown] : {std::pair{1, "SMTP"}, std::pair{7, "Other"}}) {
        std::string name;
        int answer = 0;
        // The dialog writes the name and its answer through references to these locals, so it has
        // to be closed with OK before the loop's turn ends.
        ui.Start([&, type] { answer = MyAddressNameDialog(nullptr, name, type).Execute(); });
        EXPECT_EQ(ui.Text(address_name::kType), shown);
        ui.Fill("Name", "Ann").Click("OK");
        EXPECT_EQ(answer, IDOK);
        EXPECT_EQ(name, "Ann");
    }
}

TEST_F(MailPages, ChoosingAServerGivesTheFirstFreeMailboxId) {
    // ANN and ANN0 are taken. The page proposes plain ANN, and the search for a free ID happens on
    // OK: ANN and ANN0 are passed over and ANN00 is stored.
    network.files.MakeDirectory(std::string(kMailboxes) + "ANN");
    network.files.MakeDirectory(std::string(kMailboxes) + "ANN0");
    OpenMailbox();
    ChooseServer();
    EXPECT_EQ(ui.Text(mailbox_page::kLocation), kMainServer);
    EXPECT_EQ(ui.Text(mailbox_page::kName), "ANN");
    ui.Screenshot("mailbox-page");
    Ok();
    EXPECT_EQ(network.Value(kAnn, kMailboxId), "ANN00");
    EXPECT_EQ(network.Value(kAnn, kMailboxLocation), kMainServer);
}

TEST_F(MailPages, TheObjectsOwnMailboxIsNoOtherOne) {
    // The directory exists because the mailbox is the object's own. Typing another ID and then the
    // old one again must not make the page report ANN as existing or turn it into ANN0.
    network.files.MakeDirectory(std::string(kMailboxes) + "ANN");
    network.Set(kAnn, kMailboxId, {"ANN"});
    network.Set(kAnn, kMailboxLocation, {kMainServer});
    OpenMailbox();
    ui.Fill("Mailbox ID", "ANNA").Fill("Mailbox ID", "ANN");
    Ok();
    EXPECT_EQ(network.Value(kAnn, kMailboxId), "ANN");
}

TEST_F(MailPages, AMailboxIdWithForbiddenCharactersIsRefused) {
    OpenMailbox();
    // The server's choice has filled in ANN, and typing goes on behind it. The star is dropped
    // with one beep, which leaves ANNAB.
    ChooseServer().Click("Mailbox ID").Type("A*B");
    EXPECT_EQ(ui.Text(mailbox_page::kName), "ANNAB");
    EXPECT_EQ(BeepCount() - earlierBeeps, 1);
    // Pasting brings in characters that the filter on typing would drop, so the ID has to be
    // checked again on OK. The refusal keeps the window open, the text in its field and the
    // network unchanged.
    SetClipboardText("..\\..");
    ui.Fill("Mailbox ID", "").Press("Ctrl+V").Click("OK");
    ui.Answer("The Mailbox ID ..\\.. is not valid.");
    EXPECT_TRUE(IsOpen());
    EXPECT_EQ(ui.Text(mailbox_page::kName), "..\\..");
    EXPECT_EQ(network.Value(kAnn, kMailboxId), "");
}

TEST_F(MailPages, AMailboxIdMayHaveAccentsWithinEightBytes) {
    constexpr char kZoe[] = "Zoë.Sales.Acme";
    network.Add(kZoe, "User");
    OpenMailbox(kZoe);
    ChooseServer();
    // The proposal is the object's short name in capitals, accented letters included. ZOË takes
    // four bytes in UTF-8.
    EXPECT_EQ(ui.Text(mailbox_page::kName), "ZOË");
    // Five letters of two bytes each make ten bytes. That is over the limit of eight, although
    // five characters would fit.
    ui.Fill("Mailbox ID", "")
        .Type("ÄÄÄÄÄ")
        .Click("OK")
        .Answer("The Mailbox ID ÄÄÄÄÄ is not valid.");
    EXPECT_EQ(ui.Text(mailbox_page::kName), "ÄÄÄÄÄ");
    ui.Fill("Mailbox ID", "").Type("ZOË");
    Ok();
    EXPECT_EQ(network.Value(kZoe, kMailboxId), "ZOË");
}

TEST_F(MailPages, AServerThatCannotBeAskedHoldsNoFreeName) {
    // Without the location of its database, the server cannot tell which mailboxes it has. The
    // page then treats the ID as taken instead of risking a mailbox that belongs to another
    // object.
    network.Set(kMainServer, "Messaging Database Location", {});
    OpenMailbox();
    ChooseServer().Fill("Mailbox ID", "ANNA").Click("OK");
    ui.Answer("The Mailbox ID ANNA already exists.");
    EXPECT_TRUE(IsOpen());
    EXPECT_EQ(ui.Text(mailbox_page::kName), "ANNA");
    // The page has unsaved changes, so Cancel asks first. The empty location shows that the
    // refused OK stored nothing, not even the server.
    ui.Click("Cancel").Answer("Discard all changes?", "Yes");
    EXPECT_EQ(network.Value(kAnn, kMailboxLocation), "");
}

TEST_F(MailPages, AUserTemplateHasALocationOnly) {
    constexpr char kTemplate[] = "USER_TEMPLATE.Finance.Acme";
    OpenMailbox(kTemplate);
    ChooseServer();
    // A template stands for users yet to be made, so no ID is proposed and none is stored.
    EXPECT_EQ(ui.Text(mailbox_page::kName), "");
    Ok();
    EXPECT_EQ(network.Value(kTemplate, kMailboxLocation), kMainServer);
    EXPECT_THAT(network.Values(kTemplate, kMailboxId), IsEmpty());
}

TEST_F(MailPages, TheTreeKnowsMessagingServersIfItsSchemaCanBeRead) {
    EXPECT_TRUE(Is410Tree());
    // The failure stays in force from here on, and an error while reading the class counts as a
    // no.
    network.Fail("QXDSReadClassDef", kErrNoSuchClass);
    EXPECT_FALSE(Is410Tree());
}

}  // namespace
