#include <functional>

#include <gtest/gtest.h>

#include "network/network.h"
#include "network/servers/servers.h"
#include "network/volumes/entries.h"
#include "network/volumes/provisioning.h"
#include "network/volumes/salvage.h"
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

/// Which entry each of a few names stands for in the root of DATA and in its directories A and B,
/// in either name space, as one transaction of `network` finds them.
std::vector<std::optional<EntryNumber>> ChildrenOf(Network& network,
                                                   const std::vector<EntryNumber>& directories) {
    Transaction transaction(network.GetStore(), Access::kRead);
    const VolumeSession session = SystemSession(network, Servers(network).Get("MAIN"), "DATA");
    std::vector<std::optional<EntryNumber>> found;
    for (const EntryNumber directory : directories) {
        for (const NameSpace space : {NameSpace::kDos, NameSpace::kMacintosh}) {
            for (const char* name : {"F.TXT", "G.TXT", "B"}) {
                const std::optional<Node> child = FindChild(session, directory, space, name);
                found.push_back(child ? std::optional(child->Id()) : std::nullopt);
            }
        }
    }
    transaction.Commit();
    return found;
}

// Each way that an entry comes, goes or moves, done in one call between looks of this workstation
// that find the names and one within the call: what it finds after is what a workstation finds
// that has looked nothing up.
TEST(ChildrenByName, AreFoundAgainAfterEveryChangeOfAName) {
    const TestNetwork sample;
    Network& mine = Network::Current();
    std::vector<EntryNumber> directories;
    sample.Do([&](Network& network) {
        const VolumeSession session = SystemSession(network, Servers(network).Get("MAIN"), "DATA");
        directories = {session.volume.root, MakeDirectories(session, "A").Id(),
                       MakeDirectories(session, "B").Id()};
    });
    const EntryNumber root = directories[0];
    const EntryNumber a = directories[1];
    const EntryNumber b = directories[2];

    const auto file = [](const VolumeSession& session, EntryNumber directory, const char* name) {
        return *FindChild(session, directory, NameSpace::kDos, name);
    };
    using Step = std::function<void(const VolumeSession&)>;
    const std::vector<std::pair<const char*, Step>> steps = {
        {"made",
         [&](const VolumeSession& session) {
             CreateEntry(session, GetNode(session, root), NameSpace::kDos, "F.TXT", 0);
         }},
        {"moved into another directory",
         [&](const VolumeSession& session) {
             MoveEntry(session, file(session, root, "F.TXT"), GetNode(session, a));
         }},
        {"renamed in every name space",
         [&](const VolumeSession& session) {
             RenameEntry(session, file(session, a, "F.TXT"), NameSpace::kDos, "G.TXT",
                         Renaming::kAllNames);
         }},
        {"erased",
         [&](const VolumeSession& session) { EraseFile(session, file(session, a, "G.TXT")); }},
        {"salvaged under another name",
         [&](const VolumeSession& session) {
             const std::optional<Node> deleted = NextDeletedFile(session, a, 0);
             ASSERT_TRUE(deleted);
             RecoverFile(session, deleted->Id(), "F.TXT");
         }},
        {"erased and purged",
         [&](const VolumeSession& session) {
             const Node salvaged = file(session, a, "F.TXT");
             EraseFile(session, salvaged);
             PurgeFile(session, salvaged.Id());
         }},
        {"made where a directory is removed",
         [&](const VolumeSession& session) {
             CreateEntry(session, GetNode(session, b), NameSpace::kDos, "F.TXT", 0);
         }},
        {"gone with the directory",
         [&](const VolumeSession& session) {
             const Node made = file(session, b, "F.TXT");
             EraseFile(session, made);
             PurgeFile(session, made.Id());
             DeleteDirectory(session, GetNode(session, b));
         }},
        {"made by a part of the call that is undone",
         [&](const VolumeSession& session) {
             Transaction part(session.store, Access::kWrite);
             CreateEntry(session, GetNode(session, root), NameSpace::kDos, "G.TXT", 0);
             EXPECT_TRUE(FindChild(session, root, NameSpace::kDos, "G.TXT"));
         }},
    };
    for (const auto& [what, step] : steps) {
        SCOPED_TRACE(what);
        ChildrenOf(mine, directories);
        std::vector<std::optional<EntryNumber>> within;
        {
            Transaction transaction(mine.GetStore(), Access::kWrite);
            const VolumeSession session = SystemSession(mine, Servers(mine).Get("MAIN"), "DATA");
            ChildrenOf(mine, directories);
            step(session);
            within = ChildrenOf(mine, directories);
            transaction.Commit();
        }
        Network fresh(Network::DefaultFile());
        const std::vector<std::optional<EntryNumber>> now = ChildrenOf(fresh, directories);
        EXPECT_EQ(within, now);
        EXPECT_EQ(ChildrenOf(mine, directories), now);
    }
}

}  // namespace
