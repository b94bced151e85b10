/*
 * Covers the models of volumes and servers: how a volume's object leads to the file system of its
 * host, how a server is questioned before its object is made, and what deleting or saving one
 * involves. Most cases run their work with Try, answer the message boxes in the order they come,
 * and then read the network. Several leave a failure in place to prove that a step makes no such
 * request, or to show how far a save got before it stopped.
 */
#include "framework/snapins/snapin.h"
#include "fsmodel/volume_model.h"
#include "schema/models/server.h"
#include "schema/models/user.h"
#include "schema/models/volume.h"
#include "tests/schema/schema_test.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

constexpr char kLedger[] = "LEDGER.Legacy.Acme";
constexpr char kAnn[] = "Ann.Sales.Acme";

using Volumes = SchemaTest;

TEST_F(Volumes, AVolumesObjectLeadsToTheVolumeOfItsHost) {
    // The browser expands the object into the volume's entries, and asks for nothing else.
    const auto data = NModelDSDetails::GetModel<NModelDSVolume>("MAIN_DATA.Acme");
    std::size_t count = 0;
    data->GetSubordsCount(count);
    EXPECT_EQ(count, network.files.List("MAIN/DATA:").size());

    NModelFSVolume* const volume = data->GetFSModel();
    ASSERT_TRUE(volume);
    EXPECT_EQ(volume->Path(), "MAIN/DATA:");

    // From here each directory read fails, so getting the same pointer again shows that the model
    // keeps the volume it found.
    network.Fail("QXDSRead", kErrSystemFailure);
    EXPECT_EQ(data->GetFSModel(), volume);
    // What the other libraries ask of it.
    EXPECT_EQ(NSnapin::CallSnapinFunc(kServerObjectName, NModelQueryInit(*data)), "MAIN.Acme");
    EXPECT_EQ(NSnapin::CallSnapinFunc(kVolumeObjectName, NModelQueryInit(*volume)),
              "MAIN_DATA.Acme");
    // The query for a volume's object wants the file system's volume; given the directory object
    // it answers with an empty name.
    EXPECT_EQ(NModelDSVolume::VolumeObjectName(NModelQueryInit(*data)), "");
}

TEST_F(Volumes, AnObjectFindsWhatItIsATrusteeOfOnAVolume) {
    const auto bob = NModelDSDetails::GetModel<ModelDSUSER>("Bob.Sales.Acme");
    std::vector<Use<NModelFSEntry>> entries;
    EXPECT_EQ(bob->GetTrusteePaths("MAIN_DATA.Acme", entries), kSuccess);
    std::vector<std::string> paths;
    for (const Use<NModelFSEntry>& entry : entries) paths.push_back(entry->ObjectName());
    EXPECT_THAT(paths, ElementsAre("MAIN/DATA:\\USERS\\BOB"));

    network.Fail("QXDSMapNameToID", kErrNoSuchEntry);
    // A trustee is looked up by its ID on the server, so a name without one ends the search with a
    // message.
    Try([&] { return bob->GetTrusteePaths("MAIN_DATA.Acme", entries) == kSuccess; });
    Dismiss("could not be mapped to an ID", "128:-601");
    EXPECT_TRUE(Failed());
    network.StopFailing();

    // A volume whose host cannot be read is no volume to look at.
    network.Fail("QXDSRead", kErrNoSuchAttribute);
    EXPECT_EQ(bob->GetTrusteePaths("MAIN_SYS.Acme", entries), kErrFailed);
}

TEST_F(Volumes, WithoutAResourceNameTheVolumeIsSys) {
    Try([] {
        return NModelDSVolume::AddObject("Engineering.Acme", "Lab Root", "LAB.Engineering.Acme");
    });
    EXPECT_TRUE(Succeeded());
    EXPECT_EQ(network.Value("Lab Root.Engineering.Acme", "Host Server"), "LAB.Engineering.Acme");
    const auto root = NModelDSDetails::GetModel<NModelDSVolume>("Lab Root.Engineering.Acme");
    ASSERT_TRUE(root->GetFSModel());
    EXPECT_EQ(root->GetFSModel()->Path(), "LAB/SYS:");
    EXPECT_TRUE(root->Container());
}

TEST(ServerNames, AreCompletedAgainstTheContextOneDotAContainer) {
    // Each row holds the typed name, the context and the result. Without a dot the whole context
    // is appended; each trailing dot first drops one container from its left, so "FS1." loses OU1
    // and "FS1.." loses O1 as well.
    const std::array<const char*, 3> cases[] = {
        {"FS1", "OU1.O1", "FS1.OU1.O1"},
        {"FS1.", "OU1.O1", "FS1.O1"},
        {"FS1..", "OU1.O1", "FS1"},
    };
    for (const auto& [name, context, full] : cases)
        EXPECT_EQ(MakeDSServerName(name, context), full);
}

using Servers = SchemaTest;

TEST_F(Servers, AServerIsAskedBeforeItsObjectIsMade) {
    // The servers must be connected first, because AddObject takes the version and the address
    // from the server itself.
    for (const char* server : {"DEPOT", "RECORDS", "PARTNER"}) network.Connect(server);
    // A server outside every tree needs no tree to be compared with.
    network.Fail("QXGetPreferredDSServer", kErrNoServerFound);
    Try([] { return ModelDSJWR_SERVER::AddObject("Legacy.Acme", "depot"); });
    EXPECT_TRUE(Succeeded());
    network.StopFailing();
    // The object keeps the name as it was typed, "depot", though the server answers to DEPOT.
    const std::string depot = "depot.Legacy.Acme";
    EXPECT_EQ(network.Value(depot, "Version"), network.GetServer("DEPOT").Description());
    EXPECT_TRUE(network.RawValues(depot, "Network Address") ==
                std::vector<DsValue>{network.GetServer("DEPOT").Address()});

    for (const auto& [server, message] :
         {std::pair{"LAB", "already exists in the Directory tree"}, {"RECORDS", "3.10 servers"}}) {
        Try([server = server] { return ModelDSJWR_SERVER::AddObject("Legacy.Acme", server); });
        ui.Answer(message);
        EXPECT_TRUE(Failed());
    }
    // PARTNER does have a tree to compare, so unlike DEPOT it cannot be added without a preferred
    // server. Once one can be reached, the same call succeeds.
    network.Fail("QXGetPreferredDSServer", kErrNoServerFound);
    Try([] { return ModelDSJWR_SERVER::AddObject("Legacy.Acme", "PARTNER"); });
    Dismiss("A preferred server connection cannot be established.", "410:-332");
    network.StopFailing();
    Try([] { return ModelDSJWR_SERVER::AddObject("Legacy.Acme", "PARTNER"); });
    EXPECT_TRUE(Succeeded());
    EXPECT_EQ(network.ClassOf("PARTNER.Legacy.Acme"), "JWR Server");
}

TEST_F(Servers, TheVersionTakesTheRevisionWhileThereIsRoom) {
    // The text holds at most 63 characters. With 62 letters the separating space just fits and
    // nothing of "4.10" does; with 63 not even the space is added.
    const std::string long62(62, 'c');
    const std::string long63(63, 'c');
    EXPECT_EQ(ModelDSJWR_SERVER::VersionText("Tessark", "4.10", "1/1/97"), "Tessark 4.10");
    // A third argument that begins with a blank drops the space between the other two; its own
    // text appears in neither result.
    EXPECT_EQ(ModelDSJWR_SERVER::VersionText("Tessark", "4.10", " 1/1/97"), "Tessark4.10");
    EXPECT_EQ(ModelDSJWR_SERVER::VersionText(long62, "4.10", ""), long62 + " ");
    EXPECT_EQ(ModelDSJWR_SERVER::VersionText(long63, "4.10", ""), long63);
}

TEST_F(Servers, AreDeletedWithCareByTheirState) {
    const auto ask = [this](const char* server) {
        const auto model = NModelDSDetails::GetModel<ModelDSJWR_SERVER>(server);
        // The model is captured by value because the work can still be waiting at a message box
        // after ask has returned.
        Try([model] { return model->CanDelete(); });
    };
    ask("MAIN.Acme");
    ui.Answer("Use the Partition Manager.");
    EXPECT_TRUE(Failed());

    ask(kLedger);
    ui.Answer("The selected server is active.", "No");
    EXPECT_TRUE(Failed());
    network.Set(kLedger, "Status", {});
    ask(kLedger);
    ui.Answer("The status of the server is unknown.", "Yes");
    EXPECT_TRUE(Succeeded());
    // With this status the server goes without a question, whereas an active or unknown one needs
    // a Yes.
    network.Set(kLedger, "Status", {1});
    ask(kLedger);
    EXPECT_TRUE(Succeeded());
}

TEST_F(Servers, OperatorsAndUsersGetTheirEntryRightsAndKeepTheirOthers) {
    // Reads the stored ACL afresh at each call and gives Ann's rights to the entry as a whole, or
    // 0 if she has no such value. Her rights to single attributes are passed over.
    const auto entryRights = [this] {
        for (const DsValue& value : network.RawValues(kLedger, "ACL")) {
            const auto& acl = std::get<Object_ACL_T>(value);
            if (acl.trustee == kAnn && acl.attribute == kEntryRightsName) return acl.rights;
        }
        return 0u;
    };
    // This value has nothing to do with the two lists and must still be there at the end.
    network.Grant(kLedger, kAnn, kAttrRead | kAttrWrite, "Description");
    const auto ledger = Open<ModelDSJWR_SERVER>(kLedger);
    ledger->List("User").Add(kAnn);
    ledger->List("Operator").Add(kAnn);
    Save(ledger);
    EXPECT_TRUE(Succeeded());
    EXPECT_EQ(entryRights(), kEntrySupervisor | kEntryBrowse);

    // As both user and operator Ann had supervisor and browse; without the operator's part the
    // browse right of a user remains, so the rights are worked out from both lists.
    ledger->List("Operator").DeleteAttr(kAnn);
    Save(ledger);
    EXPECT_EQ(entryRights(), kEntryBrowse);
    ledger->List("User").DeleteAttr(kAnn);
    Save(ledger);
    EXPECT_EQ(entryRights(), 0u);
    EXPECT_THAT(network.RawValues(kLedger, "ACL"),
                Contains(DsValue(Object_ACL_T{"Description", kAnn, kAttrRead | kAttrWrite})));

    ledger->List("Operator").Add(kAnn);
    // The first request, which stores the Operator list, passes and the later one for the rights
    // is refused. Ann is then listed as an operator without having the rights.
    network.Fail("QXDSModifyObject", kErrNoAccess, {.after = 1});
    Save(ledger);
    ui.Answer("unable to modify the object:\nLEDGER.Legacy.Acme");
    EXPECT_THAT(network.Values(kLedger, "Operator"), Contains(kAnn));
    EXPECT_EQ(entryRights(), 0u);
}

TEST_F(Servers, AnAliasWorksOnTheAccountingOfTheServerItStandsFor) {
    network.Add("Books.Acme", "Alias", {{"Aliased Object Name", {kLedger}}});
    EXPECT_EQ(NModelDSDetails::GetModel<ModelDSJWR_SERVER>(kLedger)->AccountingServer(), "LEDGER");
    const auto alias = NModelDSDetails::GetModel<ModelDSJWR_SERVER>("Books.Acme");
    EXPECT_TRUE(alias->IsAlias());
    EXPECT_EQ(alias->AccountingServer(), "LEDGER");
    // Deleting the alias raises none of the questions that the active server itself would.
    EXPECT_TRUE(alias->CanDelete());
}

TEST_F(Servers, ChargeRatesThatWereReadAreSavedWithTheServer) {
    constexpr char kMain[] = "MAIN.Acme";
    constexpr int kMonday = 1;
    const auto main = Open<ModelDSJWR_SERVER>(kMain);
    NModAccounting& accounting = main->Accounting();
    Try([&] { return accounting.InstallAccounting(); });
    ASSERT_TRUE(Succeeded());
    NMChargeRate& connect = *accounting.ChargeRate("CONNECT_TIME");
    // InputNewChargeRate returns the entry that stands for the rate 1/3, and that entry is what
    // goes into the slot for the day.
    connect.SetChargeEntry(kMonday, 0, connect.InputNewChargeRate(1, 3));
    main->List("Description").Add("Counts connect time");

    // The charge rates are written before the object is modified, so their failure also holds back
    // the description. Both edits stay in the model, and the second Save stores them.
    network.Fail("QXWritePropertyValue", kErrNoPropertyWriteRights, {.times = 1});
    Save(main);
    Dismiss("attempt to write a property value", "500:35320");
    EXPECT_TRUE(Failed());
    EXPECT_THAT(network.Values(kMain, "Description"), Not(Contains("Counts connect time")));

    Save(main);
    EXPECT_TRUE(Succeeded());
    EXPECT_THAT(network.Values(kMain, "Description"), Contains("Counts connect time"));
    // A new object reads the rate back from the server, so the comparison does not just see the
    // edited copy.
    const NMChargeRate stored(accounting.ConnID(), "MAIN", "CONNECT_TIME", true);
    EXPECT_EQ(stored.GetChargeRate(stored.GetChargeEntry(kMonday, 0)), (NMChargeRate::Rate{1, 3}));
}

}  // namespace
