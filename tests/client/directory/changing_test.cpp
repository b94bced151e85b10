// The calls that change the directory, and the rights that they take.

#include "platform/system/files.h"
#include "tests/client/directory/tree_fixture.h"

namespace {

using enum ChangeType;
using network::Directory;

const std::string kAnn = "Ann.Sales.Acme";
const std::string kBob = "Bob.Sales.Acme";
// A new User needs a Surname; without one, Add answers kErrMissingMandatory.
const std::vector<Attribute> kSurname = {{"Surname", {"Fox"}}};

using Changing = TreeFixture;

// The name itself supplies the first CN value, and the caller's Cyril follows it.
TEST_F(Changing, AddingSuppliesTheNameAndKeepsToTheSchema) {
    ASSERT_EQ(Add("Cy.Labs.Acme", "USER", {{"surname", {"Fox"}}, {"CN", {"Cyril"}}}), kSuccess);
    EXPECT_THAT(TextsOf("Cy.Labs.Acme", "CN"), ElementsAre("Cy", "Cyril"));
    DsObjectInfo info;
    QXDSReadObjectInfo(context, "Labs.Acme", nullptr, &info);
    EXPECT_EQ(info.subordinateCount, 1U);

    EXPECT_EQ(Add("SALES.Acme", "Group"), kErrEntryAlreadyExists);
    EXPECT_EQ(Add("New.Nowhere", "Group"), kErrNoSuchEntry);
    EXPECT_EQ(Add("New.Acme", "Unicorn"), kErrNoSuchClass);
    // The surname rules out kErrMissingMandatory, so only the class can be refused.
    EXPECT_EQ(Add("New.Acme", "Person", kSurname), kErrNotEffectiveClass);
    EXPECT_EQ(Add("New.Acme", "User"), kErrMissingMandatory);
    EXPECT_EQ(Add("New.Acme", "Group", kSurname), kErrIllegalAttribute);
    EXPECT_EQ(Add("New", "Group"), kErrIllegalContainment);
    EXPECT_EQ(Add("New.Staff.Acme", "Group"), kErrIllegalContainment);
    // [Root] can hold aliases, as GivesContainableClassesAttributesAndSyntaxes lists, but not an
    // alias of a user.
    EXPECT_EQ(AddAlias("New", kAnn), kErrIllegalContainment);
    EXPECT_EQ(AddAlias("New.Acme", "Nobody.Acme"), kErrSyntaxViolation);
    EXPECT_EQ(Add("OU=New.Acme", "Group"), kErrIllegalName);
    EXPECT_EQ(Add("[Public]", "Organization"), kErrIllegalName);
    EXPECT_EQ(Add(std::string(65, 'n') + ".Acme", "Group"), kErrIllegalName);
    EXPECT_EQ(Add("USA", "Country"), kErrIllegalName);
    EXPECT_THAT(List("Acme", "", "New"), IsEmpty());
}

TEST_F(Changing, NoNameGrowsBeyondTheLimit) {
    // Four levels of 60 characters and a dot, on top of the 9 of Labs.Acme, make 4 * 61 + 9 = 253
    // characters.
    std::string deep = "Labs.Acme";
    for (int i = 0; i < 4; ++i) {
        deep = std::string(60, 'u') + "." + deep;
        ASSERT_EQ(Add(deep, "Organizational Unit"), kSuccess);
    }
    // The prefix abc. makes 257 characters, one too many. The next one makes 256, which fits
    // although its UTF-8 form has 258 bytes, so the limit counts characters.
    EXPECT_EQ(Add("abc." + deep, "Group"), kErrDnTooLong);
    EXPECT_EQ(Add("äö." + deep, "Group"), kSuccess);
    // A rename of a container lengthens the names below it. Labs2 is short, but it would take the
    // object just added from 256 to 257 characters.
    EXPECT_EQ(QXDSModifyRDN(context, "Labs.Acme", "Labs2", true), kErrDnTooLong);
    EXPECT_EQ(QXDSMoveObject(context, kAnn, deep, "Ann"), kErrIllegalName);
}

TEST_F(Changing, AModifyIsRefusedAsAWhole) {
    // The cases rest on what the fixture gives Ann. Surname is single-valued and holds Lee: LEE is
    // reported as a duplicate before the limit of one value counts, and Fox meets that limit.
    // Annie.Acme is an alias of Ann, so the two See Also values name one object. An ACL value is a
    // duplicate if attribute and trustee match, whatever its rights, but removal needs the rights
    // to match too; hence the value with rights 0 can be neither added nor removed.
    const std::pair<Change, int> cases[] = {
        {{kAddAttribute, "Surname", {"Fox"}}, kErrAttributeAlreadyExists},
        {{kAddValue, "Surname", {"LEE"}}, kErrDuplicateValue},
        {{kAddValue, "Surname", {"Fox"}}, kErrSingleValued},
        {{kOverwriteValue, "See Also", {kAnn, "Annie.Acme"}}, kErrDuplicateValue},
        {{kRemoveAttribute, "Description"}, kErrNoSuchAttribute},
        {{kRemoveValue, "Title", {"Chief"}}, kErrNoSuchValue},
        {{kRemoveValue, "See Also", {"Gone.Acme"}}, kErrNoSuchValue},
        {{kRemoveAttribute, "Surname"}, kErrMissingMandatory},
        {{kRemoveValue, "CN", {"ann"}}, kErrNamingValueRemoved},
        {{kAddValue, "Member", {kBob}}, kErrIllegalAttribute},
        {{kAddValue, "See Also", {"Gone.Acme"}}, kErrSyntaxViolation},
        {{kAddValue, "See Also", {""}}, kErrSyntaxViolation},
        {{kAddValue, "Home Directory", {Path_T{0, "Gone.Acme", "A"}}}, kErrSyntaxViolation},
        {{kAddValue, "Description", {std::string(1025, 'd')}}, kErrSyntaxViolation},
        {{kAddValue, "Private Key", {Octet_String_T{"key"}}}, kErrNoAccess},
        {{kAddValue, "Last Login Time", {1}}, kErrNoAccess},
        {{kAddValue, "ACL", {Object_ACL_T{"login script", kAnn, 0}}}, kErrDuplicateValue},
        {{kRemoveValue, "ACL", {Object_ACL_T{"Login Script", kAnn, 0}}}, kErrNoSuchValue},
        {{static_cast<ChangeType>(99), "Title"}, kErrInvalidRequest},
    };
    // A valid change goes first in each request. If a refused request kept any of its work, Nan
    // would stay in CN, and the next round would fail with kErrDuplicateValue instead of its own
    // code.
    for (const auto& [change, code] : cases) {
        EXPECT_EQ(Modify(kAnn, {{kAddValue, "CN", {"Nan"}}, change}), code) << change.attribute;
    }
    EXPECT_THAT(TextsOf(kAnn, "CN"), ElementsAre("Ann"));
}

// What Member takes depends on the class of the object that holds it: a routing group takes a
// messaging server but no user, and a list takes users, groups and organizational units but no
// computer.
TEST_F(Changing, ARoutingGroupsAndAListsMembersAreOfTheirClasses) {
    ASSERT_EQ(Add("Mail.Acme", "Messaging Server"), kSuccess);
    ASSERT_EQ(Add("Route.Acme", "Message Routing Group", {{"Owner", {kAnn}}}), kSuccess);
    ASSERT_EQ(Add("News.Acme", "List"), kSuccess);
    ASSERT_EQ(Add("Lab.Acme", "Computer"), kSuccess);
    const struct {
        const char* object;
        std::string member;
        int code;
    } cases[] = {
        {"Route.Acme", "Mail.Acme", kSuccess},
        {"Route.Acme", kAnn, kErrSyntaxViolation},
        {"Route.Acme", "Sales.Acme", kErrSyntaxViolation},
        {"News.Acme", kAnn, kSuccess},
        {"News.Acme", "Staff.Acme", kSuccess},
        {"News.Acme", "Sales.Acme", kSuccess},
        {"News.Acme", "Route.Acme", kSuccess},
        {"News.Acme", "Lab.Acme", kErrSyntaxViolation},
        {"News.Acme", "Mail.Acme", kErrSyntaxViolation},
        // A group takes any object.
        {"Staff.Acme", "Lab.Acme", kSuccess},
    };
    for (const auto& [object, member, code] : cases) {
        EXPECT_EQ(Modify(object, {{kAddValue, "Member", {member}}}), code) << object << member;
    }
    EXPECT_THAT(TextsOf("Route.Acme", "Member"), ElementsAre("Mail.Acme"));
}

TEST_F(Changing, ChangesApplyInOrderAndSomeForgive) {
    EXPECT_EQ(Modify(kAnn, {}), kSuccess);
    // Each change works on the result of those before it, but the naming value is checked at the
    // end: CN may lose Ann because the next change brings it back. Title holds One and Two, then
    // ONE, Two and Three, as overwriting replaces an equal value and adds a new one, and last ONE
    // and Three, as clearing passes over a value that is absent.
    ASSERT_EQ(Modify(kAnn, {{kRemoveAttribute, "CN"},
                            {kOverwriteValue, "CN", {"Nan", "Ann"}},
                            {kOverwriteValue, "Surname", {"Fox"}},
                            {kAddValue, "Title", {"One", "Two"}},
                            {kOverwriteValue, "Title", {"ONE", "Three"}},
                            {kClearValue, "Title", {"two", "Absent"}},
                            {kOverwriteValue, "ACL", {Object_ACL_T{"Login Script", kAnn, 0}}}}),
              kSuccess);
    EXPECT_THAT(TextsOf(kAnn, "CN"), ElementsAre("Ann", "Nan"));
    EXPECT_THAT(TextsOf(kAnn, "Surname"), ElementsAre("Fox"));
    EXPECT_THAT(TextsOf(kAnn, "Title"), ElementsAre("ONE", "Three"));
    EXPECT_EQ(RightsOf(kAnn, kAnn, "Login Script"), 0U);
}

TEST_F(Changing, ValuesOfEveryShapeComeBackAsTheyWent) {
    // The length is given because the first byte is zero: built from the literal alone, the string
    // would be empty.
    const std::string bytes("\0\xFF\x80z", 4);
    const std::pair<const char*, DsValue> cases[] = {
        {"Login Disabled", true},
        {"Minimum Account Balance", -2147483647},
        {"Language", Texts{"Suomi", "", "English"}},
        {"Login Allowed Time Map", Octet_String_T{bytes + std::string(38, '\0')}},
        {"Postal Address", Postal_Address_T{"1", "", "3", "", "", "6"}},
        {"Facsimile Telephone Number", Fax_Number_T{"555 1", 32, bytes}},
        {"Network Address Restriction", Net_Address_T{1, bytes}},
        {"EMail Address", EMail_Address_T{7, "Ann@Example"}},
        {"Home Directory", Path_T{4, "Labs.Acme", "USERS\\Ann"}},
        {"Server Holds", Hold_T{kBob, 12}},
        {"ACL", Object_ACL_T{"Title", "[Public]", 0xFFFFFFFF}},
    };
    for (const auto& [attribute, value] : cases) {
        EXPECT_EQ(Modify(kAnn, {{kAddValue, attribute, {value}}}), kSuccess) << attribute;
        // ACL already has a value before this one, so the last value is the one to compare.
        EXPECT_TRUE(Values(kAnn, attribute).back() == value) << attribute;
    }
}

TEST_F(Changing, AFullRequestCanStillBeSent) {
    Buf_T request(200);
    QXDSInitBuf(context, DsOperation::kModifyObject, request);
    QXDSPutChange(context, request, kAddValue, "Title");
    QXDSPutAttrVal(context, request, Syntax::kCaseIgnoreString, "Fits");
    QXDSPutChange(context, request, kAddAttribute, "Surname");
    // The value cannot fit, and the change begun for it must not be carried out either:
    // AModifyIsRefusedAsAWhole shows that adding the attribute Surname to Ann is refused, so
    // success below means that the request no longer asks for it.
    EXPECT_EQ(QXDSPutAttrVal(context, request, Syntax::kCaseIgnoreString, std::string(200, 's')),
              kErrBufferFull);
    EXPECT_EQ(QXDSModifyObject(context, kAnn, request), kSuccess);
    EXPECT_THAT(TextsOf(kAnn, "Title"), ElementsAre("Fits"));
}

TEST_F(Changing, ReferencesFollowRenamesMovesAndRemovals) {
    Grant("Staff.Acme", {kEntryRights, kAnn, kEntryRename});
    // Passing false keeps the old name as a further CN value; true, as in the next rename, drops
    // it.
    ASSERT_EQ(QXDSModifyRDN(context, kAnn, "Anna", false), kSuccess);
    ASSERT_EQ(QXDSModifyRDN(context, "Sales.Acme", "SALES", true), kSuccess);
    EXPECT_THAT(TextsOf("Staff.Acme", "Member"), ElementsAre("Anna.SALES.Acme"));
    EXPECT_THAT(TextsOf("Annie.Acme", "CN"), ElementsAre("Anna", "Ann"));
    EXPECT_THAT(TextsOf("Sales.Acme", "OU"), ElementsAre("SALES"));

    ASSERT_EQ(QXDSMoveObject(context, "Anna.Sales.Acme", "Labs.Acme", "Anna"), kSuccess);
    // Nothing stays behind at the old name, so an alias can take it. This alias has to disappear
    // with its target further down.
    EXPECT_EQ(AddAlias("Anna.Sales.Acme", "Anna.Labs.Acme"), kSuccess);
    EXPECT_EQ(std::get<Object_ACL_T>(Values("Staff.Acme", "ACL").at(0)).trustee, "Anna.Labs.Acme");

    ASSERT_EQ(QXDSModifyRDN(context, "Annie.Acme", "Nan", true), kSuccess);
    ASSERT_EQ(QXDSRemoveObject(context, "Nan.Acme"), kSuccess);
    ASSERT_EQ(QXDSRemoveObject(context, "Anna.Labs.Acme"), kSuccess);
    // With Anna gone, the alias in Sales is gone too, and Staff's Member and ACL have lost their
    // only values.
    EXPECT_THAT(List("Sales.Acme"), ElementsAre("Bob"));
    EXPECT_EQ(TryRead("Staff.Acme", "Member"), kErrNoSuchAttribute);
    EXPECT_EQ(TryRead("Staff.Acme", "ACL"), kErrNoSuchAttribute);
    EXPECT_EQ(QXDSRemoveObject(context, "Labs.Acme"), kSuccess);
}

TEST_F(Changing, MovesAndRemovalsRespectTheTreeAndItsPartitions) {
    // The full old name is passed as the new name too, and only its first part is used: Sales.Acme
    // moved to Labs.Acme becomes Sales.Labs.Acme.
    const auto move = [&](std::string_view object, std::string_view container) {
        return QXDSMoveObject(context, object, container, object);
    };
    ASSERT_EQ(Add("Bob.Acme", "Group"), kSuccess);
    ASSERT_EQ(Add("West.Sales.Acme", "Organizational Unit"), kSuccess);
    EXPECT_EQ(move(kBob, "Acme"), kErrEntryAlreadyExists);
    EXPECT_EQ(QXDSModifyRDN(context, kBob, "ann", true), kErrEntryAlreadyExists);
    EXPECT_EQ(move(kBob, "Sales.Acme"), kErrRenameNotAllowed);
    EXPECT_EQ(move(kBob, kRootName), kErrIllegalContainment);
    EXPECT_EQ(move("Sales.Acme", "West.Sales.Acme"), kErrInvalidRequest);
    EXPECT_EQ(move("Sales.Acme", "Labs.Acme"), kErrNotPartitionRoot);
    EXPECT_EQ(QXDSRemoveObject(context, "Sales.Acme"), kErrEntryIsNotLeaf);

    // Sales becomes a partition's root, which it must be to move, but the partition of West below
    // it still prevents the move. West is empty, yet as a partition's root it cannot be removed,
    // nor can the server that holds the replicas.
    AsSystem([](network::Directory& tree) {
        const network::EntryId server = tree.Add("FS1.Acme", "JWR Server");
        tree.CreatePartition(tree.IdOf("Sales.Acme"), server);
        tree.CreatePartition(tree.IdOf("West.Sales.Acme"), server);
    });
    EXPECT_EQ(move("Sales.Acme", "Labs.Acme"), kErrNotLeafPartition);
    EXPECT_EQ(QXDSRemoveObject(context, "West.Sales.Acme"), kErrPartitionRoot);
    EXPECT_EQ(QXDSRemoveObject(context, "FS1.Acme"), kErrCrucialReplica);

    // Once West is no partition's root, the partition of Sales has none below it and can move.
    AsSystem([](auto& tree) { tree.SetPartitionRoot(tree.IdOf("West.Sales.Acme"), false); });
    EXPECT_EQ(TryRead("West.Sales.Acme", "Replica"), kErrNoSuchAttribute);
    ASSERT_EQ(move("Sales.Acme", "Labs.Acme"), kSuccess);
    std::string root;
    QXDSGetPartitionRoot(context, "Annie.Acme", root);
    EXPECT_EQ(root, "Sales.Labs.Acme");
    EXPECT_EQ(std::get<Replica_Pointer_T>(Values(root, "Replica").at(0)).serverName, "FS1.Acme");
}

TEST_F(Changing, AStreamIsStoredByClosingUnlessSomebodyElseWasFirst) {
    std::unique_ptr<File> first, second;
    const auto open = [&](StreamAccess access, std::unique_ptr<File>& file) {
        return QXDSOpenStream(context, kAnn, "Login Script", access, file);
    };
    EXPECT_EQ(open(StreamAccess::kRead, first), kErrNoSuchAttribute);
    ASSERT_EQ(Modify(kAnn, {{kAddValue, "Login Script", {Octet_String_T{"old script"}}}}), 0);
    // Both files are opened on the old script. Closing the first stores the new text, so the
    // second no longer rests on the current value. Its Write still succeeds, and only its Close,
    // which would store, reports busy.
    ASSERT_EQ(open(StreamAccess::kWrite, first), kSuccess);
    ASSERT_EQ(open(StreamAccess::kWrite, second), kSuccess);

    const std::string script = std::string(70000, 'x') + '\0';
    // An error counts as true, so the chain stops at the first failure, and Close runs only after
    // a complete write.
    EXPECT_FALSE(first->SetLength(0) || first->Write(script) || first->Close());
    EXPECT_FALSE(second->Write("late"));
    EXPECT_EQ(second->Close(), std::errc::device_or_resource_busy);

    ASSERT_EQ(open(StreamAccess::kRead, first), kSuccess);
    EXPECT_TRUE(*first->ReadAll() == script);
    EXPECT_TRUE(first->Write("more"));
    EXPECT_EQ(TryRead(kAnn, "Login Script"), kSuccess);
    LogIn(kBob);
    EXPECT_EQ(open(StreamAccess::kRead, first), kErrNoAccess);
}

using Rights = TreeFixture;

TEST_F(Rights, ComeFromEveryEquivalentAndFlowDown) {
    EXPECT_EQ(RightsOf("Admin.Acme", kAnn, kEntryRights), kAllEntryRights);
    EXPECT_EQ(RightsOf("Admin.Acme", kAnn, "Title"), kAllAttrRights);
    EXPECT_EQ(RightsOf(kPublicName, kRootName, kEntryRights), kEntryBrowse);

    // Each grant adds one bit, and a trustee collects those of its equivalents: [Public] has
    // browse, 0x01; [Root] adds create, 0x02; Ann adds delete, 0x04, through her container Sales.
    // Being a member of Staff gives her nothing by itself; rename, 0x08, comes with the explicit
    // equivalence.
    Grant("Acme", {kEntryRights, "[Root]", kEntryCreate});
    Grant("Acme", {kEntryRights, "Sales.Acme", kEntryDelete});
    Grant("Acme", {kEntryRights, "Staff.Acme", kEntryRename});
    EXPECT_EQ(RightsOf(kPublicName, "Labs.Acme", kEntryRights), 0x01U);
    EXPECT_EQ(RightsOf(kRootName, "Labs.Acme", kEntryRights), 0x03U);
    EXPECT_EQ(RightsOf(kAnn, "Labs.Acme", kEntryRights), 0x07U);
    ASSERT_EQ(QXDSAddSecurityEquiv(context, kAnn, "Staff.Acme"), kSuccess);
    ASSERT_EQ(QXDSAddSecurityEquiv(context, kBob, kAnn), kSuccess);
    EXPECT_EQ(RightsOf(kAnn, "Labs.Acme", kEntryRights), 0x0FU);
    EXPECT_EQ(RightsOf(kBob, "Labs.Acme", kEntryRights), 0x07U) << "equivalence is not passed on";
    ASSERT_EQ(QXDSRemSecurityEquiv(context, kAnn, "Staff.Acme"), kSuccess);
    EXPECT_EQ(RightsOf(kAnn, "Labs.Acme", kEntryRights), 0x07U);
}

TEST_F(Rights, FiltersAndNearerAssignmentsReplaceWhatIsInherited) {
    Grant("Acme", {kAllAttributes, kBob, kAttrRead | kAttrWrite});
    Grant("Acme", {"Description", kBob, 0});
    // An assignment for one attribute goes before the one for all attributes on the same object,
    // even if it gives nothing. At Ann, Bob inherits only the wider one: read and write, which
    // bring compare and add-self along, make 0x0F.
    EXPECT_EQ(RightsOf(kBob, "Acme", "Description"), 0U);
    EXPECT_EQ(RightsOf(kBob, kAnn, "Description"), 0x0FU) << "one attribute's are not inherited";

    Grant(kAnn, {"Title", kFilter, kAttrRead});
    EXPECT_EQ(RightsOf(kBob, kAnn, "Title"), 0x03U);
    // Bob's assignment at the object itself replaces what he inherits from Acme, for Title too.
    // The filter on Title would stop add-self, but does not apply to an assignment at the same
    // object.
    Grant(kAnn, {kAllAttributes, kBob, kAttrSelf});
    EXPECT_EQ(RightsOf(kBob, kAnn, "Title"), kAttrSelf);

    // The filter takes Supervisor from Admin and leaves browse. Bob's assignment is made where the
    // filter stands, so it is not filtered, and it joins the browse that passes.
    Grant("Sales.Acme", {kEntryRights, kFilter, kEntryBrowse});
    Grant("Sales.Acme", {kEntryRights, kBob, kEntryDelete});
    EXPECT_EQ(RightsOf("Admin.Acme", kAnn, kEntryRights), kEntryBrowse);
    EXPECT_EQ(RightsOf(kBob, kAnn, kEntryRights), kEntryBrowse | kEntryDelete);
}

TEST_F(Rights, AreEnforcedOnEveryCall) {
    // This filter takes away even browse, and an object that the caller may not browse is reported
    // as absent, not as forbidden.
    Grant("Labs.Acme", {kEntryRights, kFilter, 0});
    Grant(kAnn, {kEntryRights, kBob, kEntryDelete});
    LogIn(kBob);
    EXPECT_THAT(List("Acme"), ElementsAre("Admin", "Annie", "Sales", "Staff"));
    EXPECT_EQ(QXDSReadObjectInfo(context, "Labs.Acme", nullptr, nullptr), kErrNoSuchEntry);
    EXPECT_EQ(Exists("Labs.Acme"), kErrNoSuchEntry);
    EXPECT_EQ(TryRead("Labs.Acme", "Object Class"), kErrNoSuchEntry);
    EXPECT_EQ(TryRead(kAnn, "ACL"), kErrNoSuchAttribute);
    EXPECT_EQ(TryRead(kBob, "ACL"), kSuccess);
    EXPECT_EQ(Add("New.Acme", "Group"), kErrNoAccess);
    EXPECT_EQ(Modify(kBob, {{kAddValue, "Title", {"Chief"}}}), kErrNoAccess);
    EXPECT_EQ(QXDSModifyRDN(context, kAnn, "Anna", true), kErrNoAccess);
    EXPECT_EQ(QXDSMoveObject(context, kAnn, "Acme", "Ann"), kErrNoAccess);
    EXPECT_EQ(QXDSRemoveObject(context, "Staff.Acme"), kErrNoAccess);
    EXPECT_EQ(QXDSRemoveObject(context, kAnn), kSuccess);
}

TEST_F(Rights, AddSelfReachesOnlyValuesThatNameTheCaller) {
    Grant("Staff.Acme", {"Member", kBob, kAttrSelf});
    LogIn(kBob);
    EXPECT_EQ(Modify("Staff.Acme", {{kAddValue, "Member", {kBob}}}), kSuccess);
    // Add-self covers a value only if it names the caller. Removing the whole attribute would
    // remove Ann as well.
    EXPECT_EQ(Modify("Staff.Acme", {{kRemoveValue, "Member", {kAnn}}}), kErrNoAccess);
    EXPECT_EQ(Modify("Staff.Acme", {{kRemoveAttribute, "Member"}}), kErrNoAccess);
    EXPECT_EQ(Modify("Staff.Acme", {{kRemoveValue, "Member", {kBob}}}), kSuccess);
}

TEST_F(Rights, TheMakerOfAnObjectManagesItButGainsNothingElse) {
    Grant("Labs.Acme", {kEntryRights, kBob, kEntryCreate});
    LogIn(kBob);
    ASSERT_EQ(Add("Team.Labs.Acme", "Group"), kSuccess);
    EXPECT_EQ(Modify("Team.Labs.Acme",
                     {{kAddAttribute, "ACL", {Object_ACL_T{"Member", "[Root]", kAttrRead}}}}),
              kSuccess);
    ASSERT_EQ(Add("Cy.Labs.Acme", "User", kSurname), kSuccess);
    // Bob made both the user and the group, so he may link them. Equivalence to Admin is refused,
    // also when it comes with a new object.
    EXPECT_EQ(QXDSAddSecurityEquiv(context, "Cy.Labs.Acme", "Team.Labs.Acme"), kSuccess);
    EXPECT_EQ(QXDSAddSecurityEquiv(context, "Cy.Labs.Acme", "Admin.Acme"), kErrNoAccess);
    EXPECT_EQ(Add("Di.Labs.Acme", "User", {kSurname[0], {"Security Equals", {"Admin.Acme"}}}),
              kErrNoAccess);
}

// What a call worked out from its own writes goes with them when a later part of it is refused:
// the rights that it gave, and the object that it made.
TEST_F(Rights, NothingThatAnUndoneCallWorkedOutFromItsWritesIsKept) {
    // Runs the work as the system within one writing call and then makes that call fail, which
    // undoes the writes. The result of ActAs is kept in a variable so that it lasts until the
    // lambda returns.
    const auto undone = [](const std::function<void(Directory&)>& work) {
        const auto system = Tree().ActAs(network::kSystemId);
        EXPECT_EQ(network::Call("", network::Access::kWrite,
                                [&](network::Network&) {
                                    work(Tree());
                                    network::Require(false, kErrNoAccess);
                                }),
                  kErrNoAccess);
    };
    undone([](Directory& tree) {
        const network::EntryId bob = tree.IdOf(kBob);
        const network::EntryId labs = tree.IdOf("Labs.Acme");
        // Asking before and after the write shows that the call sees its own change; RightsOf,
        // called after the undoing, must give the first answer again.
        EXPECT_EQ(tree.EffectiveRights(bob, labs, kEntryRights), kEntryBrowse);
        tree.Put(labs, "ACL", Object_ACL_T{kEntryRights, kBob, kEntrySupervisor});
        EXPECT_EQ(tree.EffectiveRights(bob, labs, kEntryRights), kAllEntryRights);
    });
    EXPECT_EQ(RightsOf(kBob, "Labs.Acme", kEntryRights), kEntryBrowse);

    undone([](Directory& tree) {
        EXPECT_FALSE(tree.FindId("Team.Labs.Acme"));
        tree.Add("Team.Labs.Acme", "Group");
        EXPECT_TRUE(tree.FindId("Team.Labs.Acme"));
    });
    EXPECT_EQ(Exists("Team.Labs.Acme"), kErrNoSuchEntry);
}

}  // namespace
