#include <gtest/gtest.h>

#include "network/network.h"
#include "network/servers/servers.h"
#include "network/volumes/entries.h"
#include "network/volumes/provisioning.h"
#include "tests/support/network/test_network.h"

namespace {

using namespace network;

/// The entry of that name in the root of MAIN's DATA, as one transaction of `network` finds it.
std::optional<EntryNumber> ChildOfRoot(Network& network, NameSpace space, std::string_view name) {
    Transaction transaction(network.GetStore(), Access::kRead);
    const VolumeSession session = SystemSession(network, Servers(network).Get("MAIN"), "DATA");
    const std::optional<Node> child = FindChild(session, session.volume.root, space, name);
    transaction.CommitLeavingReadOpen();
    return child ? std::optional(child->Id()) : std::nullopt;
}

// A name looked up again finds what the entries hold now, whoever changed them: this program,
// in the same transaction or another, in a name space whose names the entries' rows do not keep,
// or undoing a change, and another workstation, from this one's next call on.
TEST(ChildrenByName, AreFoundAsTheEntriesNowStand) {
    const TestNetwork sample;
    Network& mine = Network::Current();
    EXPECT_FALSE(ChildOfRoot(mine, NameSpace::kDos, "FOUND.TXT"));

    EntryNumber made = 0;
    {
        Transaction transaction(mine.GetStore(), Access::kWrite);
        const VolumeSession session = SystemSession(mine, Servers(mine).Get("MAIN"), "DATA");
        const Node root = GetNode(session, session.volume.root);
        EXPECT_FALSE(FindChild(session, root.Id(), NameSpace::kDos, "FOUND.TXT"));
        made = CreateEntry(session, root, NameSpace::kDos, "FOUND.TXT", 0).Id();
        EXPECT_EQ(FindChild(session, root.Id(), NameSpace::kDos, "FOUND.TXT")->Id(), made);
        transaction.Commit();
    }
    EXPECT_EQ(ChildOfRoot(mine, NameSpace::kDos, "FOUND.TXT"), made);
    EXPECT_EQ(ChildOfRoot(mine, NameSpace::kMacintosh, "FOUND.TXT"), made);

    // Only the names' table holds a Macintosh name.
    {
        Transaction transaction(mine.GetStore(), Access::kWrite);
        const VolumeSession session = SystemSession(mine, Servers(mine).Get("MAIN"), "DATA");
        RenameEntry(session, GetNode(session, made), NameSpace::kMacintosh, "Found again",
                    Renaming::kThisName);
        EXPECT_FALSE(FindChild(session, session.volume.root, NameSpace::kMacintosh, "FOUND.TXT"));
        transaction.Commit();
    }
    EXPECT_FALSE(ChildOfRoot(mine, NameSpace::kMacintosh, "FOUND.TXT"));
    EXPECT_EQ(ChildOfRoot(mine, NameSpace::kMacintosh, "Found again"), made);
    EXPECT_EQ(ChildOfRoot(mine, NameSpace::kDos, "FOUND.TXT"), made);

    // A rename undone leaves the name where it was.
    EXPECT_FALSE(ChildOfRoot(mine, NameSpace::kMacintosh, "Undone"));
    {
        Transaction transaction(mine.GetStore(), Access::kWrite);
        const VolumeSession session = SystemSession(mine, Servers(mine).Get("MAIN"), "DATA");
        RenameEntry(session, GetNode(session, made), NameSpace::kMacintosh, "Undone",
                    Renaming::kThisName);
        EXPECT_EQ(FindChild(session, session.volume.root, NameSpace::kMacintosh, "Undone")->Id(),
                  made);
    }
    EXPECT_FALSE(ChildOfRoot(mine, NameSpace::kMacintosh, "Undone"));
    EXPECT_EQ(ChildOfRoot(mine, NameSpace::kMacintosh, "Found again"), made);

    // Another workstation renames it and makes another of the name between two of this one's
    // reads, each of which reads on in the one before while nothing is committed.
    EXPECT_FALSE(ChildOfRoot(mine, NameSpace::kDos, "THEIRS.TXT"));
    EntryNumber theirs = 0;
    {
        Network other(Network::DefaultFile());
        Transaction transaction(other.GetStore(), Access::kWrite);
        const VolumeSession session = SystemSession(other, Servers(other).Get("MAIN"), "DATA");
        RenameEntry(session, GetNode(session, made), NameSpace::kDos, "THEIRS.TXT",
                    Renaming::kThisName);
        theirs = CreateEntry(session, GetNode(session, session.volume.root), NameSpace::kDos,
                             "FOUND.TXT", 0)
                     .Id();
        transaction.Commit();
    }
    EXPECT_EQ(ChildOfRoot(mine, NameSpace::kDos, "THEIRS.TXT"), made);
    EXPECT_EQ(ChildOfRoot(mine, NameSpace::kDos, "FOUND.TXT"), theirs);
}

}  // namespace
