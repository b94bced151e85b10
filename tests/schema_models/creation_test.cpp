/*
 * Makes directory objects through the models' AddObject functions and neighbouring calls, then
 * reads the network to see which class, attributes and links came out. Try runs a piece of work, a
 * message box that it raises is answered through ui.Answer or Dismiss, and Succeeded or Failed
 * tells how it ended. Failures set with network.Fail must be in place before the work that is to
 * meet them.
 */
#include "client/qxnet/objects.h"
#include "framework/snapins/snapin.h"
#include "schema/lists/typed_lists.h"
#include "schema/models/afp_server.h"
#include "schema/models/alias.h"
#include "schema/models/containers.h"
#include "schema/models/directory_map.h"
#include "schema/models/distribution_list.h"
#include "tests/schema/schema_test.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

/// Remembers the new subordinates that a model announces.
struct Listener : NUpdate {
    // Keeps modification messages alone and copies the name, so that what was heard outlives the
    // event.
    void Update(const NUpdateEvent& event) override {
        if (event.message == NUPDATE_MODIFIED) heard.push_back(std::string(event.name));
    }
    std::vector<std::string> heard;
};

using Creation = SchemaTest;

TEST_F(Creation, ContainersAreNamedAfterTheirPlaceInTheTree) {
    // What follows the first dot of the typed name gives way to the parent: "Legal.Elsewhere"
    // below "Acme" becomes "Legal.Acme".
    Try([] { return ModelDSORGANIZATIONAL_UNIT::AddObject("Acme", "Legal.Elsewhere"); });
    EXPECT_EQ(network.ClassOf("Legal.Acme"), "Organizational Unit");
    // An empty parent and "[root]" both mean the top of the tree, so the full name is the bare
    // name.
    for (const auto& [top, name] : {std::pair{"", "Globex"}, {"[root]", "Initech"}}) {
        Try([top = top, name = name] { return ModelDSORGANIZATION::AddObject(top, name); });
        EXPECT_TRUE(Succeeded());
        EXPECT_EQ(network.ClassOf(name), "Organization");
    }
    // A country goes to the top as well, even with "Acme" given as its parent.
    Try([] { return ModelDSCOUNTRY::AddObject("Acme", "DE"); });
    EXPECT_EQ(network.ClassOf("DE"), "Country");
}

TEST_F(Creation, AContainersTemplateIsMadeOnceAndAnnounced) {
    Listener listener;
    const auto sales =
        NModelDSDetails::GetModel<ModelDSORGANIZATIONAL_UNIT>("Sales.Acme", &listener);
    Try([&] { return sales->ModifyUserTemplate(); });
    EXPECT_TRUE(Succeeded());
    EXPECT_EQ(network.Value("USER_TEMPLATE.Sales.Acme", "Surname"), "template");
    EXPECT_NE(network.TryLogIn("USER_TEMPLATE.Sales.Acme"), kSuccess);
    // ElementsAre wants exactly one announcement, so a repeated one fails here too.
    EXPECT_THAT(listener.heard, ElementsAre("USER_TEMPLATE.Sales.Acme"));

    // A template below another takes its values if the user wants.
    network.Add("West.Sales.Acme", "Organizational Unit");
    // The title must be on the upper template before the lower one is made, since the values are
    // taken over at its creation.
    network.Set("USER_TEMPLATE.Sales.Acme", "Title", {"Seller"});
    const auto west = NModelDSDetails::GetModel<ModelDSORGANIZATIONAL_UNIT>("West.Sales.Acme");
    Try([&] { return west->ModifyUserTemplate(); });
    ui.Answer("Sales.Acme", "Yes");
    EXPECT_EQ(network.Value("USER_TEMPLATE.West.Sales.Acme", "Title"), "Seller");
}

TEST_F(Creation, AnAliasStandsInTheOldPlaceOfAMovedObject) {
    // The move comes first because it frees the name "Carla.Sales.Acme" for the alias.
    ASSERT_EQ(QXDSMoveObject(NModelDS::context, "Carla.Sales.Acme", "Finance.Acme", "Carla"),
              kSuccess);
    Use<NModel> alias;
    Try([&] {
        alias = NSnapin::CallSnapinFunc(kCreateAlias,
                                        NAliasInit("Sales.Acme", "Carla", "Carla.Finance.Acme"));
        // A null handle counts as failure, which keeps the later uses of alias behind a checked
        // result.
        return static_cast<bool>(alias);
    });
    EXPECT_TRUE(Succeeded());
    EXPECT_TRUE(alias->IsAlias());
    EXPECT_EQ(network.ClassOf("Carla.Sales.Acme"), "Alias");
    EXPECT_EQ(network.Value("Carla.Sales.Acme", "Aliased Object Name"), "Carla.Finance.Acme");

    std::string className;
    // For an alias the answer is the class of the object it points to, "User" here; a name that is
    // not found gives a message and falls back to "Alias".
    EXPECT_TRUE(ModelDSALIAS::GetClassName("Carla.Sales.Acme", className));
    EXPECT_EQ(className, "User");
    Try([&] { return ModelDSALIAS::GetClassName("Nobody.Acme", className); });
    Dismiss("may fail", "1205:-601");
    EXPECT_EQ(className, "Alias");
}

TEST_F(Creation, ADirectoryMapIsHostedByTheVolumesObject) {
    const Path_T shared{0, "MAIN_DATA.Acme", "SHARED"};
    Try([&] { return ModelDSDIRECTORY_MAP::AddObject("Acme", "Shared Files", shared); });
    EXPECT_TRUE(Succeeded());
    EXPECT_EQ(network.Value("Shared Files.Acme", "Host Server"), "MAIN_DATA.Acme");
    EXPECT_TRUE(network.RawValues("Shared Files.Acme", "Path") == std::vector<DsValue>{shared});

    // The same error is reported in two ways: with a path in the list the message names its
    // volume, with an emptied list only the general text appears.
    const auto map = Open<ModelDSDIRECTORY_MAP>("Shared Files.Acme");
    map->List<PathList>("Path").Set({0, "Nowhere.Acme", "X"});
    network.Fail("QXDSModifyObject", kErrSyntaxViolation, {.times = 1});
    Save(map);
    ui.Answer("invalid:\nNowhere.Acme");
    map->List("Path").DeleteAll();
    network.Fail("QXDSModifyObject", kErrSyntaxViolation, {.times = 1});
    Save(map);
    Dismiss("could not be modified", "114:-613");
}

TEST_F(Creation, AListWithAMailboxJoinsItsMessagingServer) {
    Try([] { return ModelDSList::AddObject("Acme", "Board", "MAIN_MSG.Acme"); });
    EXPECT_TRUE(Succeeded());
    EXPECT_EQ(network.Value("Board.Acme", "Mailbox Location"), "MAIN_MSG.Acme");
    EXPECT_EQ(network.Value("Board.Acme", "Mailbox ID"), "BOARD");
    EXPECT_THAT(network.Values("MAIN_MSG.Acme", "User"), Contains("Board.Acme"));

    Try([] { return ModelDSList::AddObject("Acme", "Quiet"); });
    EXPECT_THAT(network.Values("Quiet.Acme", "Mailbox ID"), IsEmpty());

    // The failed request is reported, yet the creation counts as done and the list has its ID, the
    // name in capitals.
    network.Fail("QXDSModifyObject", kErrSystemFailure, {.times = 1});
    Try([] { return ModelDSList::AddObject("Acme", "Late", "MAIN_MSG.Acme"); });
    Dismiss("could not be modified", "116:-632");
    EXPECT_TRUE(Succeeded());
    EXPECT_EQ(network.Value("Late.Acme", "Mailbox ID"), "LATE");
}

TEST_F(Creation, AnAfpServerIsMadeOfItsClassAlone) {
    Try([] { return ModelDSAFP_SERVER::AddObject("Services.Acme", "Gallery"); });
    EXPECT_TRUE(Succeeded());
    EXPECT_EQ(network.ClassOf("Gallery.Services.Acme"), "AFP Server");
    EXPECT_THAT(network.Values("Gallery.Services.Acme", "Version"), IsEmpty());
    EXPECT_TRUE(NModelDSDetails::GetModel<ModelDSAFP_SERVER>("Gallery.Services.Acme")->CanDelete());
}

}  // namespace
