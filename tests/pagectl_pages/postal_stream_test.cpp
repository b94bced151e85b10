/*
 * Tests the postal address page and the login script page, from the text typed into their controls
 * to the values stored on the network. The address tests keep apart the single fields, each an
 * attribute of its own, and the label, which is one value of six lines. The script tests cover
 * editing, creating and removing a script, failures on saving, and missing rights. Several of them
 * change the script on the network while the page is open, to check that a save compares with what
 * was read before it writes.
 */
#include "pagectl/pages/postal_address_page.h"
#include "pagectl/pages/stream_page.h"
#include "resources/pagectl/field_help_contexts.h"
#include "resources/pagectl/fields.h"
#include "schema/lists/stream_list.h"
#include "schema/models/profile.h"
#include "tests/pagectl_pages/page_test.h"

namespace {

using testing::HasSubstr;
using testing::IsEmpty;

constexpr char kStandard[] = "Standard.Acme";
constexpr char kScript[] = "Login Script";

class PostalAddressPage : public PageTest {
protected:
    void OpenAddress() {
        Open(kAnn, [](TestDetails& window, NModelDSDetails& model) {
            window.AddPage<NPostalAddressDialog>("Postal Address", help::kPostalAddress, model);
        });
    }
    std::string Line(int line) const { return ui.Text(postal_address::kFirstLine + line); }
};

TEST_F(PostalAddressPage, CopyToLabelFillsTheLabelFromTheFields) {
    network.Set(kAnn, "S", {"Oregon"});
    OpenAddress();
    EXPECT_EQ(ui.Text("State or Province"), "Oregon");
    ui.Fill("Street", "1 Main St").Fill("City", "Portland").Fill("State or Province", "OR");
    ui.Fill("Postal (Zip) Code", "97201").Click("Copy to Label");
    EXPECT_EQ(Line(0), "Ann");
    EXPECT_EQ(Line(1), "1 Main St");
    EXPECT_EQ(Line(2), "");
    EXPECT_EQ(Line(5), "97201");
    ui.Screenshot("postal-address-page");
    Ok();
    EXPECT_EQ(network.Value(kAnn, "SA"), "1 Main St");
    EXPECT_EQ(network.Value(kAnn, "S"), "OR");
    // A field left empty stores no value at all, rather than an empty string.
    EXPECT_THAT(network.Values(kAnn, "Postal Office Box"), IsEmpty());
    // The six lines are joined by bars here, and the double bar is the empty box.
    EXPECT_EQ(network.Value(kAnn, "Postal Address"), "Ann|1 Main St||Portland|OR|97201");
}

TEST_F(PostalAddressPage, AnEmptiedFieldLosesItsValueAndOthersStay) {
    network.Set(kAnn, "SA", {"1 Main St"});
    network.Set(kAnn, "Postal Code", {"97201"});
    network.Set(kAnn, "Postal Address", {Postal_Address_T{"Ann", "1 Main St"}});
    OpenAddress();
    EXPECT_EQ(Line(1), "1 Main St");
    // The street field and the second line of the label are changed separately. The label follows
    // the fields only when Copy to Label is clicked, so one can be emptied while the other gets a
    // new text.
    ui.Fill("Street", "").Fill(postal_address::kFirstLine + 1, "2 Main St");
    Ok();
    EXPECT_THAT(network.Values(kAnn, "SA"), IsEmpty());
    EXPECT_EQ(network.Value(kAnn, "Postal Code"), "97201");
    // The label is written with its six lines even if the last four are empty.
    EXPECT_EQ(network.Value(kAnn, "Postal Address"), "Ann|2 Main St||||");
}

TEST_F(PostalAddressPage, WithoutTheRightToTheLabelOnlyTheFieldsCanBeEdited) {
    network.Set(kAnn, "Postal Address", {Postal_Address_T{"Ann"}});
    // Bob may read the label but not write it, may write the street, and is granted nothing for
    // the city. The controls are enabled attribute by attribute, and Copy to Label goes with the
    // label because that is what it would change.
    network.Grant(kAnn, "Bob.Sales.Acme", kAttrRead, "Postal Address");
    network.Grant(kAnn, "Bob.Sales.Acme", kAttrRead | kAttrWrite, "SA");
    network.LogInAs("Bob.Sales.Acme");
    OpenAddress();
    EXPECT_EQ(Line(0), "Ann");
    EXPECT_FALSE(ui.IsEnabled(postal_address::kFirstLine));
    EXPECT_FALSE(ui.IsEnabled("Copy to Label"));
    EXPECT_TRUE(ui.IsEnabled("Street"));
    EXPECT_FALSE(ui.IsEnabled("City"));
}

class LoginScriptPage : public PageTest {
protected:
    // The model has to suit the object's class: the profile is the default, and tests on the user
    // Ann ask for Person.
    template <typename Model = ModelDSPROFILE>
    void OpenScript(const char* object = kStandard) {
        Open<Model>(object, [](TestDetails& window, NModelDSDetails& model) {
            window.AddPage<StreamDialog>("Login Script", help::kPostalAddress,
                                         stream_page::kLoginScriptTemplate,
                                         model.List<StreamList>(kScript));
        });
    }
};

TEST_F(LoginScriptPage, EnterBreaksTheLineAndOkStoresTheScript) {
    OpenScript();
    EXPECT_EQ(ui.Text(stream_page::kText), "MAP G:=MAIN/DATA:\r\n");
    // The script ends in a line break, so Ctrl+End puts the caret on an empty last line and the
    // typed command starts a line of its own.
    ui.Click(stream_page::kText).Press("Ctrl+End").Type("WRITE \"Hello\"").Press("Enter");
    ui.Type("EXIT");
    // Enter has to reach the text and not the window's OK button, which would have closed the
    // window by now.
    EXPECT_TRUE(IsOpen());
    ui.Screenshot("login-script-page");
    Ok();
    EXPECT_EQ(network.Value(kStandard, kScript), "MAP G:=MAIN/DATA:\r\nWRITE \"Hello\"\r\nEXIT");
}

TEST_F(LoginScriptPage, AnUntouchedScriptIsNotWritten) {
    const std::string before = network.Snapshot();
    OpenScript();
    // Moving the caret is no change, so Esc closes the window without a question.
    ui.Click(stream_page::kText).Press("End").Press("Esc");
    EXPECT_FALSE(IsOpen());
    EXPECT_EQ(network.Snapshot(), before);
}

TEST_F(LoginScriptPage, AnObjectWithoutAScriptGetsOne) {
    OpenScript<Person>(kAnn);
    ui.Click(stream_page::kText).Type("EXIT");
    Ok();
    EXPECT_EQ(network.Value(kAnn, kScript), "EXIT");
}

TEST_F(LoginScriptPage, AnEmptiedScriptIsRemoved) {
    network.Set(kAnn, kScript, {Octet_String_T{"MAP G:=MAIN/DATA:\r\n"}});
    OpenScript<Person>(kAnn);
    ui.Fill(stream_page::kText, "");
    Ok();
    // An empty text removes the attribute's value instead of storing an empty script.
    EXPECT_THAT(network.Values(kAnn, kScript), IsEmpty());
}

TEST_F(LoginScriptPage, AScriptThatCannotBeWrittenStaysInTheWindow) {
    OpenScript();
    ui.Fill(stream_page::kText, "MAP H:=MAIN/DATA:HOME");
    // The stream fails to open just once, so the first OK is refused with a message and the second
    // one can succeed.
    network.Fail("QXDSOpenStream", kErrSystemFailure, {.times = 1});
    ui.Click("OK").Answer("script");
    EXPECT_TRUE(IsOpen());
    // The typed text must outlive the failure, because the second OK stores it from the control
    // without anything being typed again.
    EXPECT_EQ(ui.Text(stream_page::kText), "MAP H:=MAIN/DATA:HOME");
    Ok();
    EXPECT_EQ(network.Value(kStandard, kScript), "MAP H:=MAIN/DATA:HOME");
}

// Two workstations read the script; the other one saves first. This one's save must neither undo
// that change unasked nor lose what was typed here.
TEST_F(LoginScriptPage, AScriptChangedAtAnotherWorkstationSinceItWasReadIsNotOverwritten) {
    OpenScript();
    const std::string theirs = "MAP G:=MAIN/DATA:\r\nMAP S:=MAIN/SYS:\r\n";
    // Set while the page is open, so the page still holds the script as it was read before.
    network.Set(kStandard, kScript, {Octet_String_T{theirs}});
    ui.Fill(stream_page::kText, "MAP H:=MAIN/DATA:HOME");
    ui.Click("OK").Answer("changed at another workstation");
    EXPECT_TRUE(IsOpen());
    EXPECT_EQ(ui.Text(stream_page::kText), "MAP H:=MAIN/DATA:HOME");
    EXPECT_EQ(network.Value(kStandard, kScript), theirs);
    // A second OK is refused as well. Having shown the message does not count as consent, and the
    // page goes on comparing with the script that it read at first.
    ui.Click("OK").Answer("changed at another workstation");
    EXPECT_EQ(network.Value(kStandard, kScript), theirs);
    ui.Press("Esc").Answer("Discard all changes?", "Yes");
    EXPECT_FALSE(IsOpen());

    // Opened again, the page shows their script, and a change to it is stored.
    OpenScript();
    EXPECT_EQ(ui.Text(stream_page::kText), theirs);
    ui.Click(stream_page::kText).Press("Ctrl+End").Type("EXIT");
    Ok();
    EXPECT_EQ(network.Value(kStandard, kScript), theirs + "EXIT");
}

TEST_F(LoginScriptPage, AScriptChangedAtAnotherWorkstationIsNotRemovedByEmptyingItHere) {
    network.Set(kAnn, kScript, {Octet_String_T{"MAP G:=MAIN/DATA:\r\n"}});
    OpenScript<Person>(kAnn);
    network.Set(kAnn, kScript, {Octet_String_T{"MAP S:=MAIN/SYS:\r\n"}});
    // Emptying the text means removal, which must pass the same comparison as a write.
    ui.Fill(stream_page::kText, "");
    ui.Click("OK").Answer("changed at another workstation");
    EXPECT_TRUE(IsOpen());
    EXPECT_EQ(network.Value(kAnn, kScript), "MAP S:=MAIN/SYS:\r\n");
}

TEST_F(LoginScriptPage, AScriptMadeAtAnotherWorkstationWhereThereWasNoneIsNotOverwritten) {
    OpenScript<Person>(kAnn);
    // Having found no script is a state to compare with too. The test would prove nothing if the
    // page had read one, hence the assertion.
    ASSERT_EQ(ui.Text(stream_page::kText), "");
    network.Set(kAnn, kScript, {Octet_String_T{"MAP S:=MAIN/SYS:\r\n"}});
    ui.Fill(stream_page::kText, "MAP H:=MAIN/DATA:HOME");
    ui.Click("OK").Answer("changed at another workstation");
    EXPECT_TRUE(IsOpen());
    EXPECT_EQ(ui.Text(stream_page::kText), "MAP H:=MAIN/DATA:HOME");
    EXPECT_EQ(network.Value(kAnn, kScript), "MAP S:=MAIN/SYS:\r\n");
}

TEST_F(LoginScriptPage, AScriptThatMayNotBeChangedIsReadOnly) {
    network.LogInAs("Bob.Sales.Acme");
    OpenScript();
    EXPECT_EQ(ui.Text(stream_page::kText), "MAP G:=MAIN/DATA:\r\n");
    // The text can be read and clicked, but typing leaves it as it is.
    ui.Click(stream_page::kText).Type("X");
    EXPECT_EQ(ui.Text(stream_page::kText), "MAP G:=MAIN/DATA:\r\n");
}

}  // namespace
