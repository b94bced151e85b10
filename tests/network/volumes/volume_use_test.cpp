#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "network/network.h"
#include "network/servers/servers.h"
#include "network/volumes/entries.h"
#include "network/volumes/provisioning.h"
#include "network/volumes/salvage.h"
#include "network/volumes/space.h"
#include "tests/support/network/test_network.h"

namespace {

using namespace network;

/// Rows of five numbers, a line each.
std::string Rows(Query row) {
    std::string rows;
    while (row.Next()) {
        for (int column = 0; column < 5; ++column) {
            rows += std::to_string(row.Integer(column)) + (column < 4 ? " " : "\n");
        }
    }
    return rows;
}

/// Each volume's entries of each kind and owner and the units they take, as text: counted afresh
/// from the entries, or as the volumes' use keeps them.
std::string Counted(Store& store) {
    return Rows(
        store.Select("SELECT volume, kind, owner, count(*), sum(units) FROM files"
                     " GROUP BY volume, kind, owner ORDER BY volume, kind, owner"));
}

std::string Kept(Store& store) {
    return Rows(
        store.Select("SELECT volume, kind, owner, entries, units FROM volume_usage"
                     " WHERE entries != 0 OR units != 0 ORDER BY volume, kind, owner"));
}

/// A file made, grown, shrunk, given to another owner and erased, a directory made and given
/// away, a file salvaged and moved into that directory, one purged, and one that its owner's limit
/// refuses as it grows, which takes back its making: every way that an entry's units, kind or owner
/// change.
void ChangeEntries(const TestNetwork& sample) {
    const ObjectId eve = sample.IdOf("Eve.Engineering.Acme");
    sample.Do([&](Network& network) {
        const Server server = Servers(network).Get("MAIN");
        const VolumeSession session = SystemSession(network, server, "DATA");
        PutFile(session, "USE\\GROWN.TXT", std::string(10'000, 'g'));
        PutFile(session, "USE\\GROWN.TXT", std::string(40'000, 'g'));
        const Node shrunk = PutFile(session, "USE\\GROWN.TXT", "small");
        const Node given = PutFile(session, "USE\\GIVEN.TXT", std::string(20'000, 'e'));
        ModifyEntry(session, given, kChangeOwner, {.ownerID = eve});
        EraseFile(session, GetNode(session, shrunk.Id()));
        ModifyEntry(session, MakeDirectories(session, "USE\\SUB"), kChangeOwner, {.ownerID = eve});

        const Node salvaged = PutFile(session, "USE\\SALVAGED.TXT", std::string(30'000, 's'));
        EraseFile(session, salvaged);
        RecoverFile(session, salvaged.Id(), "SALVAGED.TXT");
        MoveEntry(session, GetNode(session, salvaged.Id()), MakeDirectories(session, "USE\\SUB"));
        const Node purged = PutFile(session, "USE\\PURGED.TXT", std::string(5'000, 'p'));
        EraseFile(session, purged);
        PurgeFile(session, purged.Id());

        const VolumeSession eves = SystemSession(network, server, "DATA", eve);
        SetLimit(session, eve, UsageOf(session, eve).units);
        try {
            Transaction refused(network.GetStore(), Access::kWrite);
            PutFile(eves, "USE\\SUB\\OVER.TXT", "over");
            ADD_FAILURE() << "A file past its owner's limit was written";
        } catch (const Refusal& refusal) {
            EXPECT_EQ(refusal.Code(), kErrOutOfDiskSpace);
        }
        EXPECT_FALSE(FindChild(session, MakeDirectories(session, "USE\\SUB").Id(), NameSpace::kDos,
                               "OVER.TXT"));
    });
}

TEST(VolumeUse, FollowsEveryChangeOfAnEntrysUnitsKindAndOwner) {
    const TestNetwork sample;
    Store& store = Network::Current().GetStore();
    ASSERT_EQ(Kept(store), Counted(store));
    const std::string before = Kept(store);
    ChangeEntries(sample);
    EXPECT_NE(Kept(store), before);
    EXPECT_EQ(Kept(store), Counted(store));
}

// A network whose use was kept by the triggers of before, one of them counting each new entry, is
// carried over as it is opened, and counts every change after as a new one does.
TEST(VolumeUse, OfAnEarlierNetworkIsCarriedOverAndKeptAsBefore) {
    TestNetwork sample;
    sample.Do([](Network& network) {
        for (const char* sql : {
                 "DROP TRIGGER count_changed_usage",
                 "CREATE TRIGGER count_changed_file AFTER UPDATE OF kind, owner, units ON files"
                 " WHEN (old.kind, old.owner, old.units) != (new.kind, new.owner, new.units)"
                 " BEGIN"
                 " UPDATE volume_usage SET entries = entries - 1, units = units - old.units"
                 " WHERE volume = old.volume AND kind = old.kind AND owner = old.owner;"
                 " INSERT INTO volume_usage VALUES (new.volume, new.kind, new.owner, 1, new.units)"
                 " ON CONFLICT DO UPDATE SET entries = entries + 1, units = units + new.units;"
                 " END",
                 "CREATE TRIGGER count_new_file AFTER INSERT ON files BEGIN"
                 " INSERT INTO volume_usage VALUES (new.volume, new.kind, new.owner, 1, new.units)"
                 " ON CONFLICT DO UPDATE SET entries = entries + 1, units = units + new.units;"
                 " END",
                 "PRAGMA user_version = 8",
             }) {
            network.GetStore().Execute(sql);
        }
    });
    sample.Restart();
    Store& store = Network::Current().GetStore();
    EXPECT_GT(store.SelectOne<int>("PRAGMA user_version"), 8);
    EXPECT_THAT(store.SelectAll<std::string>("SELECT name FROM sqlite_master"
                                             " WHERE tbl_name = 'files' AND type = 'trigger'"
                                             " AND name LIKE 'count%' ORDER BY name"),
                testing::ElementsAre("count_changed_usage", "count_removed_file"));
    ChangeEntries(sample);
    EXPECT_EQ(Kept(store), Counted(store));
    EXPECT_THAT(store.Problems(), testing::IsEmpty());
}

}  // namespace
