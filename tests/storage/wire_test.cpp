/*
 * Tests the storage requests at several levels. The plain tests check the client's arithmetic,
 * path parsing and list reading without a network, while StorageWire runs the client's calls
 * against the service in a test network. StorageProtocol goes below those calls: it looks up the
 * service number itself and sends headers and payloads made by hand, and StorageRights does the
 * same as an ordinary user. A request fragment is a 36-byte header with up to 464 bytes of
 * payload, and a reply starts with a 30-byte header. Refusals are checked by comparing snapshots
 * of the whole network.
 */
#include "storage/wire/wire.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "client/qxcalls/request.h"
#include "network/directory/directory.h"
#include "network/network.h"
#include "network/storage/storage.h"
#include "tests/robustness/mutations.h"
#include "tests/support/network/test_network.h"

using namespace storage;
using vktr::JwrBuffers;

namespace {

constexpr char kVault[] = "VAULT";

class StorageWire : public testing::Test {
protected:
    // A destructor's body runs before the members are destroyed, so the client's calls are shut
    // down while the network still exists.
    ~StorageWire() override { vktr::JWRSHUTDOWN(); }

    // Adds to the service directly, without a request over the wire. The names start at D0 on
    // every call, so a second call in one test would repeat them. The sample's own DRAWINGS comes
    // on top: 30 added make 31 listed.
    void AddDirectories(int count) {
        network.Do([&](network::Network& net) {
            network::StorageService service(net, network::Servers(net).Get(kVault));
            for (int i = 0; i < count; ++i) service.AddDirectory("OPTICAL:D" + std::to_string(i));
        });
    }

    /// The storage directories, as a list request with room for `replyBytes` answers them.
    std::vector<std::string> ListDirectories(std::size_t replyBytes, ServerResult& result) {
        JwrBuffers buffers(sizeof(DirectoryList), replyBytes);
        buffers.Put(DirectoryList{.most = 400});
        result = vktr::VKTRJWRCALL(kVault, code::kListDirectories, buffers);
        std::vector<std::string> paths;
        const auto list = buffers.Take<DirectoryList>();
        const std::span text(reinterpret_cast<const char*>(buffers.Reply().data()),
                             buffers.Reply().size());
        // The result is tested before the list is dereferenced, because a reply too short for the
        // record leaves it without a value. After a failure the paths stay empty; after a success
        // the count is relied on to lie within the reply, since subspan does not check its bounds.
        for (std::uint32_t i = 0; !result && i < list->count; ++i) {
            paths.push_back(
                TakeText(text.subspan(DirectoryList::kEntriesAt + i * DirectoryList::kEntryBytes,
                                      DirectoryList::kEntryBytes)));
        }
        return paths;
    }

    TestNetwork network;
};

TEST(StorageFragments, ARequestGoesInFragmentsOf500Bytes) {
    // Each case gives a payload, the number of its fragments and the length of the last one with
    // its header. A fragment carries 500 - 36 = 464 bytes of payload, so 464 fills one, 465 leaves
    // a single byte for a second of 37, and 928 fills exactly two.
    const std::pair<std::size_t, vktr::Fragments> cases[] = {
        {1, {1, 37}},   {268, {1, 304}}, {464, {1, 500}},
        {465, {2, 37}}, {928, {2, 500}}, {929, {3, 37}},
    };
    for (const auto& [payload, fragments] : cases) {
        EXPECT_EQ(vktr::CountRequestFragments(payload), fragments) << payload;
    }
}

TEST(StoragePaths, SplitsEveryFormThatTheCommandsHandIn) {
    struct Case {
        const char* path;
        const char* volume;
        const char* directory;
        const char* last;
    };
    // FS1 is the server's name, which may lead the path and is parted from the volume by an
    // underscore, a backslash or a slash. Text with neither that prefix nor a colon, such as
    // ARC95A, names no volume and no directory and sets only the last part.
    const Case cases[] = {
        {"FS1_SYS", "SYS", "", ""},
        {"FS1\\SYS", "SYS", "", ""},
        {"FS1_SYS:", "SYS", "", ""},
        {"FS1/SYS:DATA\\OLD", "SYS", "DATA\\OLD", "OLD"},
        {"SYS:\\ARCHIVE", "SYS", "ARCHIVE", "ARCHIVE"},
        {"ARC95A", "", "", "ARC95A"},
    };
    for (const Case& c : cases) {
        const std::optional<vktr::StoragePath> parts = vktr::HPARSEPATH(c.path, "FS1");
        ASSERT_TRUE(parts) << c.path;
        EXPECT_EQ(parts->volume, c.volume) << c.path;
        EXPECT_EQ(parts->directory, c.directory) << c.path;
        EXPECT_EQ(parts->last, c.last) << c.path;
    }
    // A volume name of 79 letters gives no parts at all, rather than a name cut short.
    EXPECT_FALSE(vktr::HPARSEPATH(std::string(79, 'A') + ":X", "FS1"));
}

TEST_F(StorageWire, ARepliesPayloadBeyond482BytesComesInChunksAndStaysWhole) {
    AddDirectories(30);
    // A payload of 482 bytes and the 30-byte reply header make 512, so 483 is the first size to
    // need a second chunk. The other sizes lie just below and just above the room for 31 entries,
    // and at the room for 400.
    for (const std::size_t room : {std::size_t{482}, std::size_t{483}, std::size_t{88 + 76 * 30},
                                   std::size_t{88 + 76 * 31}, std::size_t{30488}}) {
        ServerResult result = kSuccess;
        const std::vector<std::string> paths = ListDirectories(room, result);
        // Room for entries is counted after the whole 88-byte record. 88 + 76 * 30 therefore gives
        // 30, one too few for the 31 directories, and the service has to answer that there are
        // more; 88 + 76 * 31 is enough.
        const std::size_t fits = (room - sizeof(DirectoryList)) / DirectoryList::kEntryBytes;
        if (fits < 31) {
            EXPECT_EQ(result, answer::kMoreEntries) << room;
            continue;
        }
        ASSERT_EQ(result, kSuccess) << room;
        ASSERT_EQ(paths.size(), 31u);
        EXPECT_EQ(paths.front(), "OPTICAL:DRAWINGS");
        // The list keeps the order in which the directories were added: D2 comes before D10, which
        // sorting by name would turn round.
        for (int i = 0; i < 30; ++i) EXPECT_EQ(paths[i + 1], "OPTICAL:D" + std::to_string(i));
    }
}

TEST_F(StorageWire, AListThatOverflowsItsReplyIsAskedForAgainWithRoomForAll) {
    // With the sample's own, 400 storage directories: as many as the first reply has room for.
    AddDirectories(399);
    // Room for 400 entries is 88 + 76 * 400 = 30488 bytes, which the 400 directories fill exactly,
    // so one plain call succeeds.
    JwrBuffers first = vktr::ListBuffers(DirectoryList{.most = vktr::kFirstListed});
    EXPECT_EQ(first.Reply().size(), 30'488u);
    EXPECT_EQ(vktr::VKTRJWRCALL(kVault, code::kListDirectories, first), kSuccess);
    EXPECT_EQ(first.Take<DirectoryList>()->count, 400u);

    network.Do([](network::Network& net) {
        network::StorageService(net, network::Servers(net).Get(kVault))
            .AddDirectory("OPTICAL:MORE");
    });
    JwrBuffers buffers = vktr::ListBuffers(DirectoryList{.most = vktr::kFirstListed});
    // The buffers start with room for 400 entries and there are now 401. JwrList enlarges the
    // caller's buffers before it asks again, so afterwards they measure 30488 + 76 = 30564 bytes
    // and hold the complete list.
    EXPECT_EQ(vktr::JwrList<DirectoryList>(kVault, code::kListDirectories, buffers), kSuccess);
    EXPECT_EQ(buffers.Reply().size(), 30'564u);
    EXPECT_EQ(buffers.Take<DirectoryList>()->count, 401u);
}

TEST_F(StorageWire, AListThatNoReplyCanHoldFailsInsteadOfWrapping) {
    // With the sample's own there are 901 directories, which would need 88 + 76 * 901 = 68564
    // bytes. That is more than a 16-bit length can express, so asking again with more room cannot
    // help. The count stays readable in the buffers after the failure, and TooManyToList takes it
    // from there.
    AddDirectories(900);
    JwrBuffers buffers(sizeof(DirectoryList), 88 + 76 * 400);
    buffers.Put(DirectoryList{.most = 400});
    EXPECT_EQ(vktr::JwrList<DirectoryList>(kVault, code::kListDirectories, buffers),
              kErrNetworkReceive);
    EXPECT_EQ(vktr::TooManyToList<DirectoryList>(buffers), 901u);
    // A request whose reply would not fit its 16-bit length is not sent.
    JwrBuffers huge(sizeof(DirectoryList), 0x10000);
    EXPECT_EQ(vktr::VKTRJWRCALL(kVault, code::kListDirectories, huge), kErrInvalidParameter);
}

TEST_F(StorageWire, TheServiceIsFoundByTheServersNameCutTo32Bytes) {
    // "VAULTARCHIVE14" and the suffix run past 32 bytes; the name is cut, and still found.
    network.Do([](network::Network& net) {
        const network::Server server = network::Servers(net).Install(
            {.name = "VAULTARCHIVE14"}, net.GetDirectory().IdOf("Engineering.Acme"));
        network::StorageService::Offer(net, server, "SYS");
    });
    ServiceInfo info;
    network.Connect("VAULTARCHIVE14");
    EXPECT_EQ(vktr::JwrAsk(std::string("VAULTARCHIVE14"), code::kServiceInfo, ServiceInfo{}, info),
              kSuccess);
    EXPECT_EQ(TakeText(info.storageVolume), "SYS");
    // MAIN offers no storage service, so the same question to it has to fail.
    EXPECT_EQ(vktr::JwrAsk(std::string("MAIN"), code::kServiceInfo, ServiceInfo{}, info),
              kErrNotFound);
}

TEST_F(StorageWire, ADirectoryBelowTheFirstLevelIsNoStorageRootAndNothingIsAsked) {
    bool root = true;
    // MAIN has no storage service, so success here shows that the path alone decided: a directory
    // below the first level is answered before any lookup. The flag starts as true to prove that
    // the call clears it. The last check, with a first-level path on the same server, does reach
    // the lookup and fails.
    EXPECT_EQ(vktr::HJWRVERIFYROOT("MAIN", "MAIN/SYS:A\\B", root), kSuccess);
    EXPECT_FALSE(root);
    EXPECT_EQ(vktr::HJWRVERIFYROOT(kVault, "VAULT/OPTICAL:DRAWINGS", root), kSuccess);
    EXPECT_TRUE(root);
    EXPECT_EQ(vktr::HJWRVERIFYROOT("MAIN", "MAIN/SYS:PUBLIC", root), kErrNotFound);
}

/// Raw fragments, as a client that does not keep to the form might send them.
class StorageProtocol : public StorageWire {
protected:
    /// On a connection of the user, or of the administrator.
    explicit StorageProtocol(std::string_view user = {}) : connection(ConnectAs(user)) {
        // The request carries the length of the service's name in byte 3 and the name itself from
        // byte 4 on; the zeros of the array pad the rest.
        std::array<std::byte, kLookupRequestBytes> lookup{};
        const std::string name = std::string(kVault) + std::string(kServiceSuffix);
        lookup[1] = std::byte{36};
        lookup[2] = std::byte{2};
        lookup[3] = std::byte(name.size());
        std::memcpy(lookup.data() + 4, name.data(), name.size());
        std::array<std::byte, kLookupReplyBytes> reply{};
        // A constructor cannot use the ASSERT macros, which return from the function, so a failed
        // lookup is reported and construction goes on.
        EXPECT_EQ(QXRequest(connection, kLookupFunction, lookup, reply), kSuccess);
        // The reply begins with the four bytes of the service number, which Header puts into every
        // request.
        std::memcpy(&service, reply.data(), sizeof service);
    }

    // Builds the header of a request that fits one fragment. Both lengths include their own
    // header: a payload and reply of 82 bytes give a total of 118 and an expected reply of 112.
    // For a split request the total stays that of the whole, and the caller sets the fragment
    // count and fragment length afterwards.
    RequestHeader Header(std::uint16_t code, std::size_t payload, std::size_t reply) const {
        RequestHeader header;
        header.service = service;
        header.code = code;
        header.totalLength = static_cast<std::uint16_t>(36 + payload);
        header.expectedReply = static_cast<std::uint16_t>(30 + reply);
        header.fragmentsLeft = 1;
        SetLength(header, 36 + payload);
        return header;
    }
    // The fragment's length stands in the header twice, once with the high byte first and once as
    // a plain 16-bit number, and the two have to agree. 500 is stored as the bytes 1 and 244.
    static void SetLength(RequestHeader& header, std::size_t length) {
        header.fragmentLengthBE = {std::uint8_t(length >> 8), std::uint8_t(length)};
        header.fragmentLength = static_cast<std::uint16_t>(length);
    }

    // Sends one fragment exactly as given. The header's lengths are not adjusted to the payload,
    // which lets a test make them disagree.
    ServerResult Send(const RequestHeader& header, std::span<const std::byte> payload,
                      std::span<std::byte> reply) const {
        std::vector<std::byte> bytes(sizeof header);
        std::memcpy(bytes.data(), &header, sizeof header);
        bytes.insert(bytes.end(), payload.begin(), payload.end());
        return QXRequest(connection, kRequestFunction, bytes, reply);
    }

    /// The service's answer to a request whose reply is as long as it is, or the refusal of a
    /// malformed one.
    std::uint32_t Answer(std::uint16_t code, std::span<const std::byte> payload) const {
        // Two kinds of failure come back through one number: the result of the call itself if the
        // request was refused as malformed, otherwise the result in the reply's header. One chunk
        // has to hold the whole reply, as no further one is fetched.
        std::array<std::byte, kChunkBytes> reply{};
        const ServerResult sent =
            Send(Header(code, payload.size(), payload.size()), payload, reply);
        if (sent) return sent;
        ReplyHeader header;
        std::memcpy(&header, reply.data(), sizeof header);
        return header.result;
    }

    // Runs while the connection member is being initialised, which works because the network
    // belongs to the base class and already exists. The log-in comes first, so that the connection
    // is that user's.
    ConnectionHandle ConnectAs(std::string_view user) {
        if (!user.empty()) network.LogInAs(user);
        return network.Connect(kVault);
    }

    ConnectionHandle connection;
    std::uint32_t service = 0;
};

TEST_F(StorageProtocol, RefusesMalformedRequestsAndChangesNothing) {
    const std::string before = network.Snapshot();
    std::array<std::byte, 512> reply{};
    struct Case {
        const char* what;
        std::function<void(RequestHeader&)> spoil;
        std::size_t sent;
    };
    const Case cases[] = {
        {"a payload shorter than its request", [](RequestHeader&) {}, 40},
        {"a fragment length that is not the fragment's",
         [](RequestHeader& header) { header.fragmentLength = 90; }, sizeof(DirectoryState)},
        {"a total length beyond the fragment",
         [](RequestHeader& header) { header.totalLength = 400; }, sizeof(DirectoryState)},
        {"a reply too short for the request",
         [](RequestHeader& header) { header.expectedReply = 40; }, sizeof(DirectoryState)},
        {"an unknown request", [](RequestHeader& header) { header.code = 99; },
         sizeof(DirectoryState)},
        {"another service", [](RequestHeader& header) { header.service ^= 1; },
         sizeof(DirectoryState)},
        {"a first fragment of a split request shorter than 500 bytes",
         [](RequestHeader& header) {
             header.fragmentsLeft = 2;
             header.moreFragments = 1;
         },
         sizeof(DirectoryState)},
        {"a continuation without a reply under way",
         [](RequestHeader& header) { header.kind = kNextChunk; }, sizeof(DirectoryState)},
    };
    for (const Case& c : cases) {
        RequestHeader header =
            Header(code::kSetDirectoryState, sizeof(DirectoryState), sizeof(DirectoryState));
        SetLength(header, 36 + c.sent);
        header.totalLength = static_cast<std::uint16_t>(36 + c.sent);
        // The case's change is applied last, after the lengths were matched to the bytes really
        // sent, so that nothing overwrites it. The first case changes nothing: its lengths agree,
        // but its 40 bytes are too few for the record.
        c.spoil(header);
        const std::vector<std::byte> sent(c.sent);
        // The refusal has to show in the result of the call itself; the header of the reply is not
        // looked at.
        EXPECT_NE(Send(header, sent, reply), kSuccess) << c.what;
    }
    EXPECT_EQ(network.Snapshot(), before);
}

TEST_F(StorageProtocol, TakesASplitRequestInFragmentsAndChecksTheirCount) {
    // 465 bytes go in two fragments; the service puts them together before it answers, and then
    // finds no request of that length.
    const std::vector<std::byte> payload(465);
    std::array<std::byte, 512> reply{};
    // The total length covers the whole request, 36 + 465 = 501, and stays the same in both
    // fragments. The first carries 464 bytes of payload and the second the last one, so their own
    // lengths are 500 and 37.
    RequestHeader header = Header(code::kServiceInfo, 465, sizeof(ServiceInfo));
    header.fragmentsLeft = 2;
    header.moreFragments = 1;
    SetLength(header, 500);
    // The first fragment is only accepted, and the verdict on the request comes with the last one.
    // The number of fragments left counts down from 2 to 1.
    EXPECT_EQ(Send(header, std::span(payload).first(464), reply), kSuccess);
    header.fragmentsLeft = 1;
    SetLength(header, 37);
    EXPECT_EQ(Send(header, std::span(payload).subspan(464), reply), kErrInvalidParameter);

    // A second fragment that does not follow the first ends the request.
    header.fragmentsLeft = 2;
    SetLength(header, 500);
    // A new first fragment is accepted on the same connection, so the refused request before it
    // has left nothing under way.
    EXPECT_EQ(Send(header, std::span(payload).first(464), reply), kSuccess);
    header.fragmentsLeft = 2;
    SetLength(header, 37);
    EXPECT_EQ(Send(header, std::span(payload).subspan(464), reply), kErrInvalidParameter);
}

/// Ann is neither a supervisor of VAULT nor one of its console operators.
class StorageRights : public StorageProtocol {
protected:
    StorageRights() : StorageProtocol("Ann.Sales.Acme") {}
};

TEST_F(StorageRights, OnlyWhomTheServerTrustsToManageItChangeItsStorage) {
    DeciderParms decider;
    PutText(decider.volume, "OPTICAL");
    // The changed flags name the fields to be written, and the answer uses the same flags for
    // those that were not taken: a refusal returns the watermark flag, a success 0.
    decider.changed = changed::kWatermarks;
    decider.highWatermark = 90;
    decider.lowWatermark = 40;
    const std::span deciderBytes = std::as_bytes(std::span(&decider, 1));
    // Each request is paired with the byte count of its record. The count has to be right, because
    // a payload of the wrong length can be refused as malformed before rights come into it.
    const std::pair<std::uint16_t, std::size_t> changes[] = {
        {code::kLoadMedium, 205},          {code::kGiveBackBlank, 67},
        {code::kFormatSide, 130},          {code::kGiveBackFormatted, 126},
        {code::kRelabelSide, 189},         {code::kPrepareAssign, 71},
        {code::kMountSide, 263},           {code::kDismountSide, 263},
        {code::kUnregisterDirectory, 263}, {code::kRegisterDirectory, 52},
        {code::kUnloadMedium, 268},        {code::kAssignMedium, 268},
        {code::kAttachSide, 80},           {code::kSetDirectoryState, 82},
    };
    const std::string before = network.Snapshot();
    for (const auto& [code, bytes] : changes) {
        // The records are all zeros and name nothing, yet the answer is about rights, so these are
        // checked before the contents.
        EXPECT_EQ(Answer(code, std::vector<std::byte>(bytes)), answer::kNoRights) << code;
    }
    // The settings answer with the fields that they did not take.
    EXPECT_EQ(Answer(code::kWriteDecider, deciderBytes), changed::kWatermarks);
    EXPECT_EQ(network.Snapshot(), before);
    // Looking stays open to everybody.
    TestPath test;
    PutText(test.path, "OPTICAL:DRAWINGS");
    EXPECT_EQ(Answer(code::kTestPath, std::as_bytes(std::span(&test, 1))), 0u);

    // A console operator of the server is trusted with it.
    network.Set("VAULT.Engineering.Acme", "Operator", {std::string("Ann.Sales.Acme")});
    // The connection is the one opened before Ann became an operator, so her rights are judged at
    // each request and not when she connects. The empty records may still fail, but no longer for
    // want of rights.
    for (const auto& [code, bytes] : changes) {
        EXPECT_NE(Answer(code, std::vector<std::byte>(bytes)), answer::kNoRights) << code;
    }
    EXPECT_EQ(Answer(code::kWriteDecider, deciderBytes), 0u);
    EXPECT_NE(network.Snapshot(), before);
}

/// Seeded changes of valid requests, some of which change the service: one that is refused
/// changes nothing, and none leaves the network unsound. TESSARK_SEED=<seed> replays a failure.
TEST_F(StorageProtocol, AMutatedRequestThatIsRefusedChangesNothing) {
    Mutations mutations(2811);
    // Lays out header and record as one string, which is the form that the mutations work on.
    const auto request = [&](std::uint16_t code, const auto& record, std::size_t reply) {
        const RequestHeader header = Header(code, sizeof record, reply);
        std::string bytes(sizeof header + sizeof record, '\0');
        std::memcpy(bytes.data(), &header, sizeof header);
        std::memcpy(bytes.data() + sizeof header, &record, sizeof record);
        return bytes;
    };
    DirectoryState state{.state = DirectoryState::kOff};
    PutText(state.path, "OPTICAL:DRAWINGS");
    RegisterDirectory registered;
    PutText(registered.path, "OPTICAL:PLANS");
    SidePath side;
    PutText(side.path, "OPTICAL:DRAWINGS");
    TestPath test;
    PutText(test.path, "OPTICAL:DRAWINGS");
    DeciderParms decider;
    PutText(decider.volume, "OPTICAL");
    decider.highWatermark = 70;
    const std::vector<std::string> samples = {
        request(code::kSetDirectoryState, state, sizeof state),
        request(code::kRegisterDirectory, registered, sizeof registered),
        request(code::kUnregisterDirectory, side, sizeof side),
        request(code::kTestPath, test, sizeof test),
        request(code::kWriteDecider, decider, sizeof decider),
        request(code::kListDirectories, DirectoryList{.most = 40}, sizeof(DirectoryList)),
        request(code::kClientId, ClientId{}, sizeof(ClientId)),
    };
    // Reads the store's revision, which is cheap enough for every round, unlike a snapshot of the
    // network.
    const auto revision = [&] {
        std::pair<std::int64_t, std::int64_t> now;
        network.Do([&](network::Network& net) { now = net.GetStore().Revision(); });
        return now;
    };
    // The whole network is read again only after something was written.
    std::string before = network.Snapshot();
    std::array<std::byte, kChunkBytes> reply{};
    for (int round = 0; round < 2000; ++round) {
        // Half of the requests keep a sound header and change only their record.
        std::string bytes = mutations.Pick(samples);
        if (mutations.OneIn(2)) {
            // A mutation may change the length of the record. Cutting or padding it to the old
            // size keeps the lengths in the header true, so that the request gets past the checks
            // of its form and the record itself is tested.
            std::string record = mutations.Mutate(bytes.substr(kRequestHeaderBytes));
            record.resize(bytes.size() - kRequestHeaderBytes, '\0');
            bytes.replace(kRequestHeaderBytes, record.size(), record);
        } else {
            bytes = mutations.Mutate(bytes);
        }
        SCOPED_TRACE(mutations.Trace(bytes));
        const auto unchanged = revision();
        // Without this, a request that leaves the reply unwritten would be judged by the result of
        // an earlier round.
        reply.fill(std::byte{0});
        const ServerResult sent = QXRequest(
            connection, kRequestFunction,
            std::span(reinterpret_cast<const std::byte*>(bytes.data()), bytes.size()), reply);
        ReplyHeader answer;
        std::memcpy(&answer, reply.data(), sizeof answer);
        if (revision() == unchanged) continue;
        const std::string after = network.Snapshot();
        // A moved revision alone is no failure, since a refused request may write and take it
        // back. What counts is that the contents are the same as before.
        if (sent != kSuccess || answer.result != 0) {
            ASSERT_EQ(after, before);
        }
        // Accepted changes add up over the rounds, so the next refusal is compared with the state
        // that the last write left.
        before = after;
    }
    network.Do(
        [](network::Network& net) { EXPECT_THAT(net.GetStore().Problems(), testing::IsEmpty()); });
}

/// A list reply whose bytes were changed: the entries are read within the reply and the count.
TEST(StorageReplies, AMutatedListIsReadWithinItsReplyAndItsCount) {
    Mutations mutations(2812);
    DirectoryList list{.most = 40, .count = 3};
    // The size of the record already takes in the first entry, so three entries need room for only
    // two more.
    std::string valid(sizeof list + 2 * DirectoryList::kEntryBytes, '\0');
    std::memcpy(valid.data(), &list, sizeof list);
    for (int entry = 0; entry < 3; ++entry) {
        const std::string path = "OPTICAL:D" + std::to_string(entry);
        valid.replace(DirectoryList::kEntriesAt + entry * DirectoryList::kEntryBytes, path.size(),
                      path);
    }
    for (int round = 0; round < 4000; ++round) {
        const std::string bytes = mutations.Mutate(valid);
        SCOPED_TRACE(mutations.Trace(bytes));
        // The reply buffer is exactly as long as the mutated bytes, so a read past them would
        // leave the reply. The bytes go in behind the reply's header, where a real answer has its
        // payload.
        JwrBuffers buffers(sizeof list, bytes.size());
        std::memcpy(buffers.ReplyBlock().data() + kReplyHeaderBytes, bytes.data(), bytes.size());
        const std::vector<std::string> entries = vktr::ListEntries<DirectoryList>(buffers);
        const auto read = buffers.Take<DirectoryList>();
        // The record can be taken exactly when the reply is long enough for it. Without a record
        // there is no count, and the list has to be empty.
        ASSERT_EQ(read.has_value(), bytes.size() >= sizeof list);
        ASSERT_LE(entries.size(), read ? read->count : 0u);
        // A mutated count may be far larger than the reply, so the reply's length limits the
        // entries as well.
        ASSERT_LE(entries.size(), bytes.size() / DirectoryList::kEntryBytes);
        // An entry that has lost its terminating zero must still end within its own field and not
        // run on into the next.
        for (const std::string& entry : entries)
            ASSERT_LT(entry.size(), DirectoryList::kEntryBytes);
    }
}

}  // namespace
