// Names, contexts, buffers, and the calls that only ask.

#include <set>

#include "network/servers/servers.h"
#include "network/store/faults.h"
#include "tests/client/directory/tree_fixture.h"

namespace {

using testing::Contains;
using testing::IsSupersetOf;
using testing::Not;
using testing::UnorderedElementsAre;

using Names = TreeFixture;

TEST_F(Names, ResolveAgainstTheContextAndComeBackAsStored) {
    ASSERT_EQ(Add("R\\.&D\\=Ü.Acme", "Organizational Unit"), kSuccess);
    ASSERT_EQ(AddAlias("Shop.Labs.Acme", "Sales.Acme"), kSuccess);
    // The context is two names deep, and each trailing dot of a name drops one of them: admin. is
    // Admin.Acme, and Acme.. is Acme. A leading dot or a final [Root] drops the whole context.
    // Stored names come back in the same relative form, so Sales.Acme is given as Sales. with a
    // dot, and names that pass through an alias come back as the real object's.
    QXDSSetContext(context, ContextKey::kNameContext, "sales.acme");
    const std::pair<const char*, const char*> spellings[] = {
        {"ANN", "Ann"},
        {"cn=ann", "Ann"},
        {".Ann.OU=Sales.Acme", "Ann"},
        {"Ann.Sales.Acme.[Root]", "Ann"},
        {"Annie.", "Ann"},
        {"Bob.Shop.Labs.", "Bob"},
        {"admin.", "Admin."},
        {".Sales.Acme", "Sales."},
        {"Acme..", "Acme.."},
        {"r\\.&d\\=ü.", "R\\.&D\\=Ü."},
        {"", "[Root]"},
        {"[root]", "[Root]"},
    };
    for (const auto& [given, stored] : spellings) {
        std::string name = given;
        // The same string is both question and answer, so the call must finish reading it before
        // writing to it.
        EXPECT_EQ(QXDSReadObjectInfo(context, name, &name, nullptr), kSuccess) << given;
        EXPECT_EQ(name, stored);
    }
    // OU=Ann has the wrong type, and Ann.Sales.Acme without a leading dot has the context added
    // once more.
    for (const char* missing : {"OU=Ann", "Ann.Sales.Acme", "Nobody"}) {
        EXPECT_EQ(Exists(missing), kErrNoSuchEntry) << missing;
    }
    // Among these, Ann... has three dots for a context of only two names, and the last is not
    // valid UTF-8.
    for (const char* bad : {"a..b", "CN=", "=a", "a=b=c", "a\\", "Ann...", ".", "a\tb", "\xFF"}) {
        EXPECT_EQ(Exists(bad), kErrIllegalName) << bad;
    }
}

TEST_F(Names, AreSpelledAsEachContextAsks) {
    // A context made after the login starts in the user's container, here Sales.Acme, and gives
    // typed names relative to it, so the login has to come before fresh is made.
    LogIn("Ann.Sales.Acme");
    const DsContext fresh;
    const auto whoAmI = [](ContextHandle handle) {
        std::string name;
        EXPECT_EQ(QXDSWhoAmI(handle, name), kSuccess);
        return name;
    };
    const DsContext full(QXDSDuplicateContext(fresh));
    ChangeContextFlags(full, 0, kContextRelativeNames);
    EXPECT_EQ(whoAmI(fresh), "CN=Ann");
    EXPECT_EQ(whoAmI(full), "CN=Ann.OU=Sales.O=Acme");
    EXPECT_EQ(whoAmI(context), "Ann.Sales.Acme");

    std::string name;
    // The object labs is found in the tree, which supplies its stored spelling and its type OU.
    // There is no object New, so it keeps the spelling given and gets CN as the first part.
    QXDSCanonicalizeName(fresh, "labs.", name);
    EXPECT_EQ(name, "OU=Labs.O=Acme");
    QXDSCanonicalizeName(fresh, "New", name);
    EXPECT_EQ(name, "CN=New.OU=Sales.O=Acme");
    QXDSAbbreviateName(fresh, name, name);
    EXPECT_EQ(name, "CN=New");
    // Only an unescaped equals sign ends a type: CN= and O= go, while the escaped characters and
    // the outer dots stay.
    QXDSRemoveAllTypes(fresh, ".CN=a\\=b\\.c.Sales.O=Acme.", name);
    EXPECT_EQ(name, ".a\\=b\\.c.Sales.Acme.");
}

TEST_F(Names, TheLoginNameOutlastsARename) {
    // QXDSWhoAmI gives the name used at login, which leads to no object after the rename. The
    // login itself still holds, since its rights suffice to remove Labs.
    ASSERT_EQ(QXDSModifyRDN(context, "Acme", "Apex", true), kSuccess);
    std::string name;
    QXDSWhoAmI(context, name);
    EXPECT_EQ(name, "Admin.Acme");
    EXPECT_EQ(QXDSReadObjectInfo(context, name, nullptr, nullptr), kErrNoSuchEntry);
    EXPECT_EQ(QXDSRemoveObject(context, "Labs.Apex"), kSuccess);

    Tree().SetCaller({});
    EXPECT_EQ(QXDSWhoAmI(context, name), kErrNotLoggedIn);
}

TEST_F(Names, MapToIdsThatOutlastMovesAndAreNeverUsedAgain) {
    network::Network& network = network::Network::Current();
    AsSystem(
        [&](auto& tree) { network::Servers(network).Install({.name = "FS1"}, tree.IdOf("Acme")); });
    ConnectionHandle server = kNoConnection;
    ObjectId bob = 0, id = 0;
    // The call sets server, so far kNoConnection, to the connection that answered, and the mapping
    // calls below take it from there.
    ASSERT_EQ(QXDSAuditGetObjectID(context, "Bob.Sales.Acme", server, bob), kSuccess);
    std::uint32_t answering = 0;
    QXDSGetContext(context, ContextKey::kLastConnection, answering);
    EXPECT_EQ(answering, server);

    std::string name;
    for (const char* trustee : {"[Public]", "[Root]", "Ann.Sales.Acme"}) {
        EXPECT_EQ(QXDSMapNameToID(context, server, trustee, id), kSuccess);
        QXDSMapIDToName(context, server, id, name);
        EXPECT_EQ(name, trustee);
    }
    QXDSMoveObject(context, "Bob.Sales.Acme", "Acme", "Rob");
    QXDSMapIDToName(context, server, bob, name);
    EXPECT_EQ(name, "Rob.Acme");

    Add("New.Acme", "Group");
    QXDSMapNameToID(context, server, "New.Acme", id);
    QXDSRemoveObject(context, "New.Acme");
    Add("New.Acme", "Group");
    // The second New.Acme has an id of its own, and the old id must not lead to it merely because
    // the name is the same.
    EXPECT_EQ(QXDSMapIDToName(context, server, id, name), kErrNoSuchEntry);
    EXPECT_TRUE(IsResult(QXDSMapNameToID(context, server + 1, "Acme", id), kErrInvalidConnection));
}

using Reading = TreeFixture;

TEST_F(Reading, ListsByClassAndPattern) {
    EXPECT_THAT(List(""), ElementsAre("Acme"));
    for (const char* all : {"", "*", "*=*"}) {
        EXPECT_THAT(List("Acme", "*", all),
                    ElementsAre("Admin", "Annie", "Labs", "Sales", "Staff"));
    }
    // A pattern may have a type before its equals sign, with * for any. It must match the whole
    // name, ignoring case: *A*s takes Labs and Sales but not Staff, and Ann does not take Annie.
    EXPECT_THAT(List("Acme", "*", "*=s*"), ElementsAre("Sales", "Staff"));
    EXPECT_THAT(List("Acme", "*", "OU=*"), ElementsAre("Labs", "Sales"));
    EXPECT_THAT(List("Acme", "*", "*A*s"), ElementsAre("Labs", "Sales"));
    EXPECT_THAT(List("Acme", "*", "Ann"), IsEmpty());
    // A class takes in those derived from it, and the alias Annie counts by the class of its
    // target.
    EXPECT_THAT(List("Acme", "person"), ElementsAre("Admin", "Annie"));
    std::uint32_t count = 0;
    QXDSGetCountByClassAndName(context, "Sales.Acme", "", "", count);
    EXPECT_EQ(count, 2U);
}

TEST_F(Reading, ListsAnObjectOnceHoweverManyTrusteesItsEntryRightsHave) {
    // Each grant adds another entry-rights value to Ann's ACL, and the filter one more. Ann must
    // still be listed once, for Admin as for Bob, who is one of the trustees.
    for (const char* trustee : {"Bob.Sales.Acme", "Staff.Acme", "Labs.Acme"}) {
        Grant("Ann.Sales.Acme", {kEntryRights, trustee, kEntryBrowse});
    }
    Grant("Ann.Sales.Acme", {kEntryRights, kFilter, kEntryBrowse});
    EXPECT_THAT(List("Sales.Acme"), ElementsAre("Ann", "Bob"));
    LogIn("Bob.Sales.Acme");
    EXPECT_THAT(List("Sales.Acme"), ElementsAre("Ann", "Bob"));
}

TEST_F(Reading, DescribesAnAliasAsTheFlagsAsk) {
    ASSERT_EQ(AddAlias("Shop.Labs.Acme", "Sales.Acme"), kSuccess);
    const auto listed = [&] {
        const auto list = [&](auto& more, auto& reply) {
            return QXDSList(context, "Labs.Acme", more, reply);
        };
        const DsObjectInfo info = Gather(list).at(0).info;
        return std::pair(info.baseClass, info.flags);
    };
    EXPECT_THAT(listed(), testing::Pair("Alias", kObjectIsAlias));
    ChangeContextFlags(context, kContextAliasTargetClass);
    EXPECT_THAT(listed(),
                testing::Pair("Organizational Unit", kObjectIsAlias | kObjectIsContainer));
    EXPECT_THAT(List("Shop.Labs.Acme"), ElementsAre("Ann", "Bob"));

    EXPECT_THAT(TextsOf("Annie.Acme", "CN"), ElementsAre("Ann"));
    ChangeContextFlags(context, 0, kContextFollowAliases);
    EXPECT_THAT(TextsOf("Annie.Acme", "CN"), ElementsAre("Annie"));
}

TEST_F(Reading, ALongListingComesInRepliesAndSurvivesChangesBetweenThem) {
    AddUsers("Labs.Acme", 300);
    const Texts names = NamesOf(Gather([&](auto& more, auto& reply) {
        // Before the third request the first user, already returned, and the last, not yet
        // reached, are removed. The first still counts and the last must not appear, so 299 of 300
        // names come, each once.
        if (replies == 2) QXDSRemoveObject(context, "User100000.Labs.Acme");
        if (replies == 2) QXDSRemoveObject(context, "User100299.Labs.Acme");
        return QXDSList(context, "Labs.Acme", more, reply);
    }));
    EXPECT_GT(replies, 2);
    EXPECT_EQ(names.size(), 299U);
    EXPECT_EQ(std::set(names.begin(), names.end()).size(), 299U);
}

TEST_F(Reading, ALongListingGivesBackTheMemoryOfThePagesItPassedOver) {
    AddUsers("Labs.Acme", 5000);
    const network::Store& store = network::Network::Current().GetStore();
    std::size_t cached = 0;
    const Texts names = NamesOf(Gather([&](auto& more, auto& reply) {
        // Measured before each request, so this ends as the highest of these readings; after the
        // listing less than half of it may remain.
        cached = std::max(cached, store.CachedBytes());
        return QXDSList(context, "Labs.Acme", more, reply);
    }));
    EXPECT_EQ(names.size(), 5000U);
    EXPECT_LT(store.CachedBytes(), cached / 2);
}

TEST_F(Reading, RefusesStaleHandlesAndUnfitBuffers) {
    // A reply of 100 bytes cannot take all five objects of Acme, so the iteration is still open
    // after the first one.
    Buf_T reply(100), tiny(16);
    IterationHandle iteration = kNoIteration;
    EXPECT_EQ(QXDSList(context, "Acme", iteration, tiny), kErrInsufficientBuffer);
    ASSERT_EQ(QXDSList(context, "Acme", iteration, reply), kSuccess);
    // Closing for the wrong operation is refused and leaves the iteration open, or the proper
    // close after it would fail. Using the closed handle then resets the variable to kNoIteration.
    EXPECT_EQ(QXDSCloseIteration(context, iteration, DsOperation::kSearch), kErrInvalidIteration);
    EXPECT_EQ(QXDSCloseIteration(context, iteration, DsOperation::kList), kSuccess);
    EXPECT_EQ(QXDSList(context, "Acme", iteration, reply), kErrInvalidIteration);
    EXPECT_EQ(iteration, kNoIteration);

    DsValue value;
    EXPECT_EQ(QXDSGetAttrVal(context, reply, Syntax::kInteger, value), kErrBufferEmpty);
    // A buffer is tied to the operation it was prepared for: one that served a listing cannot be
    // sent as a modification, and a freed one cannot take a reply.
    EXPECT_EQ(QXDSModifyObject(context, "Acme", reply), kErrBadVerb);
    QXDSFreeBuf(reply);
    EXPECT_EQ(QXDSList(context, "Acme", iteration, reply), kErrBadVerb);
    QXDSFreeContext(context);
    EXPECT_EQ(Exists("Acme"), kErrBadContext);
}

TEST_F(Reading, AServersCodeIsNegativeInADirectoryCall) {
    // While lost exists, the read fails with this code. The caller sees it as a negative number,
    // and IsResult is what compares it with the constant.
    const network::Fault lost("QXDSRead", kErrInvalidConnection);
    EXPECT_LT(Exists("Acme"), 0);
    EXPECT_TRUE(IsResult(Exists("Acme"), kErrInvalidConnection));
}

TEST_F(Reading, ValuesContinueAcrossRepliesAndRightsCoverEmptyAttributes) {
    std::vector<DsValue> titles;
    for (int i = 0; i < 400; ++i) titles.emplace_back("Title number " + std::to_string(i));
    AsSystem([&](auto& tree) { tree.Set(tree.IdOf("Ann.Sales.Acme"), "Title", titles); });
    LogIn("Ann.Sales.Acme");

    const auto readAll = [&](InfoType infoType) {
        std::map<std::string, std::vector<DsValue>> attributes;
        // The 400 titles have at least 14 characters each, 5600 in all, so they go on over several
        // replies of 1024 bytes. Appending by name joins the parts, and the comparison with titles
        // shows that none is lost, doubled or out of order.
        Buf_T reply(1024);
        DsIteration iteration(context, DsOperation::kRead);
        do {
            EXPECT_EQ(QXDSRead(context, "Annie.Acme", infoType, true, nullptr, iteration, &reply),
                      0);
            std::uint32_t count = 0, values = 0;
            for (QXDSGetAttrCount(context, reply, count); count > 0; --count) {
                std::string name;
                Syntax syntax{};
                QXDSGetAttrName(context, reply, name, values, syntax);
                while (values--)
                    QXDSGetAttrVal(context, reply, syntax, attributes[name].emplace_back());
            }
        } while (iteration.HasMore());
        return attributes;
    };
    auto values = readAll(InfoType::kValues);
    EXPECT_TRUE(values["Title"] == titles);
    EXPECT_TRUE(values["Object Class"].at(0) == DsValue("User"));
    EXPECT_FALSE(values.contains("Description"));

    // Reading rights also gives attributes without values, such as Description, which reading
    // values leaves out.
    auto rights = readAll(InfoType::kRights);
    EXPECT_EQ(std::get<int>(rights["Description"].at(0)), kAttrRead | kAttrCompare);
    EXPECT_TRUE(std::get<int>(rights["Login Script"].at(0)) & kAttrWrite);

    // Several attributes read together: one without values is left out.
    AttributeValues together;
    const std::string_view asked[] = {"Title", "Description", "Object Class"};
    ASSERT_EQ(ReadAttributeValues(context, "Annie.Acme", asked, together), kSuccess);
    EXPECT_TRUE(together["Title"] == titles);
    EXPECT_TRUE(together["Object Class"] == values["Object Class"]);
    EXPECT_FALSE(together.contains("Description"));
    const std::string_view none[] = {"Description"};
    // The map still holds the values from before, and the call must clear it even when it finds
    // nothing to put in.
    ASSERT_EQ(ReadAttributeValues(context, "Annie.Acme", none, together), kSuccess);
    EXPECT_TRUE(together.empty());
    EXPECT_EQ(ReadAttributeValues(context, "Nobody.Acme", asked, together), kErrNoSuchEntry);

    // Several objects read together: each as it would be read alone, and one that cannot be read
    // fails alone.
    ASSERT_EQ(ReadAttributeValues(context, "Annie.Acme", asked, together), kSuccess);
    AttributeValues container;
    ASSERT_EQ(ReadAttributeValues(context, "Acme", asked, container), kSuccess);
    const std::string objects[] = {"Annie.Acme", "Nobody.Acme", "Acme"};
    std::vector<ObjectValues> read;
    ASSERT_EQ(ReadAttributeValues(context, objects, asked, read), kSuccess);
    ASSERT_EQ(read.size(), 3u);
    EXPECT_EQ(read[0].result, kSuccess);
    EXPECT_TRUE(read[0].values == together);
    EXPECT_EQ(read[1].result, kErrNoSuchEntry);
    EXPECT_TRUE(read[1].values.empty());
    EXPECT_EQ(read[2].result, kSuccess);
    EXPECT_TRUE(read[2].values == container);

    const network::Fault lost("ReadAttributeValues", kErrSystemFailure);
    // A failure of the whole call still leaves three entries; the first carries the code and has
    // lost the values of the call before.
    EXPECT_EQ(ReadAttributeValues(context, objects, asked, read), kErrSystemFailure);
    ASSERT_EQ(read.size(), 3u);
    EXPECT_EQ(read[0].result, kErrSystemFailure);
    EXPECT_TRUE(read[0].values.empty());
}

// Turns short lists of tokens into a filter, runs the search to its end and gives the objects
// found. Tests set scope, aliases, replySize, returned and betweenReplies first, as Run reads them
// on each call, and then look at lastResult and replies.
class Searching : public TreeFixture {
protected:
    using enum FilterToken;
    struct Token {
        Token(FilterToken token, DsValue value = {}) : token(token), value(std::move(value)) {}
        FilterToken token;
        DsValue value;
    };
    using Tokens = std::vector<Token>;

    // The parentheses make the condition a unit that can be joined with others by kAnd, kOr and
    // kNot.
    static Tokens Is(const char* attribute, FilterToken relation, const DsValue& value) {
        return {kOpen, {kAttribute, attribute}, relation, {kValue, value}, kClose};
    }

    // The order matters: kEnd has to follow the last token before QXDSPutFilter turns the cursor
    // into the buffer that QXDSSearch takes. A malformed filter shows as the result of
    // QXDSPutFilter, kept in lastResult; Run then gives no objects and does not search.
    std::vector<Found> Run(std::string_view base, std::initializer_list<Tokens> expression) {
        FilterCursor cursor;
        for (const Tokens& tokens : expression) {
            for (const auto& [token, value] : tokens) QXDSAddFilterToken(cursor, token, value);
        }
        Buf_T filter, names;
        QXDSInitBuf(context, DsOperation::kSearchFilter, filter);
        QXDSInitBuf(context, DsOperation::kSearch, names);
        if (!returned.empty()) QXDSPutAttrName(context, names, returned);
        QXDSAddFilterToken(cursor, kEnd);
        if ((lastResult = QXDSPutFilter(context, filter, cursor))) return {};
        const auto search = [&](auto& more, auto& reply) {
            // Called before every request but the first, so that a test can change the tree in the
            // middle of a search.
            if (more != kNoIteration && betweenReplies) betweenReplies();
            return QXDSSearch(context, base, scope, aliases, filter, InfoType::kValues, false,
                              &names, more, reply);
        };
        return Gather(search, replySize);
    }

    Texts Find(std::string_view base, std::initializer_list<Tokens> expression) {
        return NamesOf(Run(base, expression));
    }

    SearchScope scope = SearchScope::kSubtree;
    bool aliases = true;
    std::size_t replySize = 200;
    std::string returned;
    std::function<void()> betweenReplies;
    const Tokens users = Is("Object Class", kEqual, "PERSON");
    const Tokens hasBalance = {kPresent, {kAttribute, "Account Balance"}};
};

TEST_F(Searching, EvaluatesEachKindOfCondition) {
    const std::string ann = "Ann.Sales.Acme", bob = "Bob.Sales.Acme";
    EXPECT_THAT(Find("", {users}), ElementsAre("Admin.Acme", ann, bob));
    EXPECT_THAT(Find("", {users, {kAnd, kNot}, hasBalance}), ElementsAre("Admin.Acme"));
    EXPECT_THAT(Find("", {Is("Surname", kEqual, "l*")}), ElementsAre(ann));
    EXPECT_THAT(Find("", {Is("Surname", kGreaterOrEqual, "lee")}), ElementsAre(ann, bob));
    EXPECT_THAT(Find("", {Is("Account Balance", kLessOrEqual, 7)}), ElementsAre(ann));
    // kAnd binds more tightly than kOr, so Staff is found by its member alone, and Bob by balance
    // and name. Taken from left to right, the conditions would leave only Bob. The member is given
    // by its alias and still matches Ann.
    EXPECT_THAT(Find("", {Is("Member", kEqual, "annie.acme"),
                          {kOr},
                          hasBalance,
                          {kAnd},
                          Is("CN", kEqual, "bob")}),
                ElementsAre("Staff.Acme", bob));
    EXPECT_THAT(Find("Sales.Acme", {Is("Object Class", kEqual, "Top")}),
                ElementsAre("Sales.Acme", ann, bob));
    // Without conditions every object matches: [Root], Acme, Admin, Labs, Sales, Staff, Ann and
    // Bob. Annie is not a ninth, as the alias leads to Ann.
    EXPECT_EQ(Find("", {}).size(), 8U);
    EXPECT_GT(replies, 1);
}

TEST_F(Searching, FindsAnAliasOrItsTargetOnce) {
    ASSERT_EQ(AddAlias("Nan.Acme", "Annie.Acme"), kSuccess);
    scope = SearchScope::kSubordinates;
    // Ann is not directly below Acme but is reached there through both aliases, and is given once,
    // under her own name. Bob has no alias there and is not found.
    EXPECT_THAT(Find("Acme", {users}), ElementsAre("Admin.Acme", "Ann.Sales.Acme"));
    aliases = false;
    EXPECT_THAT(Find("Acme", {Is("Object Class", kEqual, "Alias")}),
                ElementsAre("Annie.Acme", "Nan.Acme"));
}

TEST_F(Searching, FindsATrusteesAssignmentsEvenIfOneObjectFillsSeveralReplies) {
    // Seven more assignments make Staff's ACL too long for one reply of 200 bytes, so the object
    // comes again in later replies, and its values have to be collected by name.
    for (const char* attribute : {"CN", "L", "O", "OU", "Member", "Owner", "Description"}) {
        Grant("Staff.Acme", {attribute, "Admin.Acme", kAttrRead});
    }
    returned = "ACL";
    std::map<std::string, std::vector<DsValue>> found;
    // Here kApproximate compares only the trustee: * stands for any attribute, and the rights of 0
    // need not match.
    for (auto& object : Run("", {Is("ACL", kApproximate, Object_ACL_T{"*", "Admin.Acme", 0})})) {
        std::ranges::move(object.values, std::back_inserter(found[object.name]));
    }
    EXPECT_EQ(lastResult, kSuccess);
    EXPECT_EQ(found.size(), 3U);
    for (const char* name : {"[Root]", "Admin.Acme", "Staff.Acme"}) {
        EXPECT_TRUE(found[name] == Values(name, "ACL")) << name;
    }
}

TEST_F(Searching, DeepInTheTreeCostsNoMorePerObjectThanNearTheRoot) {
    constexpr int kUsers = 40;
    std::string deep = "Labs.Acme";
    for (int i = 0; i < 6; ++i) {
        deep = "Level" + std::to_string(i) + "." + deep;
        ASSERT_EQ(Add(deep, "Organizational Unit"), kSuccess);
    }
    AddUsers("Labs.Acme", kUsers);
    AddUsers(deep, kUsers);
    LogIn("Bob.Sales.Acme");
    scope = SearchScope::kSubordinates;
    returned = "Surname";
    replySize = kDefaultBufferSize;
    const auto statements = [&](std::string_view base) {
        network::Store& store = network::Network::Current().GetStore();
        const std::int64_t before = store.StatementsRun();
        EXPECT_EQ(Run(base, {users}).size(), static_cast<std::size_t>(kUsers));
        return store.StatementsRun() - before;
    };
    // Six more levels must cost less than one statement more per user. A lookup at each level for
    // each user would take 6 * 40 = 240 more, far over the 40 allowed.
    EXPECT_LT(statements(deep), statements("Labs.Acme") + kUsers);
}

TEST_F(Searching, WorksOutTheRightsToEachObjectOnce) {
    constexpr int kUsers = 40;
    AddUsers("Labs.Acme", kUsers);
    scope = SearchScope::kSubordinates;
    replySize = kDefaultBufferSize;
    const auto statements = [&](const Tokens& filter) {
        network::Store& store = network::Network::Current().GetStore();
        const std::int64_t before = store.StatementsRun();
        EXPECT_EQ(Run("Labs.Acme", {filter}).size(), static_cast<std::size_t>(kUsers));
        return store.StatementsRun() - before;
    };
    // Comparing a value reads it, and needs the rights that the found object is returned with.
    const std::int64_t byClass = statements(users);
    // The limit is 60 statements above the search by class. Reading a value for each user may take
    // 40 of them; looking up the rights a second time would take another 40 and break the limit.
    EXPECT_LT(statements(Is("Surname", kEqual, "Bulk")), byClass + kUsers + kUsers / 2);
}

TEST_F(Searching, ReadsNothingOfEachObjectOnItsOwnThatSupervisorRightsReach) {
    constexpr int kUsers = 40;
    for (const char* container : {"Few.Acme", "Many.Acme"}) {
        ASSERT_EQ(Add(container, "Organizational Unit"), kSuccess);
    }
    AddUsers("Few.Acme", kUsers);
    AddUsers("Many.Acme", 2 * kUsers);
    scope = SearchScope::kSubordinates;
    replySize = 60000;
    // Of a search run again, as the names and rights that the first looked up are kept.
    const auto statements = [&](std::string_view base, int found) {
        network::Store& store = network::Network::Current().GetStore();
        Run(base, {Is("Surname", kEqual, "B*")});
        const std::int64_t before = store.StatementsRun();
        EXPECT_EQ(Run(base, {Is("Surname", kEqual, "B*")}).size(), static_cast<std::size_t>(found));
        EXPECT_EQ(replies, 1);
        return store.StatementsRun() - before;
    };
    // Twice the users for the same number of statements means that none is spent on a single user.
    EXPECT_EQ(statements("Many.Acme", 2 * kUsers), statements("Few.Acme", kUsers));

    // A filter that takes Supervisor away has the object's own ACL read, and hides its values.
    const std::int64_t few = statements("Few.Acme", kUsers);
    Grant("User100007.Few.Acme", {kEntryRights, kFilter, kEntryBrowse});
    EXPECT_EQ(statements("Few.Acme", kUsers - 1), few + 1);

    // Without Supervisor rights, each object's ACL is read, once, but not its values.
    for (const char* container : {"Few.Acme", "Many.Acme"}) {
        Grant(container, {kAllAttributes, "Bob.Sales.Acme", kAttrCompare});
    }
    LogIn("Bob.Sales.Acme");
    EXPECT_EQ(statements("Many.Acme", 2 * kUsers), statements("Few.Acme", kUsers) + kUsers);
}

// Each object is compared by its own values and rights, also where they are read along with the
// listing, as the search goes on in later replies and the tree changes between them.
TEST_F(Searching, ComparesEachObjectsOwnValuesAcrossRepliesAndChanges) {
    ASSERT_EQ(Add("Deep.Labs.Acme", "Organizational Unit"), kSuccess);
    Texts expected;
    for (const char* container : {"Labs.Acme", "Deep.Labs.Acme"}) {
        // Of U10 to U29 the even ones start with the surname Even. U14 is ruled out by its filter,
        // and U26 and U28 are changed or removed before the search gets to them, which leaves
        // seven. U27 and U99 become matches meanwhile, so each container gives nine.
        for (int i = 10; i < 30; ++i) {
            const std::string name = "U" + std::to_string(i) + "." + container;
            ASSERT_EQ(Add(name, "User", {{"Surname", {i % 2 ? "Odd" : "Even"}}}), kSuccess);
            if (i % 2 == 0 && i != 14 && i < 26) expected.push_back(name);
        }
        expected.push_back(std::string("U27.") + container);
        expected.push_back(std::string("U99.") + container);
    }
    // Takes Supervisor away, and with it the right to compare.
    Grant("U14.Labs.Acme", {kEntryRights, kFilter, kEntryBrowse});
    Grant("U14.Deep.Labs.Acme", {kEntryRights, kFilter, kEntryBrowse});
    // Its name comes next to that of U20, which matches, but its target U21 has the surname Odd,
    // so the neighbour's values must not be taken for those of the alias.
    ASSERT_EQ(AddAlias("U20Alias.Labs.Acme", "U21.Deep.Labs.Acme"), kSuccess);

    bool changed = false;
    betweenReplies = [&] {
        // The changes are made once, before the second request; as changed stays true, the second
        // search below leaves the tree alone.
        if (std::exchange(changed, true)) return;
        for (const char* container : {".Labs.Acme", ".Deep.Labs.Acme"}) {
            const std::string in(container);
            ASSERT_EQ(QXDSRemoveObject(context, "U28" + in), kSuccess);
            ASSERT_EQ(Modify("U26" + in, {{ChangeType::kRemoveValue, "Surname", {"Even"}},
                                          {ChangeType::kAddValue, "Surname", {"Odd"}}}),
                      kSuccess);
            ASSERT_EQ(Modify("U27" + in, {{ChangeType::kRemoveValue, "Surname", {"Odd"}},
                                          {ChangeType::kAddValue, "Surname", {"Even"}}}),
                      kSuccess);
            ASSERT_EQ(Add("U99" + in, "User", {{"Surname", {"Even"}}}), kSuccess);
        }
    };
    replySize = 300;
    Texts found = Find("Labs.Acme", {Is("Surname", kEqual, "Even")});
    EXPECT_EQ(lastResult, kSuccess);
    EXPECT_GT(replies, 3);
    std::ranges::sort(found);
    std::ranges::sort(expected);
    EXPECT_EQ(found, expected);

    // Two conditions on one attribute read its values along with the listing side by side.
    found =
        Find("Labs.Acme", {Is("Surname", kEqual, "e*"), {kAnd}, Is("Surname", kLessOrEqual, "f")});
    std::ranges::sort(found);
    EXPECT_EQ(found, expected);
}

TEST_F(Searching, RefusesWhatItCannotEvaluate) {
    // An unknown class or attribute and a malformed value are errors, not empty results. Of the
    // invalid filters, one never closes its parenthesis, one has a comparison without a value, and
    // one is kNot 5000 times over.
    const std::pair<Tokens, int> cases[] = {
        {Is("Object Class", kEqual, "Unicorn"), kErrNoSuchClass},
        {Is("Shoe Size", kEqual, 9), kErrNoSuchAttribute},
        {Is("Member", kEqual, "a..b"), kErrSyntaxViolation},
        {Is("Account Balance", kEqual, "many"), kErrSyntaxViolation},
        {{kOpen, kPresent, {kAttribute, "CN"}}, kErrInvalidFilter},
        {{{kAttribute, "CN"}, kEqual}, kErrInvalidFilter},
        {Tokens(5000, kNot), kErrInvalidFilter},
    };
    for (const auto& [tokens, code] : cases) {
        Find("", {tokens});
        EXPECT_EQ(lastResult, code);
    }
    Find("Nowhere", {users});
    EXPECT_EQ(lastResult, kErrNoSuchEntry);
}

TEST_F(Searching, TellsNothingAboutWhatTheUserMayNotSee) {
    Grant("Staff.Acme", {kEntryRights, kFilter, 0});
    LogIn("Ann.Sales.Acme");
    // Bob has a balance too, but Ann may not read it. That he is found by name and not by balance
    // shows that a hidden value counts as no match.
    EXPECT_THAT(Find("", {hasBalance}), ElementsAre("Ann.Sales.Acme"));
    EXPECT_THAT(Find("", {Is("CN", kEqual, "Bob")}), ElementsAre("Bob.Sales.Acme"));
    EXPECT_THAT(Find("", {}), Not(Contains("Staff.Acme")));
}

// The tests share one request and one reply, so each question overwrites the one before, and
// iteration is carried from call to call.
class Schema : public TreeFixture {
protected:
    // Takes the next list from the reply, which is read from front to back, so the calls have to
    // follow the order in which the lists stand there.
    Texts TakeList() {
        std::uint32_t count = 0;
        EXPECT_EQ(QXDSGetClassItemCount(context, reply, count), kSuccess);
        Texts names(count);
        for (std::string& name : names) QXDSGetClassItem(context, reply, name);
        return names;
    }

    Buf_T& Asking(DsOperation operation, std::string_view name) {
        QXDSInitBuf(context, operation, request);
        QXDSPutClassItem(context, request, name);
        return request;
    }

    DsResult ReadClass(std::string_view name) {
        return QXDSReadClassDef(context, SchemaInfo::kExpandedDefinitions, false,
                                &Asking(DsOperation::kReadClassDef, name), iteration, reply);
    }

    Buf_T request, reply;
    IterationHandle iteration = kNoIteration;
    std::string name;
};

TEST_F(Schema, AClassComesWithWhatItInherits) {
    ASSERT_EQ(ReadClass("USER"), kSuccess);
    DsClassInfo info;
    // The definition has to be read before the five lists that follow it: the classes above,
    // nearest first, the classes that can contain it, and the naming, mandatory and optional
    // attributes.
    QXDSGetClassDef(context, reply, name, info);
    EXPECT_EQ(name, "User");
    EXPECT_EQ(info.flags, kClassEffective);
    EXPECT_THAT(TakeList(), ElementsAre("Organizational Person", "Person", "Top"));
    EXPECT_THAT(TakeList(), Contains("Organizational Unit"));
    EXPECT_THAT(TakeList(), Contains("CN"));
    EXPECT_THAT(TakeList(), UnorderedElementsAre("CN", "Surname", "Object Class"));
    EXPECT_THAT(TakeList(), IsSupersetOf({"ACL", "Title", "Login Script"}));

    AsSystem([](auto& tree) { tree.OmitClass("Messaging Server"); });
    EXPECT_EQ(ReadClass("Messaging Server"), kErrNoSuchClass);
}

TEST_F(Schema, GivesContainableClassesAttributesAndSyntaxes) {
    QXDSListContainableClasses(context, kRootName, iteration, reply);
    EXPECT_THAT(TakeList(), ElementsAre("Alias", "Country", "Organization"));
    QXDSListContainableClasses(context, "Sales.Acme", iteration, reply);
    EXPECT_THAT(TakeList(), testing::AllOf(Contains("User"), Not(Contains("Person"))));

    std::map<std::string, DsAttrInfo> attributes;
    // A reply may hold only part of the attributes. The inner loop ends when QXDSGetAttrDef finds
    // no more in this reply, the outer when iteration is back at kNoIteration, from which the next
    // question starts.
    do {
        ASSERT_EQ(QXDSReadAttrDef(context, SchemaInfo::kNames, true, nullptr, iteration, reply), 0);
        for (DsAttrInfo info; QXDSGetAttrDef(context, reply, name, info) == kSuccess;) {
            attributes[name] = info;
        }
    } while (iteration != kNoIteration);
    EXPECT_EQ(attributes.size(), network::AllAttributes().size());
    EXPECT_TRUE(attributes["Private Key"].flags & kAttrServerOnly);

    QXDSReadSyntaxes(context, SchemaInfo::kDefinitions, false,
                     &Asking(DsOperation::kReadSyntaxes, "Integer"), iteration, reply);
    DsSyntaxInfo syntax;
    QXDSGetSyntaxDef(context, reply, name, syntax);
    EXPECT_EQ(syntax.id, Syntax::kInteger);
    EXPECT_TRUE(syntax.flags & kSyntaxOrdering);
}

}  // namespace
