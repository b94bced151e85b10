#include <set>

#include <gtest/gtest.h>

#include "network/network.h"
#include "network/servers/servers.h"
#include "network/volumes/entries.h"
#include "network/volumes/provisioning.h"
#include "network/volumes/salvage.h"
#include "tests/support/network/test_network.h"

namespace {

using namespace network;

/// Makes a file in the root of MAIN's DATA as one call of `network`, undone unless `kept`.
EntryNumber MakeFile(Network& network, const std::string& name, bool kept = true) {
    Transaction transaction(network.GetStore(), Access::kWrite);
    const VolumeSession session = SystemSession(network, Servers(network).Get("MAIN"), "DATA");
    const EntryNumber made =
        CreateEntry(session, GetNode(session, session.volume.root), NameSpace::kDos, name, 0).Id();
    if (kept) transaction.Commit();
    return made;
}

/// Makes a file as one call of each of `networks` in turn, and expects each number to be one that
/// nothing was given before.
void ExpectEachGivenOnce(std::set<EntryNumber>& given, std::initializer_list<Network*> networks) {
    for (Network* network : networks) {
        const EntryNumber made = MakeFile(*network, "F" + std::to_string(given.size()) + ".NEW");
        EXPECT_TRUE(given.insert(made).second) << made;
    }
}

void EraseAndPurge(Network& network, EntryNumber id) {
    Transaction transaction(network.GetStore(), Access::kWrite);
    const VolumeSession session = SystemSession(network, Servers(network).Get("MAIN"), "DATA");
    EraseFile(session, GetNode(session, id));
    PurgeFile(session, id);
    EXPECT_FALSE(FindNode(session, id));
    transaction.Commit();
}

// Workstations that make entries in turn, one of them first undoing the making that took its
// numbers, and one erasing and purging the entry of the highest number, each give numbers that no
// entry has had, in the order that each makes its entries; and a workstation started afterwards
// gives one past the highest ever given.
TEST(EntryNumbers, AreNeverGivenTwiceByAnyWorkstation) {
    const TestNetwork sample;
    Network& mine = Network::Current();
    Network other(Network::DefaultFile());
    // Its number was never given, as nobody saw it; but the numbers that it took must not stay
    // taken by this workstation, as the other takes them too.
    MakeFile(mine, "UNDONE.TXT", false);

    std::set<EntryNumber> given;
    EntryNumber lastMine = 0;
    EntryNumber lastOther = 0;
    for (int i = 0; i < 200; ++i) {
        const bool byMine = i % 3 != 0;
        const EntryNumber made =
            MakeFile(byMine ? mine : other, "F" + std::to_string(i) + (byMine ? ".MIN" : ".OTH"));
        EXPECT_TRUE(given.insert(made).second) << made;
        EntryNumber& last = byMine ? lastMine : lastOther;
        EXPECT_GT(made, last);
        last = made;
    }
    const EntryNumber highest = *given.rbegin();
    EraseAndPurge(other, highest);

    Network later(Network::DefaultFile());
    EXPECT_GT(MakeFile(later, "LATER.TXT"), highest);
    ExpectEachGivenOnce(given, {&mine, &other});
}

// A call whose step that took a block is undone, and which goes on to make an entry with the
// block's next number, keeps that number from every other workstation; what is left of the block
// is never given.
TEST(EntryNumbers, AreNotGivenAgainOnceAStepThatTookThemIsUndone) {
    const TestNetwork sample;
    Network& mine = Network::Current();
    Network other(Network::DefaultFile());
    std::set<EntryNumber> given;
    {
        Transaction call(mine.GetStore(), Access::kWrite);
        MakeFile(mine, "UNDONE.TXT", false);
        given.insert(MakeFile(mine, "KEPT.TXT"));
        call.Commit();
    }
    ExpectEachGivenOnce(given, {&other, &mine, &other});
}

// A block whose taking fails part of the way, as a write that finds no room does, was never taken:
// another workstation may take the same numbers next, and this one gives none of them.
TEST(EntryNumbers, AreNotGivenFromABlockWhoseTakingFailed) {
    const TestNetwork sample;
    Network& mine = Network::Current();
    Network other(Network::DefaultFile());
    // The connection's own tables, where it notes the block that it takes, find no room.
    mine.GetStore().Execute("PRAGMA temp.max_page_count = 1");
    EXPECT_THROW(MakeFile(mine, "REFUSED.TXT"), StoreFailure);
    mine.GetStore().Execute("PRAGMA temp.max_page_count = 1000000");

    const EntryNumber theirs = MakeFile(other, "THEIRS.TXT");
    EraseAndPurge(other, theirs);
    EXPECT_NE(MakeFile(mine, "MINE.TXT"), theirs);
}

}  // namespace
