/*
 * Checks the directory helpers against a test network: splitting names on its own, then reading
 * attributes and finding the server that hosts an object. Each fixture test builds its own
 * TestNetwork and DsContext. Within a test the order of calls counts, since a later lookup expects
 * to find the connection that an earlier one made.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include "dircore/contexts.h"
#include "dirhelpers/attributes.h"
#include "dirhelpers/connections.h"
#include "dirhelpers/full_name.h"
#include "dirhelpers/tree.h"
#include "tests/support/network/test_network.h"

namespace {

using State = DSConnResult::State;

TEST(FullNames, SplitAtTheFirstBareDot) {
    // Columns are the name, its parent, the bare value and the leaf with its type. A dot after a
    // backslash does not split, so the fourth name is cut before "Acme". In the fifth the two
    // backslashes pair up, which leaves the next dot bare and "b.Acme" as the parent. A leading or
    // trailing dot adds no empty part.
    const std::array<const char*, 4> cases[] = {
        {"CN=SRV1.OU=Lab.O=Org", "OU=Lab.O=Org", "SRV1", "CN=SRV1"},
        {".CN=SRV1", "[Root]", "SRV1", "CN=SRV1"},
        {"Acme.", "[Root]", "Acme", "Acme"},
        {R"(a\.b\=c.Acme)", "Acme", R"(a\.b\=c)", R"(a\.b\=c)"},
        {R"(a\\.b.Acme)", "b.Acme", R"(a\\)", R"(a\\)"},
    };
    for (const auto& [name, parent, value, leaf] : cases) {
        const DSNameParts parts = DSRemoveNameFromFullName(name);
        EXPECT_EQ(parts.parent, parent);
        EXPECT_EQ(parts.value, value);
        EXPECT_EQ(parts.leaf, leaf);
    }
}

struct DirectoryHelpers : testing::Test {
    // Members are built in declaration order before this body runs, so the context is complete
    // here and is destroyed before the network.
    DirectoryHelpers() { UseFullNames(context); }
    TestNetwork network;
    DsContext context;
};

TEST_F(DirectoryHelpers, EveryRequestedAttributeGetsANodeWithAllOfItsValues) {
    std::vector<DsValue> descriptions;
    // The leading number makes each value distinct, so a lost, repeated or reordered one fails the
    // comparison below. Together they hold 90,190 characters.
    for (int i = 0; i < 100; ++i) descriptions.push_back(std::to_string(i) + std::string(900, 'x'));
    network.Add("Crew.Acme", "Group", {{"Description", descriptions}});

    DSAttrNameList list;
    EXPECT_EQ(DSReadObjectAttributes(context, "Crew.Acme", list, {"L", "description"}), kSuccess);
    ASSERT_EQ(list.size(), 2u);
    // The group has no "L", yet its node is there, empty and in the place it was requested.
    EXPECT_FALSE(list[0].First());
    EXPECT_TRUE(list[1].values == descriptions);

    // The list still holds two nodes here; the count of one below shows that a read does not add
    // to them.
    EXPECT_EQ(DSReadObjectAttributes(context, "Crew.Acme", list, {"L"}), kSuccess);
    EXPECT_EQ(DSReadObjectAttributes(context, "Nobody.Acme", list, {"L"}), kErrNoSuchEntry);
    EXPECT_EQ(list.size(), 1u);
}

TEST_F(DirectoryHelpers, NamesThatDifferOnlyInCaseShareANodeThatTheReadGivesItsSyntax) {
    DSAttrNameList list;
    EXPECT_EQ(DSReadObjectAttributes(context, "Ann.Sales.Acme", list, {"Title", "TITLE", "OU"}),
              kSuccess);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].syntax, Syntax::kCaseIgnoreString);
    EXPECT_EQ(*list[0].First(), "Sales Manager");

    // Without a request every attribute is read, after the nodes that are there.
    EXPECT_EQ(DSLoadAttrValues(context, "Ann.Sales.Acme", nullptr, list), kSuccess);
    // "Surname" was not among the names requested above, so only the read without a request can
    // have brought it.
    const auto surname = std::ranges::find(list, "Surname", &DSAttrNameNode::name);
    ASSERT_NE(surname, list.end());
    EXPECT_EQ(*surname->First(), "Archer");
    EXPECT_EQ(DSLoadAttrValues(context, "Nobody.Acme", nullptr, list), kErrNoSuchEntry);
}

TEST_F(DirectoryHelpers, AnObjectsHostIsReachedByNameOrByItsAddress) {
    const DSConnResult lab = DSGetObjConnID(context, "LAB_SYS.Engineering.Acme");
    EXPECT_EQ(lab.error, kSuccess);
    EXPECT_EQ(lab.serverName, "LAB");
    EXPECT_EQ(lab.state, State::kAuthenticated);
    // The lookup through the volume object already authenticated to this server, so the lookup by
    // name, in another case, reports the earlier connection.
    EXPECT_EQ(DSGetServerConnID("lab", context).state, State::kWasAuthenticated);
    EXPECT_EQ(DSIsBinderyEmulatorLoaded(lab.connection), false);
    EXPECT_EQ(DSIsBinderyEmulatorLoaded(network.Connect("MAIN")), true);

    const std::string branch = "BRANCH.Berlin.Europe.Acme";
    const DsValue address = network.RawValues(branch, "Network Address").front();
    // The real address comes second, so reaching the server through its object takes more than
    // trying the first value.
    network.Set(branch, "Network Address", {Net_Address_T{1, "\1\2\3\4"}, address});
    EXPECT_EQ(DSGetServerConnID("BRANCH", context).error, kErrNoRouteToServer);
    EXPECT_EQ(DSGetServerConnID("BRANCH", context, branch).state, State::kAuthenticated);

    const DSConnResult down = DSGetObjConnID(context, "SPARE_SYS.Services.Acme");
    EXPECT_EQ(down.failedStage, DSConnResult::Stage::kAttaching);
    EXPECT_EQ(down.connection, kNoConnection);
    EXPECT_EQ(DSGetObjConnID(context, "Admin.Acme").error, kErrNoSuchAttribute);
}

TEST_F(DirectoryHelpers, ServersOutsideTheTreeAreAttachedButNotAuthenticated) {
    for (const char* server : {"LEDGER", "PARTNER"}) {
        const DSConnResult result = DSGetServerConnID(server, context);
        // The error does not mean that there is no connection: one is returned, and the second
        // call finds it.
        EXPECT_EQ(result.error, kErrNotAuthenticated);
        EXPECT_NE(result.connection, kNoConnection);
        EXPECT_EQ(DSGetServerConnID(server, context).state, State::kFound);
    }
    EXPECT_EQ(DSGetServerTree("PARTNER"), "GLOBEX_TREE");
    EXPECT_EQ(DSGetServerTree("LEDGER"), std::nullopt);
    EXPECT_EQ(DSGetCurrentTreeName().value().serverName, "MAIN");
}

}  // namespace
