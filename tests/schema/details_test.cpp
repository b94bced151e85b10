/*
 * Checks how models read an object's attributes into lists, take edits and send back the
 * differences, and how a change list applies or undoes changes to several objects. A test prepares
 * the simulated network, opens a working copy with Open, edits its lists and calls Save, or Try
 * for another operation; it then looks at the directory itself and not at the model. Messages that
 * come up are answered before Failed or Succeeded is asked. Faults injected with network.Fail last
 * until their count runs out or StopFailing is called, so their order relative to each save
 * matters.
 */
#include "framework/snapins/snapin_item_ex.h"
#include "framework/vis_icon.h"
#include "schema/change_list.h"
#include "schema/models/attribute_table.h"
#include "schema/models/computer.h"
#include "schema/models/profile.h"
#include "schema/models/snapin_model.h"
#include "tests/schema/schema_test.h"

namespace {

using namespace std::string_literals;
using namespace qxschema;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;
using testing::UnorderedElementsAre;

constexpr char kAnn[] = "Ann.Sales.Acme";
constexpr char kBob[] = "Bob.Sales.Acme";
constexpr char kStaff[] = "Staff.Acme";
constexpr char kReception[] = "Reception.Acme";
constexpr char kStandard[] = "Standard.Acme";

// Each row ties an attribute to the list class that holds its values. Tests ask for lists by type,
// such as PairList for Group Membership, so the class in the row must fit the type asked for. A
// second argument names the syntax where a list class serves more than one, as CiList does for
// Title and Language.
constexpr AttributeRow kPersonAttributes[] = {
    Multi<NameList>("CN"),
    Single<CiList>("Surname"),
    Multi<CiList>("Title"),
    Multi<GroupList>("Group Membership"),
    Multi<SecurityList>("Security Equals"),
    Single<PathList>("Home Directory"),
    Single<OctetList>("Login Allowed Time Map"),
    Single<BoolList>("Login Disabled"),
    Single<TimeList>("Login Expiration Time"),
    Single<IntList>("Login Grace Limit"),
    Single<IntList>("Account Balance", Syntax::kCounter),
    Single<IntervalList>("Password Expiration Interval"),
    Single<StreamList>("Login Script"),
    Single<StreamList>("Print Job Configuration"),
    Single<DistList>("Profile"),
    Multi<CiList>("Language", Syntax::kCaseIgnoreList),
    Multi<FaxList>("Facsimile Telephone Number"),
    Multi<EmailList>("EMail Address"),
    Multi<PostList>("Postal Address"),
    Multi<StrList>("Telephone Number", Syntax::kTelephoneNumber),
    Multi<ReplicaList>("Replica"),
};

/// A user with a list of most kinds, and none of a user's side effects.
struct Person : NModelDSDetails {
    static constexpr std::string_view kClassName = classes::kUser;
    explicit Person(const NModelInit& init)
        : NModelDSDetails(init, class_types::kUser, kPersonAttributes) {}

    using NModelDSDetails::Read;
    // The base class has to make the lists first, because pairing needs both to exist. From then
    // on an edit through the pair functions of Group Membership also reaches Security Equals.
    void CreateAttributes() override {
        NModelDSDetails::CreateAttributes();
        List<PairList>("Group Membership").SetPair(&List("Security Equals"));
    }
    // Home Directory is the one list asked here.
    bool CheckSyntaxErrors() override { return List("Home Directory").CheckError(); }
    // The other side of a membership lies in the group's own Member attribute, so each changed
    // group needs a request of its own. A refusal there concerns that group and does not take back
    // what was saved for the user.
    void UpdatePairs() override {
        List<DistList>("Group Membership")
            .WritePairs([this](const std::string& group, auto change) {
                return MirrorOn(group, "Member", change);
            });
    }
};

constexpr AttributeRow kPrinterAttributes[] = {Multi<TypedNameList>("Notify")};

// Exists for typed names, the syntax for which Person's table has no row.
struct Printer : NModelDSDetails {
    static constexpr std::string_view kClassName = classes::kPrinter;
    explicit Printer(const NModelInit& init)
        : NModelDSDetails(init, class_types::kPrinter, kPrinterAttributes) {}
};

class Details : public SchemaTest {
protected:
    // Makes Person and Printer the models for users and printers. Computers and profiles are not
    // named here and are tested with their real models.
    void RegisterOwnModels() override {
        NSnapin::RegisterSnapinFuncs({{kNewModel, Person::kClassName, NewModel<Person>},
                                      {kNewModel, Printer::kClassName, NewModel<Printer>}});
    }

    // Writes the value through one working copy, then lets a second one read it, show it and parse
    // its own text again. The stored value must be the same after both saves, including parts that
    // the text leaves out: a path shown as A\B must keep its volume and its name space.
    template <typename Model>
    void ExpectRoundTrip(const char* object, const char* attribute, const DsValue& value,
                         const std::string& shown) {
        SCOPED_TRACE(attribute);
        const auto writer = Open<Model>(object);
        // Whatever the object had before is dropped, so that exactly one value is expected
        // afterwards.
        writer->List(attribute).DeleteAll();
        writer->List(attribute).AddValue(value);
        Save(writer);
        EXPECT_TRUE(network.RawValues(object, attribute) == std::vector{value});

        const auto reader = Open<Model>(object);
        EXPECT_THAT(reader->List(attribute).Strings(), ElementsAre(shown));
        // Giving a value its own text back is an edit that changes nothing. A list that built a
        // new value from the text alone would lose the hidden parts here.
        reader->List(attribute).Modify(0, shown);
        Save(reader);
        EXPECT_TRUE(network.RawValues(object, attribute) == std::vector{value});
    }
};

TEST_F(Details, AValueOfEverySyntaxSurvivesWritingReadingShowingAndParsing) {
    // The raw value stands next to the text shown for it. The time's text comes from Time itself,
    // so that the case depends on no format; of a fax number and a postal address the text is only
    // the number and the first line.
    const std::tuple<const char*, DsValue, std::string> cases[] = {
        {"Title", "Geschäftsführerin", "Geschäftsführerin"},
        {"Profile", kStandard, kStandard},
        {"Telephone Number", "+1 555", "+1 555"},
        {"Login Disabled", true, "TRUE"},
        {"Login Grace Limit", 7, "7"},
        {"Account Balance", -5, "-5"},
        {"Password Expiration Interval", 86400, "86400"},
        {"Login Expiration Time", 804600000, Time(804600000).GetString()},
        {"Login Allowed Time Map", Octet_String_T{std::string(42, '\xFF')},
         std::string(42, '\xFF')},
        {"Home Directory", Path_T{4, "MAIN_SYS.Acme", "A\\B"}, "A\\B"},
        {"Facsimile Telephone Number", Fax_Number_T{"555", 12, "\x12\x30"}, "555"},
        {"EMail Address", EMail_Address_T{0, "SMTP:a@b"}, "SMTP:a@b"},
        {"Postal Address", Postal_Address_T{"Ann", "", "Box 1", "", "", "97209"}, "Ann"},
    };
    for (const auto& [attribute, value, shown] : cases)
        ExpectRoundTrip<Person>(kAnn, attribute, value, shown);
    ExpectRoundTrip<ModelDSCOMPUTER>(kReception, "Serial Number", "X-1", "X-1");
    ExpectRoundTrip<Printer>("Laser.Services.Acme", "Notify", Typed_Name_T{kBob, 1, 5}, kBob);
}

TEST_F(Details, SavingWhatIsAsItWasChangesNothing) {
    network.Set(kAnn, "Title", {"One", "Two"});
    const std::string before = network.Snapshot();
    const auto ann = Open<Person>(kAnn);
    // A save without any edit at all; the loop below then prepares the harder case of edits that
    // cancel out.
    Save(ann);

    // Sent again, these would bring back what another workstation has removed.
    for (const char* attribute : {"Title", "Language", "Telephone Number", "Security Equals"}) {
        AttrList& list = ann->List(attribute);
        // Copied before DeleteAll empties the list. The values return in reverse order, so a save
        // that compared positions and not contents would see changes.
        const std::vector<DsValue> values = list.Values();
        list.DeleteAll();
        for (auto value = values.rbegin(); value != values.rend(); ++value) list.AddValue(*value);
    }
    // Edits stay in the working copy until a save, so the directory must still be untouched here.
    EXPECT_EQ(network.Snapshot(), before);
    // From now on putting any change into a request fails. The save can succeed only if it finds
    // no difference to send.
    network.Fail("QXDSPutChange", kErrSystemFailure);
    Save(ann);
    EXPECT_TRUE(Succeeded());
    EXPECT_EQ(network.Snapshot(), before);
}

TEST_F(Details, OnlyTheDifferencesAreSentAndOnlyOnce) {
    network.Set(kAnn, "Title", {"Kept", "Dropped", "mcdonald"});
    const auto ann = Open<Person>(kAnn);
    // Made behind Ann's back after she was read. Her lists know neither change, and as she did not
    // edit these values, the save must not undo them.
    network.AddValue(kAnn, "Title", "Theirs");
    network.Set(kAnn, "Surname", {"Married"});

    AttrList& titles = ann->List("Title");
    titles.DeleteAttr("Dropped");
    titles.Add("Added");
    // Only the case changes. A comparison that ignores case would take the two spellings for the
    // same value and send nothing.
    titles.Modify(*titles.GetIndex("mcdonald"), "McDonald");
    ann->List("Telephone Number").DeleteAll();
    // The first save must make what was sent the new starting point. If the second one sent it
    // again, it would remove values that are gone and add values that are there.
    for (int time = 0; time < 2; ++time) {
        Save(ann);
        EXPECT_TRUE(Succeeded());
    }
    EXPECT_THAT(network.Values(kAnn, "Title"),
                UnorderedElementsAre("Kept", "McDonald", "Theirs", "Added"));
    EXPECT_EQ(network.Value(kAnn, "Surname"), "Married");
    EXPECT_THAT(network.Values(kAnn, "Telephone Number"), IsEmpty());
}

TEST_F(Details, ValuesThatFillManyRepliesAreReadOnceAndTooManyChangesAreRefused) {
    std::vector<DsValue> values;
    // Some 47,600 characters in all: 900 times 50, and 2,590 digits.
    for (int number = 0; number < 900; ++number)
        values.push_back(std::string(50, 'x') + std::to_string(number));
    network.Set(kReception, "Description", values);
    const auto computer = Open<ModelDSCOMPUTER>(kReception);
    // Open has read the values already. Reading them again must replace them and not append, or
    // the count would be 1800; the serial number, which is not named, keeps its value.
    ASSERT_TRUE(computer->ReadDetails({"Description"}));
    EXPECT_EQ(computer->List("Description").Count(), values.size());
    EXPECT_EQ(computer->List("Serial Number")[0], "AC-20417");

    // The copy turns 900 values into 900 additions, more than one request takes. It is refused as
    // a whole, and L stays empty.
    computer->List("L").CopyTemplate(computer->List("Description"));
    Save(computer);
    ui.Answer("too many changes");
    EXPECT_TRUE(Failed());
    EXPECT_THAT(network.Values(kReception, "L"), IsEmpty());
}

TEST_F(Details, AModifyRequestMakesDoWithLessMemoryButNotWithTooLittle) {
    const auto computer = Open<ModelDSCOMPUTER>(kReception);
    for (int number = 0; number < 200; ++number) {
        computer->List("Description").Add(std::string(50, 'x') + std::to_string(number));
    }
    // Three failures use up the attempts: the full buffer, half of it and a quarter. After that
    // the save gives up and reports the lack of memory.
    network.Fail("QXDSAllocBuf", kErrNotEnoughMemory, {.times = 3});
    Save(computer);
    Dismiss("run out of memory", "100:-301");
    network.StopFailing();

    // Half of it holds them; a quarter does not.
    network.Fail("QXDSAllocBuf", kErrNotEnoughMemory, {.times = 2});
    Save(computer);
    ui.Answer("too many changes");
    network.StopFailing();
    // One failure leads to half the buffer, which is enough. The 200 additions are still those
    // made at the start, since neither refused save dropped them; one description was there
    // before.
    network.Fail("QXDSAllocBuf", kErrNotEnoughMemory, {.times = 1});
    Save(computer);
    EXPECT_TRUE(Succeeded());
    EXPECT_EQ(network.Values(kReception, "Description").size(), 1 + 200u);
}

// The backslash makes the dot part of the name. In the CN values the name stands without it, and
// that value belongs to the object itself and must survive any edit of the list.
TEST_F(Details, TheObjectsOwnNameIsNeitherListedNorRemoved) {
    network.Add("J\\. Doe.Acme", "User", {{"Surname", {"Doe"}}});
    network.AddValue("J\\. Doe.Acme", "CN", "Jay");
    const auto doe = Open<Person>("J\\. Doe.Acme");
    AttrList& names = *doe->GetNamingAttrList();
    EXPECT_THAT(names.Strings(), ElementsAre("Jay"));
    // Refused although the list does not show the name: the comparison ignores case.
    EXPECT_FALSE(names.Add("j. doe"));
    names.DeleteAll();
    Save(doe);
    EXPECT_THAT(network.Values("J\\. Doe.Acme", "CN"), ElementsAre("J. Doe"));
    // There may be no naming list at all, and then the result is null, so a caller has to check it
    // before use.
    EXPECT_EQ(Open<Person>("Eve.Sales.Acme")->GetNamingAttrList(), nullptr);
}

// Languages are stored as one value whose order counts, so adding one means replacing the whole. A
// request that breaks off halfway must not leave the object without its old languages.
TEST_F(Details, LanguagesAreOneOrderedValueThatAFailedRequestLeavesAlone) {
    const auto ann = Open<Person>(kAnn);
    ann->List("Language").Add("Deutsch");
    network.Fail("QXDSPutChange", kErrNotEnoughMemory, {.times = 1});
    Save(ann);
    Dismiss("run out of memory", "1512:-301");
    // This fault has no count and would hit every later save too, until StopFailing.
    network.Fail("QXDSPutAttrVal", kErrBufferFull);
    Save(ann);
    ui.Answer("too many changes");
    EXPECT_EQ(network.Value(kAnn, "Language"), "English");

    network.StopFailing();
    // Third attempt with the same edit; Deutsch must arrive once and after English.
    Save(ann);
    EXPECT_EQ(network.Value(kAnn, "Language"), "English|Deutsch");
    EXPECT_THAT(Open<Person>(kAnn)->List("Language").Strings(), ElementsAre("English", "Deutsch"));
}

TEST_F(Details, AFailedReadSaysWhyUnlessNamedAttributesAreMerelyEmpty) {
    const auto computer = Open<ModelDSCOMPUTER>(kReception);
    // The attribute has no values, so the read fails, but without a message that would have to be
    // answered. The rights were still read, which is why the list may be edited.
    Try([&] { return computer->ReadDetails({"Operator"}); });
    EXPECT_TRUE(Failed());
    EXPECT_TRUE(computer->List("Operator").CanModify());

    network.Fail("QXDSGetAttrVal", kErrBadSyntax, {.times = 1});
    Try([&] { return computer->ReadDetails(); });
    Dismiss("unknown error", "1506:-306");
    EXPECT_TRUE(Failed());

    // The rights are read first, and their failure leaves the values alone.
    network.Fail("QXDSRead", kErrNoSuchAttribute, {.times = 1});
    Try([&] { return computer->ReadDetails(); });
    ui.Answer("do not have sufficient rights");
    network.Fail("QXDSRead", kErrSystemFailure, {.times = 1});
    Try([&] { return computer->ReadDetails(); });
    Dismiss("could not be read", "110:-632");
    EXPECT_TRUE(Failed());

    // The model outlives its object, and a read then says so in words of its own and not with an
    // error code.
    network.Remove(kReception);
    Try([&] { return computer->ReadDetails(); });
    ui.Answer("may have been deleted");
    EXPECT_TRUE(Failed());
}

TEST_F(Details, OnlyTheMasterOfTheReplicasIsListed) {
    const auto ann = Open<Person>(kAnn);
    // Reads a container into Ann's model, because her table has a list for replicas. Person's
    // using declaration makes this form of Read callable here.
    ASSERT_TRUE(ann->Read("Engineering.Acme", InfoType::kValues, {"Replica"}));
    EXPECT_THAT(ann->List("Replica").Strings(), ElementsAre("LAB.Engineering.Acme"));
}

// The edit to Title waits through five refused saves, each stopped for a different reason, and is
// sent by the sixth. Between the saves only the cause of the last refusal is taken back.
TEST_F(Details, EachRefusalIsExplainedAndKeepsTheEdits) {
    const auto ann = Open<Person>(kAnn);
    ann->List("Title").Add("Director");
    ann->List("Surname").DeleteAll();
    Save(ann);
    ui.Answer("mandatory property");
    // Puts the stored surname back into the list. Without it every later save would stop at the
    // mandatory property again.
    ann->List("Surname").CopyModelToVis();

    auto& home = ann->List<PathList>("Home Directory");
    home.Set({.volumeName = "Nowhere.Acme"});
    Save(ann);
    ui.Answer("invalid:\nNowhere.Acme");

    home.DeleteAll();
    // The name is well formed but no such object exists, so it is the directory and not the
    // model's own check that refuses it.
    ann->List("Profile").Add("Nobody.Acme");
    Save(ann);
    Dismiss("could not be modified", "114:-613");
    ann->List("Profile").DeleteAll();

    network.Fail("QXDSModifyObject", kErrSystemFailure, {.times = 1});
    Save(ann);
    Dismiss("could not be modified", "116:-632");
    network.Fail("QXDSModifyObject", kErrNoAccess, {.times = 1});
    Save(ann);
    ui.Answer("unable to modify the object:\nAnn.Sales.Acme");
    EXPECT_TRUE(Failed());
    // Requests are all or nothing: none of the refused saves may have let the title through.
    EXPECT_THAT(network.Values(kAnn, "Title"), Not(Contains("Director")));

    Save(ann);
    EXPECT_THAT(network.Values(kAnn, "Title"), Contains("Director"));
}

TEST_F(Details, ASecondSaveAfterARefusalRepeatsNoEquivalence) {
    const auto ann = Open<Person>(kAnn);
    auto& groups = ann->List<PairList>("Group Membership");
    groups.AddPair(kStaff);
    groups.DeletePair("Everyone.Acme");
    // The equivalences are changed by calls of their own before this request, so they have already
    // taken effect when it is refused.
    network.Fail("QXDSModifyObject", kErrDuplicateValue, {.times = 1});
    Save(ann);
    Dismiss("duplicate value", "115:-614");

    // Both calls would now fail each time. The second save succeeds only if it remembers that the
    // equivalences are done and sends just the rest.
    network.Fail("QXDSAddSecurityEquiv", kErrSystemFailure);
    network.Fail("QXDSRemSecurityEquiv", kErrSystemFailure);
    Save(ann);
    EXPECT_TRUE(Succeeded());
    for (const char* attribute : {"Group Membership", "Security Equals"}) {
        EXPECT_THAT(network.Values(kAnn, attribute),
                    UnorderedElementsAre(kStaff, "Sales Team.Sales.Acme"));
    }
}

TEST_F(Details, PairedObjectsFollowASaveThatAsksForItEvenWhenOneRefuses) {
    const auto ann = Open<Person>(kAnn);
    auto& groups = ann->List<PairList>("Group Membership");
    groups.DeletePair("Everyone.Acme");
    // With kLeave the user's side alone is written, and Everyone goes on listing Ann as a member.
    Try([&] { return ann->Modify(NModelDSDetails::Pairs::kLeave); });
    EXPECT_TRUE(Succeeded());
    EXPECT_THAT(network.Values("Everyone.Acme", "Member"), Contains(kAnn));

    ASSERT_TRUE(ann->ReadDetails());
    groups.AddPair(kStaff);
    groups.DeletePair("Sales Team.Sales.Acme");
    // Ann's own request goes through; then Staff refuses.
    network.Fail("QXDSModifyObject", kErrNoAccess, {.after = 1, .times = 1});
    Save(ann);
    ui.Answer("unable to modify the object:\nStaff.Acme");
    // The user's own request decides the result. Of the three requests the first, for Ann, passes,
    // the second, for Staff, is refused, and the third, for Sales Team, must still be sent.
    EXPECT_TRUE(Succeeded());
    EXPECT_THAT(network.Values(kAnn, "Group Membership"), ElementsAre(kStaff));
    EXPECT_THAT(network.Values(kAnn, "Security Equals"), ElementsAre(kStaff));
    EXPECT_THAT(network.Values(kStaff, "Member"), Not(Contains(kAnn)));
    EXPECT_THAT(network.Values("Sales Team.Sales.Acme", "Member"), Not(Contains(kAnn)));
}

TEST_F(Details, RightsDecideWhatMayBeEditedOnBothSidesOfAPair) {
    network.LogInAs("Dan.Engineering.Acme");
    const auto ann = Open<Person>(kAnn);
    const auto& groups = ann->List<PairList>("Group Membership");
    EXPECT_TRUE(ann->IsSupervisor() && !ann->IsSelf() && ann->List("Title").CanModify());
    EXPECT_TRUE(groups.CanModify("Sales Team.Sales.Acme") &&
                groups.CanAdd("Sales Team.Sales.Acme"));
    // Dan supervises Ann but may not change Staff. Adding her needs rights to the group as well,
    // while taking her out is still allowed.
    EXPECT_FALSE(groups.CanModify(kStaff) || groups.CanAdd(kStaff));
    EXPECT_TRUE(groups.CanDelete(kStaff));

    const auto fay = Open<Person>("Fay.Finance.Acme");
    EXPECT_FALSE(fay->IsSupervisor() || fay->List("Title").CanModify());
    // Without rights to the user herself, not even removal is allowed.
    EXPECT_FALSE(fay->List<PairList>("Group Membership").CanDelete(kStaff));
}

TEST_F(Details, StreamsOfAnyLengthAreMadeReplacedAndRemoved) {
    const std::string longScript(200'000, 'x');
    const auto ann = Open<Person>(kAnn);
    auto& script = ann->List<StreamList>("Login Script");
    auto& jobs = ann->List<StreamList>("Print Job Configuration");
    script.Set(longScript);
    // The zero in the middle must survive here: this stream is bytes, while the login script below
    // is text, in which a zero becomes a blank.
    jobs.Set("a\0b"s);
    Save(ann);
    ASSERT_TRUE(ann->ReadDetails());
    EXPECT_EQ(script.Get(), longScript);
    EXPECT_EQ(jobs.Get(), "a\0b"s);

    script.Set("a\0b"s);
    jobs.DeleteStream();
    Save(ann);
    EXPECT_EQ(script.Get(), "a b");
    EXPECT_THAT(network.Values(kAnn, "Print Job Configuration"), IsEmpty());

    // Get opens the stream when it is called, so it fails now although the script was just read.
    // The empty optional keeps that apart from a stream that is there but empty.
    network.Fail("QXDSOpenStream", kErrNoAccess);
    EXPECT_EQ(script.Get(), std::nullopt);
}

TEST_F(Details, AScriptThatCannotBeWrittenIsKeptForTheNextSave) {
    const auto profile = Open<ModelDSPROFILE>(kStandard);
    auto& script = profile->List<StreamList>("Login Script");
    // The later edit counts: setting a text after the deletion replaces the stream and does not
    // leave it removed.
    script.DeleteStream();
    script.Set("EXIT");
    profile->List("Description").DeleteAll();
    // The text is written, but closing the stream fails, so the directory keeps the old script.
    // The save counts as failed, and the new text has to stay pending.
    network.Fail("CloseStream", kErrSystemFailure, {.times = 1});
    Save(profile);
    Dismiss("could not be closed", "1733");
    EXPECT_TRUE(Failed());
    EXPECT_EQ(network.Value(kStandard, "Login Script"), "MAP G:=MAIN/DATA:\r\n");

    Save(profile);
    EXPECT_TRUE(Succeeded());
    EXPECT_EQ(network.Value(kStandard, "Login Script"), "EXIT");
}

TEST_F(Details, WorkingCopiesKeepTheirEditsApartAndFollowARename) {
    // The shared model stands for the object; the two that Open gives are working copies with
    // edits of their own.
    const auto shared = NModelDSDetails::GetModel<ModelDSCOMPUTER>(kReception);
    const auto first = Open<ModelDSCOMPUTER>(kReception);
    first->List("L").Add("Lobby");
    {
        const auto second = Open<ModelDSCOMPUTER>(kReception);
        second->List("O").Add("Abandoned");
        // The rename takes effect at once, unlike the edit above it, which is lost when this copy
        // goes at the end of the block without a save.
        Try([&] { return second->Rename("Front\\.Desk", true); });
    }
    Save(first);
    EXPECT_EQ(network.Value("Front\\.Desk.Acme", "L"), "Lobby");
    EXPECT_THAT(network.Values("Front\\.Desk.Acme", "O"), IsEmpty());
    // The shared model must be found under the new name, and it must be the same one. A second
    // model for the object would no longer hear of changes made through the first.
    EXPECT_EQ(NModel::AlreadyPresent("Computer", "Front\\.Desk.Acme"), shared.Get());

    // In A.B the dot is not escaped and would separate two names, unlike the one in Front\.Desk.
    // Neither refusal may change the name that the model holds.
    for (const auto& [name, message] :
         {std::pair{"A.B", "invalid name"}, {"Staff", "already exists"}}) {
        Try([&, name = name] { return shared->Rename(name, true); });
        ui.Answer(message);
        EXPECT_TRUE(Failed());
    }
    EXPECT_EQ(shared->ObjectName(), "Front\\.Desk.Acme");

    // Renaming the container also changes the full name of what lies in it, as the last line
    // checks for the renamed computer.
    NModelDSSnapin top(NZRTInit("Acme", classes::kOrganization));
    Try([&] { return top.Rename("Acme Inc", false); });
    EXPECT_TRUE(Succeeded());
    EXPECT_EQ(top.ObjectName(), "Acme Inc");
    EXPECT_TRUE(network.Exists("Front\\.Desk.Acme Inc"));
}

TEST_F(Details, ComputersAndProfilesAreCreatedOrTheUserIsToldWhyNot) {
    // The container comes from the first argument; of the name only the part before the dot is
    // used.
    Try([] { return ModelDSCOMPUTER::AddObject("Sales.Acme", "Till.Elsewhere"); });
    EXPECT_TRUE(Succeeded());
    EXPECT_EQ(network.ClassOf("Till.Sales.Acme"), "Computer");
    Try([] { return ModelDSPROFILE::AddObject("Acme", "Night", "EXIT"); });
    EXPECT_EQ(network.Value("Night.Acme", "Login Script"), "EXIT");

    for (const auto& [container, message] :
         {std::pair{"Acme", "already exists"}, {"US", "invalid name"}}) {
        Try([container = container] { return ModelDSCOMPUTER::AddObject(container, "Reception"); });
        ui.Answer(message);
        EXPECT_TRUE(Failed());
    }

    const auto till = Open<ModelDSCOMPUTER>("Till.Sales.Acme");
    // One of the two owners exists. The message must name the missing one and leave Ann out, and
    // the missing server is reported in a message of its own.
    till->List("Owner").Add("Nobody.Acme");
    till->List("Owner").Add(kAnn);
    till->List("Server").Add("Nothing.Acme");
    Save(till);
    EXPECT_THAT(ui.BoxText().value_or(""), Not(testing::HasSubstr(kAnn)));
    ui.Answer("Nobody.Acme").Answer("Nothing.Acme");
    EXPECT_TRUE(Failed());
}

TEST_F(Details, AnOutsideSnapinDecidesWhetherItsObjectsAreDeleted) {
    // A lambda without captures converts to the function pointer the snapin needs. It answers 0 to
    // every other code. The s suffix makes the comparison one of texts; with a plain literal two
    // addresses would be compared.
    const QXAOBJECTPROC procedure = [](const char* object, std::uint16_t code, std::intptr_t,
                                       std::intptr_t) -> std::intptr_t {
        return code == QXA_CANDELETE && object != "Kept.Acme"s;
    };
    // The library of the generic icons is not loaded.
    NSnapin::RegisterSnapinFuncs(
        {{kNewIcon, "Locality", [](const NVisIconInit&) { return std::unique_ptr<NVisIcon>(); }},
         {kAddObject, "Locality", [](const NBrowserAddInit&) { return Use<NModel>(); }}});
    ASSERT_TRUE(NSnapin::RegisterSnapinEx("DS", "Locality", {.procedure = procedure}));
    // The answer depends on the object and not on the class: both are localities made the same
    // way, and the procedure is asked about each by its full name.
    EXPECT_FALSE(NModelDSSnapin::AddObject("Acme", "Locality", "Kept")->CanDelete());
    EXPECT_TRUE(NModelDSSnapin::AddObject("Acme", "Locality", "Spare")->CanDelete());
    EXPECT_EQ(network.ClassOf("Spare.Acme"), "Locality");
}

// Case is ignored in object names but not in class names, so "user" does not match. A name that
// leads to another object is followed, and an unknown one comes back unchanged.
TEST_F(Details, NamesAndClassesAreTakenAsTheDirectorySpellsThem) {
    EXPECT_EQ(NModelDSDetails::GetRealObjectName("ann.SALES.acme"), kAnn);
    EXPECT_EQ(NModelDSDetails::GetRealObjectName("Eve.Sales.Acme"), "Eve.Engineering.Acme");
    EXPECT_EQ(NModelDSDetails::GetRealObjectName("Nobody.Acme"), "Nobody.Acme");
    EXPECT_TRUE(NModelDSDetails::IsObjectClass("ann.sales.acme", "User"));
    EXPECT_FALSE(NModelDSDetails::IsObjectClass(kAnn, "user"));
    EXPECT_FALSE(NModelDSDetails::IsObjectClass("Nobody.Acme", "User"));

    const auto ann = Open<Person>(kAnn);
    // Only the first part of the name is kept. The other way round, the missing container is
    // filled in with Ann's own.
    EXPECT_EQ(ann->MakeTypedName("Bob.Sales"), "CN=Bob");
    EXPECT_EQ(ann->MakeFullName("Bob"), kBob);
}

// A declined offer counts as a failure, so the caller can tell that nothing was inherited. The
// user's model cannot delete the template that it inherits from; only the container's model can.
TEST_F(Details, TheNearestTemplateIsOfferedAndOnlyAContainersOwnIsDeleted) {
    EXPECT_FALSE(Open<Person>(kAnn)->GetUserTemplate());
    const auto fay = Open<Person>("Fay.Finance.Acme");
    Try([&] { return fay->InheritTemplate(); });
    ui.Answer("this container:\nFinance.Acme", "No");
    EXPECT_TRUE(Failed());
    Try([&] { return fay->InheritTemplate(); });
    ui.Answer("Finance.Acme", "Yes");
    EXPECT_TRUE(Succeeded());

    EXPECT_FALSE(fay->DeleteUserTemplate());
    EXPECT_TRUE(
        NModelDSSnapin(NZRTInit("Finance.Acme", "Organizational Unit")).DeleteUserTemplate());
    EXPECT_FALSE(network.Exists("USER_TEMPLATE.Finance.Acme"));
}

TEST_F(Details, OnlyASupervisorChangesAPasswordWithoutTheOldOne) {
    network.Set(kAnn, "Password Required", {true});
    // The lengths lie around this limit: "first" has exactly five characters and is accepted,
    // "2nd" has three and is refused.
    network.Set(kAnn, "Password Minimum Length", {5});
    const auto ann = Open<Person>(kAnn);
    EXPECT_TRUE(ann->ChangePassword("", "first"));
    // The model was opened under another login. IsSelf must follow the change without a new read,
    // since it decides whether the old password is needed.
    network.LogInAs(kAnn, "first");
    EXPECT_TRUE(ann->IsSelf());

    Try([&] { return ann->ChangePassword("wrong", "second"); });
    ui.Answer("password is invalid");
    Try([&] { return ann->ChangePassword("first", "2nd"); });
    ui.Answer("too short");
    EXPECT_TRUE(ann->ChangePassword("first", "second"));
    EXPECT_EQ(network.TryLogIn(kAnn, "second"), kSuccess);
}

// Seven changes to three objects, with some names in another case, so that the grouping has to
// compare names as the directory does. From the bottom up, the requests are for Ann, then Staff,
// then Reception.
class ChangeLists : public SchemaTest {
protected:
    static constexpr ChangeType kAdd = ChangeType::kOverwriteValue;
    static constexpr ChangeType kRemove = ChangeType::kClearValue;

    /// Applied from the bottom up. Some of them find the directory as they would leave it.
    ChangeLists() {
        changes.Add(kReception, kAdd, {"L", Syntax::kCaseIgnoreString, "Lobby"});
        changes.Add(kStaff, kAdd, {"Member", Syntax::kDistinguishedName, kAnn});
        changes.Add("STAFF.acme", kAdd, {"Member", Syntax::kDistinguishedName, kBob});
        changes.Add(kStaff, kRemove, {"Member", Syntax::kDistinguishedName, "Fay.Finance.Acme"});
        changes.Add(kStaff, kRemove, {"Member", Syntax::kDistinguishedName, "Gus.Finance.Acme"});
        changes.Add(kAnn, kAdd, {"Surname", Syntax::kCaseIgnoreString, "Married"});
        changes.Add(kAnn, kAdd, {"security equals", Syntax::kDistinguishedName, kStaff});
    }

    ChangeList changes;
};

TEST_F(ChangeLists, SendOneRequestForEachObject) {
    // Three requests pass and a fourth would fail, so success shows that the seven changes were
    // grouped by object and that STAFF.acme was taken for Staff.
    network.Fail("QXDSModifyObject", kErrSystemFailure, {.after = 3});
    EXPECT_EQ(changes.Apply().error, kSuccess);
    EXPECT_THAT(network.Values(kStaff, "Member"),
                UnorderedElementsAre(kAnn, kBob, "Dan.Engineering.Acme"));
    EXPECT_THAT(network.Values(kAnn, "Security Equals"), Contains(kStaff));
    EXPECT_EQ(network.Value(kReception, "L"), "Lobby");
}

TEST_F(ChangeLists, UndoExactlyWhatWasDoneWhereverTheyFail) {
    const std::string before = network.DirectorySnapshot();
    // Fails the request for Ann, for Staff and for Reception in turn. The single failure is then
    // used up, so the requests that undo the earlier ones go through. Changes that had found their
    // value already there must not be undone, or the snapshot would differ.
    for (int request = 0; request < 3; ++request) {
        network.Fail("QXDSModifyObject", kErrNoAccess, {.after = request, .times = 1});
        const ChangeList::Outcome outcome = changes.Apply();
        EXPECT_EQ(outcome.error, kErrNoAccess);
        EXPECT_FALSE(outcome.partlyApplied);
        EXPECT_EQ(network.DirectorySnapshot(), before) << request;
        network.StopFailing();
    }
}

TEST_F(ChangeLists, SayWhenChangesStandAfterAFailure) {
    // Ann's equivalence is ended by the call that ends one, and that fails.
    network.Fail("QXDSModifyObject", kErrNoAccess, {.after = 1, .times = 1});
    network.Fail("QXDSRemSecurityEquiv", kErrRemoteFailure);
    EXPECT_TRUE(changes.Apply().partlyApplied);
    EXPECT_THAT(network.Values(kAnn, "Security Equals"), Contains(kStaff));
    EXPECT_NE(network.Value(kAnn, "Surname"), "Married");
    network.StopFailing();

    // Without a count, the requests meant to undo the first one fail as well, so its changes
    // remain.
    network.Fail("QXDSModifyObject", kErrNoAccess, {.after = 1});
    EXPECT_TRUE(changes.Apply().partlyApplied);
    network.StopFailing();

    network.Fail("QXDSAddSecurityEquiv", kErrRemoteFailure);
    // This failure does not take the requests back: Lobby belongs to the last object in order and
    // is there all the same. A caller therefore has to look at partlyApplied and not only at the
    // error.
    const ChangeList::Outcome outcome = changes.Apply();
    EXPECT_EQ(outcome.error, kErrRemoteFailure);
    EXPECT_TRUE(outcome.partlyApplied);
    EXPECT_EQ(network.Value(kReception, "L"), "Lobby");
}

}  // namespace
