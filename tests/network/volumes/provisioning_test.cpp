// What a server puts on its volumes by itself is stored as what a workstation writes: a large
// file's bytes in a body of their own, and nothing left behind in the database's pages.

#include "network/volumes/provisioning.h"

#include <random>

#include <gmock/gmock.h>

#include "network/network.h"
#include "network/servers/servers.h"
#include "network/volumes/contents.h"
#include "network/volumes/entries.h"
#include "network/volumes/pieces.h"
#include "network/volumes/salvage.h"
#include "tests/support/network/test_network.h"

namespace {

using namespace network;

std::string Noise(std::size_t length) {
    std::minstd_rand random(7);
    std::string bytes(length, '\0');
    for (char& byte : bytes) byte = static_cast<char>(random() >> 8);
    return bytes;
}

std::string ReadWhole(const VolumeSession& session, EntryNumber id) {
    const Node file = *FindNode(session, id);
    std::string bytes(file.size, '\0');
    EXPECT_EQ(ReadContents(session, file, FileStream::kData, 0, bytes), bytes.size());
    return bytes;
}

int FreePages(Store& store) {
    return store.SelectOne<int>("PRAGMA freelist_count").value_or(-1);
}

TEST(Provisioning, WritesALargeFileIntoABodyAndLeavesNoPagesFree) {
    const TestNetwork sample;
    const std::string large = Noise(3 * Pieces::kBodyBytes + 11);
    const std::size_t bodiesBefore = TestNetwork::BodiesNamed().size();
    EntryNumber id = 0;
    sample.Do([&](Network& network) {
        const VolumeSession session = SystemSession(network, Servers(network).Get("MAIN"), "DATA");
        id = PutFile(session, "MADE\\LARGE.DAT", large).Id();
        PutFile(session, "MADE\\SMALL.TXT", "a few bytes");
        // Replaced, the file that was there keeps its body while it can be salvaged.
        id = PutFile(session, "MADE\\LARGE.DAT", large).Id();
    });
    Store& store = Network::Current().GetStore();
    EXPECT_EQ(FreePages(store), 0);
    EXPECT_EQ(TestNetwork::BodiesLying(), TestNetwork::BodiesNamed());
    EXPECT_EQ(TestNetwork::BodiesNamed().size(), bodiesBefore + 2);
    EXPECT_EQ(store.SelectOne<int>("SELECT count(*) FROM unfinished_files"), 0);

    sample.Do([&](Network& network) {
        const VolumeSession session = SystemSession(network, Servers(network).Get("MAIN"), "DATA");
        EXPECT_TRUE(ReadWhole(session, id) == large);
        EraseFile(session, *FindNode(session, id));
        RecoverFile(session, id, "LARGE.DAT");
        EXPECT_TRUE(ReadWhole(session, id) == large);
    });
    EXPECT_EQ(TestNetwork::BodiesNamed().size(), bodiesBefore + 2);

    // Purged, the file and the one it replaced leave no body behind.
    sample.Do([&](Network& network) {
        const VolumeSession session = SystemSession(network, Servers(network).Get("MAIN"), "DATA");
        EraseFile(session, *FindNode(session, id));
        const EntryNumber directory = FindNode(session, id)->parent;
        while (const std::optional<Node> gone = NextDeletedFile(session, directory, 0)) {
            PurgeFile(session, gone->Id());
        }
    });
    EXPECT_EQ(TestNetwork::BodiesLying(), TestNetwork::BodiesNamed());
    EXPECT_EQ(TestNetwork::BodiesNamed().size(), bodiesBefore);
}

}  // namespace
