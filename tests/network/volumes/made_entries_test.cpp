/*
 * Creates entries on the SYS volume of two servers and compares the Node that CreateEntry returns
 * with the one that FindNode then looks up under its id. Both calls share one session inside
 * TestNetwork::Do, so the second sees what the first has just written. ExpectSame does the
 * comparing.
 */
#include <gtest/gtest.h>

#include "network/network.h"
#include "network/servers/servers.h"
#include "network/volumes/entries.h"
#include "network/volumes/provisioning.h"
#include "tests/support/network/test_network.h"

namespace {

using namespace network;

// The casts compare the QXENTRY_INFO part as one value. The rest goes field by field, so a field
// added to Node itself is not compared until it gets a line here.
void ExpectSame(const Node& made, const Node& stored) {
    EXPECT_EQ(static_cast<const QXENTRY_INFO&>(made), static_cast<const QXENTRY_INFO&>(stored));
    EXPECT_EQ(made.parent, stored.parent);
    EXPECT_EQ(made.resourceSize, stored.resourceSize);
    EXPECT_EQ(made.imageSize, stored.imageSize);
    EXPECT_EQ(made.units, stored.units);
    EXPECT_EQ(made.finderInfo, stored.finderInfo);
    EXPECT_EQ(made.deletedAt, stored.deletedAt);
    EXPECT_EQ(made.deletorID, stored.deletorID);
    EXPECT_EQ(made.Kind(), stored.Kind());
}

// A new entry is built from what it was given rather than read back: it must be what its row holds,
// on a server of either type, whose rights masks differ.
TEST(MadeEntries, AreWhatTheirRowsHold) {
    const TestNetwork sample;
    sample.Do([](Network& network) {
        for (const char* server : {"MAIN", "ARCHIVE"}) {
            const VolumeSession session =
                SystemSession(network, Servers(network).Get(server), "SYS");
            const Node root = GetNode(session, session.volume.root);
            for (const std::uint32_t attributes :
                 {std::uint32_t{0}, kFileAttrDirectory, kFileAttrReadOnly | kFileAttrHidden}) {
                SCOPED_TRACE(testing::Message() << server << " " << attributes);
                // The number keeps the three names made in one root apart; the first is "MADE0".
                const std::string name = "MADE" + std::to_string(attributes);
                const Node made = CreateEntry(session, root, NameSpace::kDos, name, attributes);
                ExpectSame(made, *FindNode(session, made.Id()));
            }
        }
    });
}

}  // namespace
