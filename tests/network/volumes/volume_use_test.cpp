#include <array>
#include <filesystem>
#include <thread>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sqlite3.h>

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

/// Lays the sample out as a version of that form did: before the ninth, triggers counted each new
/// entry and moved a changed one's units; before the tenth, the name space that an entry was made
/// in had the column's former name.
void LayOutAs(const TestNetwork& sample, int form) {
    sample.Do([form](Network& network) {
        Store& store = network.GetStore();
        if (form < 9) {
            for (const char* sql : {
                     "DROP TRIGGER count_changed_usage",
                     "CREATE TRIGGER count_changed_file AFTER UPDATE OF kind, owner, units ON files"
                     " WHEN (old.kind, old.owner, old.units) != (new.kind, new.owner, new.units)"
                     " BEGIN"
                     " UPDATE volume_usage SET entries = entries - 1, units = units - old.units"
                     " WHERE volume = old.volume AND kind = old.kind AND owner = old.owner;"
                     " INSERT INTO volume_usage VALUES (new.volume, new.kind, new.owner, 1,"
                     " new.units)"
                     " ON CONFLICT DO UPDATE SET entries = entries + 1, units = units + new.units;"
                     " END",
                     "CREATE TRIGGER count_new_file AFTER INSERT ON files BEGIN"
                     " INSERT INTO volume_usage VALUES (new.volume, new.kind, new.owner, 1,"
                     " new.units)"
                     " ON CONFLICT DO UPDATE SET entries = entries + 1, units = units + new.units;"
                     " END",
                 }) {
                store.Execute(sql);
            }
        }
        store.Execute("ALTER TABLE files RENAME COLUMN creator_space TO name_space");
        store.Execute("PRAGMA user_version = " + std::to_string(form));
    });
}

// A network whose use was kept by the triggers of before, one of them counting each new entry, or
// that a version of the form since counted, is carried over as it is opened, and counts every
// change after as a new one does.
TEST(VolumeUse, OfAnEarlierNetworkIsCarriedOverAndKeptAsBefore) {
    for (const int form : {8, 9}) {
        SCOPED_TRACE(form);
        TestNetwork sample;
        LayOutAs(sample, form);
        sample.Restart();
        Store& store = Network::Current().GetStore();
        EXPECT_GT(store.SelectOne<int>("PRAGMA user_version"), 9);
        EXPECT_THAT(store.SelectAll<std::string>("SELECT name FROM sqlite_master"
                                                 " WHERE tbl_name = 'files' AND type = 'trigger'"
                                                 " AND name LIKE 'count%' ORDER BY name"),
                    testing::ElementsAre("count_changed_usage", "count_removed_file"));
        ChangeEntries(sample);
        EXPECT_EQ(Kept(store), Counted(store));
        EXPECT_THAT(store.Problems(), testing::IsEmpty());
    }
}

// Two workstations that open it at once carry it over once, and both go on.
TEST(VolumeUse, OfAnEarlierNetworkOpenedByTwoAtOnceIsCarriedOverOnce) {
    TestNetwork sample;
    LayOutAs(sample, 8);
    const std::filesystem::path file = Network::Current().GetStore().File();
    // The form that each finds once it has opened it, or why it could not.
    std::array<std::string, 2> forms;
    {
        std::array<std::jthread, 2> workstations;
        for (std::size_t each = 0; each < workstations.size(); ++each) {
            workstations[each] = std::jthread([&file, &form = forms[each]] {
                try {
                    form = std::to_string(*Store(file).SelectOne<int>("PRAGMA user_version"));
                } catch (const std::exception& failure) {
                    form = failure.what();
                }
            });
        }
    }
    EXPECT_THAT(forms, testing::Each("10"));
    Store& store = Network::Current().GetStore();
    EXPECT_EQ(Kept(store), Counted(store));
    EXPECT_THAT(store.Problems(), testing::IsEmpty());
}

/// A statement of another program's own connection, which SQLite prepares again whenever the
/// layout has changed since it last ran.
class ForeignStatement {
public:
    ForeignStatement(sqlite3* connection, const char* sql) : connection(connection) {
        EXPECT_EQ(sqlite3_prepare_v2(connection, sql, -1, &statement, nullptr), SQLITE_OK)
            << sqlite3_errmsg(connection);
    }
    ForeignStatement(const ForeignStatement&) = delete;
    ForeignStatement& operator=(const ForeignStatement&) = delete;
    ~ForeignStatement() { sqlite3_finalize(statement); }

    /// Runs it to its end with these numbers bound in order: what it answered, or its error.
    std::string Run(std::initializer_list<std::int64_t> numbers) {
        sqlite3_reset(statement);
        int place = 0;
        for (const std::int64_t number : numbers) sqlite3_bind_int64(statement, ++place, number);
        std::string answer;
        int step = SQLITE_ROW;
        while ((step = sqlite3_step(statement)) == SQLITE_ROW) {
            answer += std::to_string(sqlite3_column_int64(statement, 0)) + " ";
        }
        return step == SQLITE_DONE ? answer : "error: " + std::string(sqlite3_errmsg(connection));
    }

private:
    sqlite3* connection;
    sqlite3_stmt* statement = nullptr;
};

// A workstation of the version before, with the network open, goes on as another carries it
// over: it counted a new entry by the trigger that the carry-over removes, so once that has gone,
// its making of an entry fails rather than leave the entry out of its owner's use.
TEST(VolumeUse, OfAProgramOfBeforeThatHasTheNetworkOpenIsNeverMiscountedOnceCarriedOver) {
    TestNetwork sample;
    LayOutAs(sample, 8);
    const std::filesystem::path file = Network::Current().GetStore().File();
    sqlite3* before = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &before), SQLITE_OK);
    // Its statements that make an entry and read an owner's use, as it prepared them.
    ForeignStatement make(
        before,
        "INSERT INTO files (volume, parent, kind, name_space, attributes, created, owner, modified,"
        " modifier, accessed, rights_mask, name)"
        " VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?6, ?7, ?8, ?9, ?10)");
    ForeignStatement use(
        before, "SELECT entries FROM volume_usage WHERE volume = ? AND kind = ? AND owner = ?");
    // A file of the sample's, beside which it makes another of the same owner.
    std::int64_t volume = 0;
    std::int64_t directory = 0;
    std::int64_t owner = 0;
    {
        Query sampled = Network::Current().GetStore().Select(
            "SELECT volume, parent, owner FROM files WHERE kind = 0 AND parent != 0 LIMIT 1");
        ASSERT_TRUE(sampled.Next());
        volume = sampled.Integer(0);
        directory = sampled.Integer(1);
        owner = sampled.Integer(2);
    }
    const std::string counted = use.Run({volume, 0, owner});
    EXPECT_EQ(make.Run({volume, directory, 0, 0, 0, 0, owner, 0, 0x1FF, 0}), "");
    EXPECT_NE(use.Run({volume, 0, owner}), counted);

    sample.Restart();
    Store& store = Network::Current().GetStore();
    EXPECT_GT(store.SelectOne<int>("PRAGMA user_version"), 8);
    EXPECT_THAT(make.Run({volume, directory, 0, 0, 0, 0, owner, 0, 0x1FF, 0}),
                testing::HasSubstr("no column named name_space"));
    EXPECT_EQ(Kept(store), Counted(store));
    // Once its statements are finalized too.
    sqlite3_close_v2(before);
    EXPECT_THAT(store.Problems(), testing::IsEmpty());
}

}  // namespace
