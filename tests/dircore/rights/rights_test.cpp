/*
 * Drives the dialogs for trustees, inherited rights filters, effective rights and rights to other
 * objects, and compares what they show with the ACL entries in the directory. A test opens a
 * dialog through Launch, works its controls through the console and reads the entries back with
 * Stored. The dialogs hold edits until OK, so the directory is compared after that click.
 * Meanwhile the network object changes the directory directly or makes calls fail, which plays the
 * part of another station or a broken connection. Most tests use objects the fixture provides,
 * with Reception.Acme as a leaf and Finance.Acme as a container.
 */
#include "client/qxnet/objects.h"
#include "dircore/model_ds.h"
#include "dircore/rights/launch.h"
#include "dircore/vis_icon_ds.h"
#include "framework/console_window.h"
#include "platform/windows/control_messages.h"
#include "resources/dircore/rights/dialogs.h"
#include "tests/support/console/console_test.h"

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::UnorderedElementsAre;
using trustees_dialog::kClearObjectRights;
using trustees_dialog::kClearPropertyRights;
using trustees_dialog::kList;

namespace {

using Texts = std::vector<std::string>;

// These are tables of control ids. The trustees dialogs and the rights filter have separate ones,
// so the table to use depends on which dialog is in front.
constexpr auto& kBox = trustees_dialog::kRights;
constexpr auto& kFilterBox = rights_filter::kRights;
// A click with Control held adds a line to the selection instead of replacing it.
constexpr Mouse kAlso{.control = true};

constexpr char kRoot[] = "[Root]";
constexpr char kAdmin[] = "Admin.Acme";
constexpr char kAnn[] = "Ann.Sales.Acme";
constexpr char kBob[] = "Bob.Sales.Acme";
constexpr char kFay[] = "Fay.Finance.Acme";
constexpr char kGus[] = "Gus.Finance.Acme";
constexpr char kFinance[] = "Finance.Acme";
/// A leaf without trustees.
constexpr char kComputer[] = "Reception.Acme";

class RightsTest : public ConsoleTest {
protected:
    // The dropped names stand for objects dragged onto this one: they are added as trustees while
    // the dialog opens, with no click on the add button.
    Console& OpenTrustees(const std::string& object, const Texts& dropped = {}) {
        return Launch(ACLLAUNCHDIALOG, object, dropped);
    }
    Console& AskSearchContext(const std::string& trustee, const Texts& dropped = {}) {
        return Launch(ACLTRUSTEEPATHSLAUNCHDIALOG, trustee, dropped);
    }
    /// Searches the whole tree.
    Console& OpenRightsOf(const std::string& trustee, const Texts& dropped = {}) {
        AskSearchContext(trustee, dropped).Fill(search_context::kContext, kRoot);
        return console.Click("Search Entire Subtree").Click("OK");
    }

    /// The trustee's stored entries, as "attribute=rights".
    Texts Stored(std::string_view object, std::string_view trustee) const {
        // Rights are stored as sums of bits. Object rights are browse 1, create 2, delete 4,
        // rename 8 and supervisor 16; property rights are compare 1, read 2, write 4, add self 8
        // and supervisor 32. A result of "[Entry Rights]=9" thus means browse and rename.
        Texts entries;
        for (const DsValue& value : network.RawValues(object, "ACL")) {
            const auto& entry = std::get<Object_ACL_T>(value);
            if (entry.trustee != trustee) continue;
            entries.push_back(entry.attribute + '=' + std::to_string(entry.rights));
        }
        return entries;
    }
    Texts SelectedLines() const {
        std::vector<int> lines;
        SendMessage(console.Find(kList), LB_GETSELITEMS, 0, ToParam(&lines));
        Texts texts;
        for (const int line : lines) {
            std::string text;
            SendMessage(console.Find(kList), LB_GETTEXT, line, ToParam(&text));
            texts.push_back(text);
        }
        return texts;
    }
    // Returns one of three states; BF_GRAYED is neither on nor off, so tests compare with the
    // constants and not with true or false.
    int State(int box) const {
        return static_cast<int>(SendMessage(console.Find(box), BM_GETCHECK, 0, 0));
    }
    /// The labels of the effective rights dialog that are not gray.
    Texts HeldRights() const {
        // The fixed order of this list, object rights before property rights, is what lets tests
        // compare with ElementsAre. A box may be absent from the dialog, so it is looked for
        // before it is asked whether it is enabled.
        const auto& ids = effective_rights::kRights;
        Texts held;
        for (const int id :
             {ids.objectSupervisor, ids.browse, ids.create, ids.remove, ids.rename,
              ids.propertySupervisor, ids.compare, ids.read, ids.write, ids.addSelf}) {
            if (console.TryFind(id) && console.IsEnabled(id)) held.push_back(console.Text(id));
        }
        return held;
    }
    // With no dialog in front, the active window is the frame itself.
    bool IsClosed() const { return console.ActiveWindow() == console.Frame().Handle(); }
    void DismissFailure(std::string_view text) { console.Answer(text); }

    // Writes through the client calls as the user who is logged in, past the dialogs, so the
    // result shows what the directory itself permits.
    static DsResult TryToWrite(std::string_view object, std::string_view attribute) {
        const ContextHandle context = NModelDS::context;
        Buf_T request;
        QXDSInitBuf(context, DsOperation::kModifyObject, request);
        QXDSPutChange(context, request, ChangeType::kAddValue, attribute);
        QXDSPutAttrVal(context, request, Syntax::kCaseIgnoreString, DsValue{"Written"});
        return QXDSModifyObject(context, object, request);
    }

    /// So many that their rights take several requests.
    Texts AddManyUsers() {
        // Makes 60 users, numbered 100 to 159. With three digits throughout, sorting by name keeps
        // the numeric order, so the first and last users made are also the ends of their block in
        // the list.
        Texts users;
        for (int number = 100; number < 160; ++number) {
            users.push_back("Temporary Worker " + std::to_string(number) + ".Acme");
            network.Add(users.back(), "User");
        }
        return users;
    }

private:
    // The dialog outlasts this call, so the names are captured by value, and the model and icon
    // live inside the lambda for as long as the dialog is open. The launch function is expected to
    // return true even when the dialog is cancelled or cannot be filled. One pointer type serves
    // both launch functions, so their signatures must stay alike.
    Console& Launch(decltype(ACLLAUNCHDIALOG)* launch, const std::string& object,
                    const Texts& dropped) {
        return console.Start([=] {
            const Use<NModelDS> model = NModelDS::Open(object);
            ASSERT_TRUE(model) << object;
            NVisIconDS icon({object, model->BaseClass(), {.name = object, .model = model.Get()}});
            EXPECT_TRUE(launch(icon, dropped));
        });
    }
};

using Trustees = RightsTest;

TEST_F(Trustees, AreAddedWithObjectAndPropertyRights) {
    OpenTrustees(kComputer);
    EXPECT_EQ(console.Title(), "Trustees of Reception");
    // The object is a leaf, in which nothing can be created, so the dialog has no such box.
    EXPECT_FALSE(console.TryFind(kBox.create));
    EXPECT_FALSE(console.IsEnabled("OK"));

    // A new trustee starts with browse and with compare and read. The two picked together stay
    // selected together, so one click on rename gives both 1 + 8 = 9.
    console.Click("Add Trustee...").PickAll({kAnn, kBob}).Click(kBox.rename);
    // With the property rights cleared, the default browse is what remains, and a single entry is
    // stored.
    console.Click("Add Trustee...").Pick("[Public]").Click(kClearPropertyRights);
    console.Click("Add Trustee...").Pick(kAdmin);
    console.Click("Add Trustee...").Pick(kBob).Answer("already a trustee: Bob.Sales.Acme");
    console.Choose(kList, kAnn).Click("Selected Properties");
    // Under Selected Properties the boxes are disabled until a property is chosen, as there is
    // nothing yet to apply them to.
    EXPECT_FALSE(console.IsEnabled(kBox.write));
    console.Choose(kBox.propertyList, "Description").Click(kBox.write).Screenshot("trustees");
    EXPECT_THAT(Stored(kComputer, kAnn), IsEmpty());
    console.Click("OK");

    EXPECT_THAT(
        Stored(kComputer, kAnn),
        UnorderedElementsAre("[Entry Rights]=9", "[All Attributes Rights]=3", "Description=4"));
    EXPECT_THAT(Stored(kComputer, kBob),
                UnorderedElementsAre("[Entry Rights]=9", "[All Attributes Rights]=3"));
    EXPECT_THAT(Stored(kComputer, "[Public]"), ElementsAre("[Entry Rights]=1"));
    // No box is clicked for this trustee, yet the entry holds supervisor and browse, 16 + 1 = 17,
    // where the others started with 1.
    EXPECT_THAT(Stored(kComputer, kAdmin), Contains("[Entry Rights]=17"));
}

// Picking someone who is already a trustee must change neither the list nor the selection. Adding
// a new one selects that one alone, so the next click on a box applies to nobody else.
TEST_F(Trustees, KeepTheirSelectionUntilATrusteeIsAdded) {
    OpenTrustees(kComputer).Click("Add Trustee...").PickAll({kAnn, kBob});
    console.Choose(kList, kAnn).Click(kBox.rename);
    console.Click("Add Trustee...").Pick(kBob).Answer("already a trustee: Bob.Sales.Acme");
    EXPECT_THAT(SelectedLines(), ElementsAre(kAnn));
    EXPECT_EQ(State(kBox.rename), BF_CHECKED);

    console.Click("Add Trustee...").Pick(kFay);
    EXPECT_THAT(SelectedLines(), ElementsAre(kFay));
}

TEST_F(Trustees, BoxesAreGrayWhereTheSelectedDifferAndAClickGrantsToAll) {
    // Ann holds 1 + 2 = 3 and Bob 2. They differ in browse, which is gray; both have create, which
    // is checked; neither has rename, which is unchecked.
    network.Grant(kFinance, kAnn, kEntryBrowse | kEntryCreate);
    network.Grant(kFinance, kBob, kEntryCreate);
    OpenTrustees(kFinance).Choose(kList, kAnn).Choose(kList, kBob, kAlso);
    EXPECT_EQ(State(kBox.browse), BF_GRAYED);
    EXPECT_EQ(State(kBox.create), BF_CHECKED);
    EXPECT_EQ(State(kBox.rename), BF_UNCHECKED);
    EXPECT_EQ(State(kBox.read), BF_GRAYED);
    EXPECT_FALSE(console.IsEnabled("Effective Rights..."));

    // A gray box becomes checked for everybody selected and a checked one is cleared. Browse is
    // thus given to both and create taken from both, which leaves 1. Read ends up as 2 and brings
    // no compare with it.
    console.Click(kBox.browse).Click(kBox.create).Click(kBox.read).Click("OK");
    for (const char* trustee : {kAnn, kBob}) {
        EXPECT_THAT(Stored(kFinance, trustee),
                    UnorderedElementsAre("[Entry Rights]=1", "[All Attributes Rights]=2"));
    }
}

TEST_F(Trustees, AreRemovedByDeletingOrClearingAndMayComeBack) {
    for (const char* trustee : {kAnn, kBob, kFay}) network.Grant(kComputer, trustee, kEntryDelete);
    network.Grant(kComputer, kFay, kAttrWrite, "Description");
    // This trustee had object rights alone, so clearing them leaves no assignment and the line
    // disappears. The focus must then go to the list.
    OpenTrustees(kComputer).Choose(kList, kAnn).Click(kClearObjectRights);
    EXPECT_THAT(console.Items(kList), ElementsAre(kBob, kFay));
    EXPECT_TRUE(console.HasFocus(kList));

    // The question is in the singular for one line and in the plural for two, and No leaves the
    // trustee in place.
    console.Choose(kList, kBob).Click("Delete Trustee").Answer("assignment?", "No");
    console.Choose(kList, kFay, kAlso).Click("Delete Trustee").Answer("assignments?", "Yes");
    // A trustee deleted and added again here starts from the defaults 1 and 3; the earlier delete
    // right and the Description entry do not return. Enter saves and closes because there are
    // changes.
    console.Click("Add Trustee...").Pick(kFay).Choose(kList, kFay).Press("Enter");

    EXPECT_TRUE(IsClosed());
    EXPECT_THAT(network.Values(kComputer, "ACL"),
                UnorderedElementsAre("[Entry Rights]/Fay.Finance.Acme/1",
                                     "[All Attributes Rights]/Fay.Finance.Acme/3"));
}

TEST_F(Trustees, CancelWritesNothing) {
    const std::string before = network.DirectorySnapshot();
    // Nothing has changed yet, so Enter leaves the dialog open and the clicks below still find it.
    OpenTrustees(kFay).Choose(kList, kFay).Press("Enter");
    console.Click(kBox.write).Click("Inherited Rights Filter...").Click(kFilterBox.browse);
    console.Click("OK").Click("Cancel");
    EXPECT_EQ(network.DirectorySnapshot(), before);
}

TEST_F(Trustees, MayHaveAwkwardNames) {
    // Each level is 64 characters of three bytes in UTF-8, which gives a container name of 3 * 64
    // + 3 + 4 = 199 characters. The user's name adds an escaped dot, a comma and a space. Both
    // dialogs must carry such names whole, as object and as trustee.
    std::string container = "Acme";
    for (int level = 0; level < 3; ++level) {
        std::string name;
        for (int letter = 0; letter < 64; ++letter) name += "語";
        container = name + '.' + container;
        network.Add(container, "Organizational Unit");
    }
    const std::string user = "J\\.Müller, " + std::string(45, 'x') + '.' + container;
    network.Add(user, "User");

    OpenTrustees(container).Click("Add Trustee...").Pick(user).Click("OK");
    OpenRightsOf(user).Choose(kList, container).Click(kBox.create).Click("OK");
    EXPECT_THAT(Stored(container, user), Contains("[Entry Rights]=3"));
}

TEST_F(Trustees, OfAnAliasAreItsOwnOrItsTargetsAsTheOptionSays) {
    OpenTrustees("Eve.Sales.Acme", {kAnn});
    EXPECT_EQ(console.Title(), "Trustees of Alias Eve");
    console.Click("OK");
    // While the option has its initial value, the alias's own list is edited. Setting it to false
    // leads to the object the alias points to, and the title tells which of the two is open.
    console.Frame().Options().dereferenceAliasACL = false;
    OpenTrustees("Eve.Sales.Acme", {kBob});
    EXPECT_EQ(console.Title(), "Trustees of the Aliased Object of Eve");
    console.Click("OK");

    EXPECT_THAT(Stored("Eve.Sales.Acme", kAnn), Not(IsEmpty()));
    EXPECT_THAT(Stored("Eve.Engineering.Acme", kAnn), IsEmpty());
    EXPECT_THAT(Stored("Eve.Engineering.Acme", kBob), Not(IsEmpty()));
}

// Two messages come in turn: one because the list cannot be read, the other because the dropped
// trustee cannot be added. The dialog then stays open for the effective rights alone, with the
// user's own name filled in and no way to browse for another.
TEST_F(Trustees, AreClosedToAUserWithoutRights) {
    network.LogInAs(kAnn);
    OpenTrustees(kFay, {kBob}).Answer("not authorized to read").Answer("enough rights to add");
    EXPECT_THAT(console.Items(kList), IsEmpty());
    for (const char* button : {"Add Trustee...", "Inherited Rights Filter...", "OK"}) {
        EXPECT_FALSE(console.IsEnabled(button)) << button;
    }
    console.Click("Effective Rights...");
    EXPECT_EQ(console.Text(effective_rights::kName), kAnn);
    EXPECT_FALSE(console.IsEnabled(effective_rights::kBrowse));
    EXPECT_THAT(HeldRights(), ElementsAre("Browse"));
}

TEST_F(Trustees, AddSelfLetsAUserChangeOnlyHisOwnAssignment) {
    // The right to add oneself is granted to the container and reaches the user through it. The
    // dropped trustee is left out, because the right covers nobody but the user.
    network.Grant(kComputer, "Sales.Acme", kAttrRead | kAttrSelf, "ACL");
    network.LogInAs(kAnn);
    OpenTrustees(kComputer, {kBob}).Choose(kList, "Sales.Acme");
    EXPECT_THAT(console.Items(kList), ElementsAre("Sales.Acme"));
    EXPECT_FALSE(console.IsEnabled("Delete Trustee"));

    console.Click("Inherited Rights Filter...");
    EXPECT_FALSE(console.IsEnabled(kFilterBox.browse));
    EXPECT_FALSE(console.IsEnabled("OK"));
    // No picker opens here, since the user is the one object that may be added. The button is then
    // disabled, and deleting becomes possible because the new line is the user's own.
    console.Click("Cancel").Click("Add Trustee...");
    EXPECT_FALSE(console.IsEnabled("Add Trustee..."));
    EXPECT_TRUE(console.IsEnabled("Delete Trustee"));
    console.Click("OK");
    // ACL=11 is compare 1, read 2 and add self 8: the new assignment also covers the attribute
    // that the assignments themselves are stored in.
    EXPECT_THAT(Stored(kComputer, kAnn),
                UnorderedElementsAre("[Entry Rights]=1", "[All Attributes Rights]=3", "ACL=11"));
}

TEST_F(Trustees, DialogDoesNotOpenOnWhatItCannotRead) {
    network.Fail("QXDSRead", kErrSystemFailure);
    OpenTrustees(kComputer);
    DismissFailure("initialize the Trustees dialog");
    EXPECT_TRUE(IsClosed());
}

TEST_F(Trustees, EachDialogHasHelpForContainersAndForLeaves) {
    // Each row gives the help topics of the trustees, filter and effective rights dialogs in that
    // order, for a container and for a leaf. F1 and the Help button have to agree.
    const std::tuple<const char*, int, int, int> cases[] = {{kFinance, 30003, 30002, 30001},
                                                            {kComputer, 30005, 30008, 30007}};
    for (const auto& [object, trustees, filter, effective] : cases) {
        EXPECT_EQ(OpenTrustees(object).Press("F1").TakeHelp(), trustees);
        EXPECT_EQ(console.Click("Inherited Rights Filter...").Click("Help").TakeHelp(), filter);
        console.Click("Cancel");
        EXPECT_EQ(console.Click("Effective Rights...").Press("F1").TakeHelp(), effective);
        console.Click("Close").Click("Cancel");
    }
}

using Saving = RightsTest;

// Saving writes the changed entries and not the list as it was read. Bob's entry, made while the
// dialog was open, would be lost if the whole list were put back.
TEST_F(Saving, KeepsWhatAnotherStationChangedMeanwhile) {
    network.Grant(kComputer, kAnn, kEntryBrowse);
    OpenTrustees(kComputer).Choose(kList, kAnn).Click(kBox.rename);
    network.Grant(kComputer, kBob, kEntryDelete);
    console.Click("OK");
    EXPECT_THAT(Stored(kComputer, kAnn), ElementsAre("[Entry Rights]=9"));
    EXPECT_THAT(Stored(kComputer, kBob), ElementsAre("[Entry Rights]=4"));
}

TEST_F(Saving, TellsOfAConflictAndOverwritesNothing) {
    const std::pair<std::function<void()>, const char*> cases[] = {
        {[&] { network.Grant(kComputer, kAnn, kEntryDelete); }, "changed or deleted at another"},
        {[&] { network.Grant(kComputer, kBob, kEntryDelete); }, "already been created at another"},
        {[&] { network.Remove(kComputer); }, "trustees of Reception.Acme because it has been del"},
    };
    for (const auto& [interfere, message] : cases) {
        // Clears what the round before left, so each round begins with one stored entry, to which
        // the dialog adds one changed line and one new one.
        network.Set(kComputer, "ACL", {});
        network.Grant(kComputer, kAnn, kEntryBrowse);
        OpenTrustees(kComputer, {kBob}).Choose(kList, kAnn).Click(kBox.rename);
        interfere();
        // Taken after the interference, so the comparison below shows that nothing was written,
        // including the other line that had no conflict. The edits stay in the dialog.
        const std::string theirs = network.DirectorySnapshot();
        console.Click("OK").Answer(message);
        EXPECT_EQ(network.DirectorySnapshot(), theirs);
        EXPECT_EQ(State(kBox.rename), BF_CHECKED);
        console.Click("Cancel");
    }
}

// A name is not enough to tell an object by. After the rename, a new object of the same class
// stands under the old name, and requests that go by name would reach it without an error. Saving
// has to notice this for the object and for the trustee.
TEST_F(Saving, GivesNoRightsToAnObjectOrTrusteeThatTookTheNameOfTheOneRead) {
    struct Replacement {
        const char* name;
        const char* className;
        const char* told;
    };
    const Replacement replacements[] = {
        {kComputer, "Computer", "trustees of Reception.Acme because it has been deleted"},
        {kBob, "User", "already been changed or deleted at another station"},
    };
    network.Keep();
    for (const auto& [name, className, told] : replacements) {
        OpenTrustees(kComputer).Click("Add Trustee...").Pick(kBob);
        network.Rename(name, "Front Desk");
        network.Add(name, className);
        const std::string theirs = network.DirectorySnapshot();
        console.Click("OK").Screenshot("trustees_object_replaced").Answer(told);
        EXPECT_EQ(network.DirectorySnapshot(), theirs) << name;
        console.Click("Cancel");
        // Goes back to the state saved by Keep, so the second round starts without the replacement
        // made in the first.
        network.Rewind();
    }
}

// Neither failure leaves a way on, so OK is disabled although the injected error occurs once. In
// the second half, the grant of browse replaces the supervisor right under the open dialog, and
// the user can no longer write.
TEST_F(Saving, EndsWithTheRightsOrTheConnection) {
    network.Grant(kComputer, kAnn, kEntrySupervisor);
    network.LogInAs(kAnn);
    OpenTrustees(kComputer, {kBob});
    network.Fail("QXDSModifyObject", kErrInvalidConnection, {.times = 1});
    console.Click("OK").Answer("lost your Directory Services connection");
    EXPECT_FALSE(console.IsEnabled("OK"));
    console.Click("Cancel");

    OpenTrustees(kComputer, {kBob});
    network.Grant(kComputer, kAnn, kEntryBrowse);
    console.Click("OK").Answer("no longer have enough rights");
    EXPECT_FALSE(console.IsEnabled("OK"));
}

TEST_F(Saving, GoesOnWhereItFailedAndNeverSplitsAnEntry) {
    const Texts users = AddManyUsers();
    for (const std::string& user : users) network.Grant(kComputer, user, kEntryBrowse);
    OpenTrustees(kComputer).Choose(kList, users.front());
    console.Choose(kList, users.back(), {.shift = true}).Click(kBox.rename);

    // The first request is written and the second fails, which leaves the first user at 9 and the
    // last at 1. The number of entries has to stay the same: an old value and its replacement
    // travel in one request, or a trustee could lose the assignment between two.
    network.Fail("QXDSModifyObject", kErrSystemFailure, {.after = 1, .times = 1});
    console.Click("OK");
    DismissFailure("write changes to the trustee list");
    EXPECT_EQ(network.Values(kComputer, "ACL").size(), users.size());
    EXPECT_THAT(Stored(kComputer, users.front()), ElementsAre("[Entry Rights]=9"));
    EXPECT_THAT(Stored(kComputer, users.back()), ElementsAre("[Entry Rights]=1"));

    // The second attempt must take up the entries still open and not mistake those already written
    // for changes from another station.
    console.Click("OK");
    for (const std::string& user : users) {
        EXPECT_THAT(Stored(kComputer, user), ElementsAre("[Entry Rights]=9"));
    }
}

// Many additions take several requests. If the user's own supervisor right went in an early one,
// the later ones would be refused. The other user is made a supervisor first, because the last one
// at the root may not be deleted.
TEST_F(Saving, GivesUpTheUsersOwnRightsLast) {
    const Texts users = AddManyUsers();
    OpenTrustees(kRoot, users).Choose(kList, users.back()).Click(kBox.objectSupervisor);
    console.Choose(kList, kAdmin).Click("Delete Trustee").Answer("assignment?", "Yes").Click("OK");
    EXPECT_THAT(Stored(kRoot, users.back()), Contains("[Entry Rights]=17"));
    EXPECT_THAT(Stored(kRoot, kAdmin), IsEmpty());
}

TEST_F(Saving, ThroughAModelReachesThatModelsObject) {
    const Use<NModelDS> model = NModelDS::Open(kComputer);
    const std::string entryRights(kEntryRightsName);
    // The empty object name stands for the model's own object. The second entry has no dirty flag
    // and is skipped, so one entry is read back, with its stored rights in oldPrivileges.
    EXPECT_EQ(model->PutACL({{"", kAnn, entryRights, 0, kEntryRename, DIRTY_ADDED},
                             {"", kBob, entryRights, 0, kEntryRename}}),
              kSuccess);
    AclList entries;
    ASSERT_EQ(model->GetACL(entries), 1);
    EXPECT_EQ(entries[0].trusteeName, kAnn);
    EXPECT_EQ(entries[0].oldPrivileges, kEntryRename);
}

using Filter = RightsTest;

TEST_F(Filter, StartsOpenAndStoresWhatIsLetThrough) {
    // Cancel in the filter drops its change, so the trustees dialog has nothing to save and OK
    // stays disabled.
    OpenTrustees(kComputer).Click("Inherited Rights Filter...").Click(kFilterBox.browse);
    console.Click("Cancel");
    EXPECT_FALSE(console.IsEnabled("OK"));

    console.Click("Inherited Rights Filter...");
    EXPECT_EQ(State(kFilterBox.browse), BF_CHECKED);
    // Unchecking takes a bit out of a full mask. Without browse, 31 - 1 = 30 is stored; without
    // read, 47 - 2 = 45. A single property starts with all 32 bits set, so taking out write gives
    // 4294967295 - 4 = 4294967291.
    console.Click(kFilterBox.browse).Click(kFilterBox.read).Click("Selected Properties");
    console.Choose(kFilterBox.propertyList, "Description").Click(kFilterBox.write);
    console.Choose(kFilterBox.propertyList, "Owner", kAlso).Screenshot("rights_filter");
    EXPECT_EQ(State(kFilterBox.write), BF_GRAYED);
    EXPECT_EQ(State(kFilterBox.read), BF_CHECKED);
    console.Click("OK").Click("OK");
    EXPECT_THAT(Stored(kComputer, kInheritanceMaskName),
                UnorderedElementsAre("[Entry Rights]=30", "[All Attributes Rights]=45",
                                     "Description=4294967291"));

    // Filter entries share the ACL attribute with the trustees but must not appear in their list.
    // Checking browse again stores the full mask, 31.
    OpenTrustees(kComputer);
    EXPECT_THAT(console.Items(kList), IsEmpty());
    console.Click("Inherited Rights Filter...").Click(kFilterBox.browse).Click("OK").Click("OK");
    EXPECT_THAT(Stored(kComputer, kInheritanceMaskName), Contains("[Entry Rights]=31"));
}

using EffectiveRights = RightsTest;

TEST_F(EffectiveRights, AgreeWithWhatTheUserCanDo) {
    // The group ends up with browse, delete and rename on the container, and with compare, read
    // and write on its properties.
    OpenTrustees(kFinance, {"Sales Team.Sales.Acme"}).Click(kBox.remove).Click(kBox.rename);
    console.Click(kBox.write).Click("OK");
    // The filter on the user object holds back delete, and write for Title alone. The dialog must
    // show exactly those two losses, and the calls at the end must be refused for the same two.
    OpenTrustees(kGus).Click("Inherited Rights Filter...").Click(kFilterBox.remove);
    console.Click("Selected Properties").Choose(kFilterBox.propertyList, "Title");
    console.Click(kFilterBox.write).Click("OK").Click("OK");

    OpenTrustees(kGus).Click("Effective Rights...");
    EXPECT_THAT(HeldRights(), IsEmpty());
    console.Click(effective_rights::kBrowse).Pick(kAnn).Screenshot("effective_rights");
    EXPECT_THAT(HeldRights(),
                ElementsAre("Browse", "Rename", "Compare", "Read", "Write", "Add Self"));
    console.Click("Selected Properties");
    // With no property chosen yet, the property rights are gray while the object rights stay.
    EXPECT_THAT(HeldRights(), ElementsAre("Browse", "Rename"));
    console.Choose(effective_rights::kRights.propertyList, "Title");
    EXPECT_THAT(HeldRights(), ElementsAre("Browse", "Rename", "Compare", "Read"));
    console.Click("Close").Click("Cancel");

    network.LogInAs(kAnn);
    EXPECT_EQ(TryToWrite(kGus, "L"), kSuccess);
    EXPECT_EQ(TryToWrite(kGus, "Title"), kErrNoAccess);
    EXPECT_EQ(QXDSRemoveObject(NModelDS::context, kGus), kErrNoAccess);
    // The rename comes after the other calls on this object because its old name no longer works
    // from here on. The last line removes a neighbour that has no such filter, which shows that
    // the filter was what prevented the removal.
    EXPECT_EQ(QXDSModifyRDN(NModelDS::context, kGus, "August", true), kSuccess);
    EXPECT_EQ(QXDSRemoveObject(NModelDS::context, kFay), kSuccess);
}

TEST_F(EffectiveRights, AreAllGrayAfterAFailure) {
    const std::pair<int, const char*> cases[] = {
        {kErrNoSuchEntry, "deleted at another station"},
        {kErrNoAccess, "sufficient rights to view"},
        {kErrInvalidConnection, "lost your Directory Services connection"},
    };
    OpenTrustees(kFay).Choose(kList, kFay).Click("Effective Rights...");
    for (const auto& [code, message] : cases) {
        // Switching to selected properties and back makes the dialog ask again. Browse must be
        // shown before each failure, so an empty result cannot be left over from the round before.
        // The lost connection comes last because it disables browsing.
        console.Click("Selected Properties");
        EXPECT_THAT(HeldRights(), Contains("Browse"));
        network.Fail("QXDSGetEffectiveRights", code, {.times = 1});
        console.Click("All Properties").Answer(message);
        EXPECT_THAT(HeldRights(), IsEmpty());
    }
    EXPECT_FALSE(console.IsEnabled(effective_rights::kBrowse));
}

class LastSupervisor : public RightsTest {
protected:
    void FilterSupervisor(std::string_view object) {
        // The mask is 31 without 16, so 15 is stored and the supervisor right no longer comes down
        // from above.
        network.Grant(object, kInheritanceMaskName, kAllEntryRights & ~kEntrySupervisor);
    }
    void ExpectEveryRouteRefused(const std::string& reason) {
        // Needs a selected line that holds the supervisor right. Unchecking the box, clearing the
        // object rights and deleting the line are each refused before any confirmation, and the
        // box must still be checked at the end.
        console.Click(kBox.objectSupervisor).Answer("away from this User because " + reason);
        console.Click(kClearObjectRights).Answer("away from this User because " + reason);
        console.Click(trustees_dialog::kDelete).Answer("to this object because " + reason);
        EXPECT_EQ(State(kBox.objectSupervisor), BF_CHECKED);
    }

    const std::string isRoot = "this is the root object";
    const std::string isFiltered = "the Supervisor object right is filtered";
};

TEST_F(LastSupervisor, StaysInBothDialogs) {
    network.Grant(kFinance, kAdmin, kEntrySupervisor);
    FilterSupervisor(kFinance);
    // The rule is tried where nothing lies above, at the root, and where the right from above is
    // filtered. The same assignment is then reached from the object's side and from the trustee's,
    // since both dialogs can take it away.
    for (const auto& [object, reason] : {std::pair{kRoot, isRoot}, {kFinance, isFiltered}}) {
        network.Grant(object, "Staff.Acme", kEntrySupervisor);  // Only a User counts.

        OpenTrustees(object).Choose(kList, kAdmin);
        ExpectEveryRouteRefused(reason);
        console.Click("Cancel");
        OpenRightsOf(kAdmin).Choose(kList, object);
        ExpectEveryRouteRefused(reason);
        console.Click("Cancel");
    }
}

TEST_F(LastSupervisor, IsWhoeverTheUnsavedEditsLeave) {
    network.Grant(kRoot, kAnn, kEntrySupervisor);
    // The property right keeps this trustee in the list once the object rights are cleared, so the
    // line can be chosen again below.
    network.Grant(kRoot, kAnn, kAttrRead, kAllAttributesName);
    OpenTrustees(kRoot).Choose(kList, kAdmin).Choose(kList, kAnn, kAlso);
    EXPECT_FALSE(console.IsEnabled("Inherited Rights Filter..."));
    // With both supervisors selected, each route would remove the two together, so it is refused
    // although neither of them is the last alone.
    ExpectEveryRouteRefused(isRoot);

    // Taking the right from one is accepted while the other keeps it. The count then follows the
    // unsaved edits: the remaining one is the last, although the directory still holds both.
    console.Choose(kList, kAnn).Click(kBox.objectSupervisor).Choose(kList, kAdmin);
    ExpectEveryRouteRefused(isRoot);
    console.Choose(kList, kAnn).Click(kClearObjectRights).Choose(kList, kAdmin);
    ExpectEveryRouteRefused(isRoot);
}

TEST_F(LastSupervisor, MustBeThereBeforeTheRightIsFiltered) {
    network.Grant(kFinance, kAnn, kEntrySupervisor);
    network.Grant(kFinance, kAnn, kAttrRead, kAllAttributesName);
    OpenTrustees(kFinance).Choose(kList, kAnn).Click(kClearObjectRights);
    // The only supervisor named here has just been cleared in the dialog, so the filter is refused
    // and its box goes back to checked. Once a user with the right is added, the same click is
    // accepted, and that user then becomes the one who has to stay.
    console.Click("Inherited Rights Filter...").Click(kFilterBox.objectSupervisor);
    console.Answer("cannot filter the Supervisor");
    EXPECT_EQ(State(kFilterBox.objectSupervisor), BF_CHECKED);

    console.Click("Cancel").Click("Add Trustee...").Pick(kFay).Click(kBox.objectSupervisor);
    console.Click("Inherited Rights Filter...").Click(kFilterBox.objectSupervisor).Click("OK");
    ExpectEveryRouteRefused(isFiltered);
    console.Click("OK");
    EXPECT_THAT(Stored(kFinance, kInheritanceMaskName), ElementsAre("[Entry Rights]=15"));
    EXPECT_THAT(Stored(kFinance, kFay), Contains("[Entry Rights]=17"));
}

TEST_F(LastSupervisor, StaysWhenAnotherStationRemovesTheOtherOne) {
    network.Grant(kRoot, kAnn, kEntrySupervisor);
    OpenTrustees(kRoot).Choose(kList, kAdmin).Click(kBox.objectSupervisor);
    // The dialog accepted the change while it knew of two supervisors. Saving must look at the
    // directory again, or the root would be left with none.
    network.Grant(kRoot, kAnn, kEntryBrowse);
    console.Click("OK").Answer(isRoot).Click("Cancel");
    EXPECT_THAT(Stored(kRoot, kAdmin), ElementsAre("[Entry Rights]=16"));

    network.Grant(kFinance, kAnn, kEntrySupervisor);
    // The filter is accepted against the list as it was read. The supervisor is removed before
    // either OK, so the refusal comes when the trustees dialog saves, and no filter is stored.
    OpenTrustees(kFinance).Click("Inherited Rights Filter...").Click(kFilterBox.objectSupervisor);
    network.Remove(kAnn);
    console.Click("OK").Click("OK").Answer("cannot filter the Supervisor");
    EXPECT_THAT(Stored(kFinance, kInheritanceMaskName), IsEmpty());
}

using RightsToOthers = RightsTest;

TEST_F(RightsToOthers, AreFoundInTheChosenContext) {
    network.Grant(kComputer, kAnn, kEntryBrowse);
    network.Grant(kComputer, kAnn, kAttrRead, "Description");
    network.Grant(kFay, kAnn, kEntryBrowse);
    network.Grant(kGus, kBob, kEntryBrowse);

    AskSearchContext(kAnn).Screenshot("search_context");
    // The search starts at the trustee's own container. An invalid context gives a message and
    // leaves the dialog open for another try.
    EXPECT_EQ(console.Text(search_context::kContext), "Sales.Acme");
    console.Fill(search_context::kContext, "Nowhere").Click("OK").Answer("context entered was inv");
    console.Fill(search_context::kContext, kFinance).Click(search_context::kBrowse).Pick("Acme");
    console.Click("OK");
    EXPECT_EQ(console.Title(), "Rights to Other Objects - User: Ann");
    // Without the subtree option, objects further down such as Fay.Finance.Acme are not found.
    // Reception has two entries for this trustee but gets one line.
    EXPECT_THAT(console.Items(kList), ElementsAre(kComputer));
    console.Click("Cancel");

    OpenRightsOf(kAnn);
    EXPECT_THAT(console.Items(kList), ElementsAre(kAnn, kFay, kComputer));
    console.Choose(kList, kFay).Click("Effective Rights...");
    // The name box holds the object here, not the trustee as in the dialog opened from an object,
    // and browsing changes whose properties are looked at.
    EXPECT_EQ(console.Text(effective_rights::kName), kFay);
    EXPECT_THAT(HeldRights(), ElementsAre("Browse"));
    console.Click(effective_rights::kBrowse).Pick(kAnn);
    EXPECT_THAT(HeldRights(), ElementsAre("Browse", "Compare", "Read"));
}

TEST_F(RightsToOthers, AreAddedChangedAndDeleted) {
    network.Grant(kFay, kAnn, kEntryBrowse);
    network.Grant(kGus, kAnn, kEntryBrowse);
    OpenRightsOf(kAnn, {kComputer}).Click("Add assignment...").Pick(kFinance).Click(kBox.create);
    console.Choose(kList, kGus).Click("Delete assignment").Answer("assignment?", "Yes");
    console.Choose(kList, kFay).Click("Selected Properties").Choose(kBox.propertyList, "Title");
    console.Click(kBox.write).Screenshot("rights_to_others").Click("OK");

    EXPECT_THAT(Stored(kComputer, kAnn),
                UnorderedElementsAre("[Entry Rights]=1", "[All Attributes Rights]=3"));
    EXPECT_THAT(Stored(kFinance, kAnn), Contains("[Entry Rights]=3"));
    // Title gets write alone, 4, because an entry for a chosen property starts with no defaults.
    EXPECT_THAT(Stored(kFay, kAnn), UnorderedElementsAre("[Entry Rights]=1", "Title=4"));
    EXPECT_THAT(Stored(kGus, kAnn), IsEmpty());
}

// Dropping, or adding again, an object that already has a stored assignment must bring back the
// stored rights, here rename, and not the defaults. Deleting and adding then cancel out, and OK
// leaves the directory as it was.
TEST_F(RightsToOthers, ThatAreStoredSurviveDeletingAndAddingAgain) {
    network.Grant(kFay, kAnn, kEntryRename);
    const std::string before = network.DirectorySnapshot();
    AskSearchContext(kAnn, {kFay}).Click("OK");
    EXPECT_EQ(State(kBox.rename), BF_CHECKED);
    console.Click("Delete assignment").Answer("assignment?", "Yes");
    console.Click("Add assignment...").Pick(kFay);
    EXPECT_EQ(State(kBox.rename), BF_CHECKED);
    console.Click("OK");
    EXPECT_EQ(network.DirectorySnapshot(), before);
}

TEST_F(RightsToOthers, AreReadOnlyWhereTheUserMayNotWrite) {
    network.Grant(kFay, kAnn, kEntryBrowse);
    // Makes the assignment on this object readable to the user without making it writable.
    network.Grant(kFay, "[Public]", kAttrRead, "ACL");
    network.LogInAs("Dan.Engineering.Acme");
    OpenRightsOf(kAnn, {kGus, kBob}).Answer("a trustee of object Gus.Finance.Acme");
    EXPECT_THAT(console.Items(kList), ElementsAre(kAnn, kBob, kFay));
    EXPECT_TRUE(console.IsEnabled(kBox.browse));

    // A refused addition leaves the selection where it was.
    console.Choose(kList, kBob).Click("Add assignment...").Pick(kGus);
    console.Answer("a trustee of object Gus.Finance.Acme");
    EXPECT_THAT(SelectedLines(), ElementsAre(kBob));

    // One line that cannot be written disables the boxes and the delete button for the whole
    // selection. OK stays usable and saves the line that can be written.
    console.Choose(kList, kFay, kAlso);
    for (const int control : {kBox.browse, kBox.read, trustees_dialog::kDelete}) {
        EXPECT_FALSE(console.IsEnabled(control)) << control;
    }
    console.Click("OK");
    EXPECT_THAT(Stored(kBob, kAnn), Not(IsEmpty()));
}

TEST_F(RightsToOthers, AreWrittenToNoObjectThatTookTheNameOfOneRead) {
    // The trustee is named in the values that are written, and the target by the request.
    const std::pair<const char*, const char*> replacements[] = {{kComputer, "Computer"},
                                                                {kAnn, "User"}};
    network.Keep();
    for (const auto& [replaced, className] : replacements) {
        OpenRightsOf(kAnn, {kComputer});
        network.Rename(replaced, "Former");
        network.Add(replaced, className);
        const std::string theirs = network.DirectorySnapshot();
        console.Click("OK").Answer(std::string("trustees of ") + replaced + " because it has been");
        EXPECT_EQ(network.DirectorySnapshot(), theirs) << replaced;
        console.Click("Cancel");
        network.Rewind();
    }
}

TEST_F(RightsToOthers, AreSavedOnlyOnceAcrossARetry) {
    OpenRightsOf(kAnn, {kFay, kGus, kComputer});
    // One of three targets disappears before saving. Once its line is deleted, the second OK must
    // finish the others without adding again what may already be stored: two entries each, one for
    // object rights and one for property rights.
    network.Remove(kGus);
    console.Click("OK").Answer("trustees of Gus.Finance.Acme because it has been deleted");
    console.Choose(kList, kGus).Click("Delete assignment").Answer("assignment?", "Yes").Click("OK");
    EXPECT_TRUE(IsClosed());
    EXPECT_EQ(Stored(kFay, kAnn).size(), 2u);
    EXPECT_EQ(Stored(kComputer, kAnn).size(), 2u);
}

}  // namespace
