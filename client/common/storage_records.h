#pragma once

// What the console and a server's storage service say to each other through two raw requests: one
// finds the service, the other carries numbered requests in fragments and their replies in chunks.
// Numbers are little-endian unless said otherwise; texts end in a NUL within their fields.

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <string_view>

namespace storage {

inline constexpr std::uint8_t kLookupFunction = 36;
inline constexpr std::uint8_t kRequestFunction = 37;
/// Follows the server's name, with nothing between, to name its service.
inline constexpr std::string_view kServiceSuffix = "Vexor JWR Functions";
inline constexpr std::size_t kServiceNameBytes = 32;
inline constexpr std::size_t kLookupRequestBytes = 36;
inline constexpr std::size_t kLookupReplyBytes = 72;

inline constexpr std::size_t kRequestHeaderBytes = 36;
inline constexpr std::size_t kReplyHeaderBytes = 30;
inline constexpr std::size_t kFragmentBytes = 500;
inline constexpr std::size_t kChunkBytes = 512;
inline constexpr std::size_t kFragmentPayload = kFragmentBytes - kRequestHeaderBytes;
inline constexpr std::size_t kChunkPayload = kChunkBytes - kReplyHeaderBytes;

enum RequestKind : std::uint16_t { kFirstRequest = 1, kNextChunk = 2 };

/// The requests, by their codes.
namespace code {
inline constexpr std::uint16_t kLoadMedium = 0;
inline constexpr std::uint16_t kGiveBackBlank = 1;
inline constexpr std::uint16_t kFormatSide = 2;
inline constexpr std::uint16_t kGiveBackFormatted = 3;
inline constexpr std::uint16_t kRelabelSide = 4;
inline constexpr std::uint16_t kPrepareAssign = 5;
inline constexpr std::uint16_t kOtherSide = 10;
inline constexpr std::uint16_t kClientId = 11;
inline constexpr std::uint16_t kMountSide = 14;
inline constexpr std::uint16_t kDismountSide = 16;
inline constexpr std::uint16_t kServiceInfo = 17;
inline constexpr std::uint16_t kTestPath = 18;
inline constexpr std::uint16_t kListSides = 19;
inline constexpr std::uint16_t kListDirectories = 20;
inline constexpr std::uint16_t kUnregisterDirectory = 21;
inline constexpr std::uint16_t kRegisterDirectory = 22;
inline constexpr std::uint16_t kUnloadMedium = 23;
inline constexpr std::uint16_t kAssignMedium = 24;
inline constexpr std::uint16_t kAttachSide = 25;
inline constexpr std::uint16_t kSetDirectoryState = 26;
inline constexpr std::uint16_t kCountNames = 27;
inline constexpr std::uint16_t kListNames = 28;
inline constexpr std::uint16_t kDirectoryFlags = 29;
inline constexpr std::uint16_t kWriteDecider = 30;
inline constexpr std::uint16_t kReadDecider = 31;
inline constexpr std::uint16_t kOpenDrive = 32;
inline constexpr std::uint16_t kCloseDrive = 33;
}  // namespace code

/// What the service answers besides 0.
namespace answer {
inline constexpr std::uint32_t kDriveBusy = 2;
inline constexpr std::uint32_t kNoMediumWaiting = 9;
/// A list has more entries than the reply has room for; its count says how many.
inline constexpr std::uint32_t kMoreEntries = 229;
inline constexpr std::uint32_t kAssignRefused = 0x3000;
/// The user is not one whom the server trusts to manage it.
inline constexpr std::uint32_t kNoRights = 0x3001;
/// The sides are to be attached one by one.
inline constexpr std::uint32_t kAttachEachSide = 0x3004;
inline constexpr std::uint32_t kSideInUse = 0x3016;
inline constexpr std::uint32_t kUnloadRefused = 0x3019;
inline constexpr std::uint32_t kNoSuchMedium = 0x3020;
inline constexpr std::uint32_t kNoSuchDirectory = 0x3021;
inline constexpr std::uint32_t kLabelTaken = 0x3022;
}  // namespace answer

/// The flag of request kDirectoryFlags that keeps a directory's media in.
inline constexpr std::uint32_t kKeepMediaIn = 0x800000;
/// Byte 16 of kServiceInfo's reply of a service that takes decider settings.
inline constexpr std::uint8_t kDecidesMigration = 0xFF;
/// Side states of a loaded medium.
inline constexpr std::uint32_t kSideLabelled = 2;

#pragma pack(push, 1)

struct RequestHeader {
    /// High byte first.
    std::array<std::uint8_t, 2> fragmentLengthBE{};
    std::uint32_t service = 0;
    std::uint16_t code = 0;
    std::uint32_t result = 0;
    std::uint16_t expectedReply = 0;
    std::uint16_t totalLength = 0;
    std::uint16_t kind = kFirstRequest;
    std::uint16_t moreFragments = 0;
    std::uint16_t fragmentsLeft = 0;
    std::uint16_t fragmentLength = 0;
    std::array<std::uint8_t, 12> reserved{};
};
static_assert(sizeof(RequestHeader) == kRequestHeaderBytes);
static_assert(offsetof(RequestHeader, code) == 6 && offsetof(RequestHeader, expectedReply) == 12);
static_assert(offsetof(RequestHeader, kind) == 16 && offsetof(RequestHeader, fragmentLength) == 22);

/// A continuation request carries the whole of the last chunk's header back in its bytes 6-35, so
/// the header holds where the service is in the reply.
struct ReplyHeader {
    std::uint16_t reserved0 = 0;
    std::uint32_t result = 0;
    std::uint32_t service = 0;
    /// Lands on the request kind of a continuation request.
    std::uint16_t nextKind = kNextChunk;
    std::uint16_t moreChunks = 0;
    std::uint16_t reserved1 = 0;
    std::uint16_t chunkLength = 0;
    std::uint32_t cursor = 0;
    std::uint32_t token = 0;
    std::uint32_t reserved2 = 0;
};
static_assert(sizeof(ReplyHeader) == kReplyHeaderBytes);
static_assert(offsetof(ReplyHeader, result) == 2 && offsetof(ReplyHeader, nextKind) == 10);
static_assert(offsetof(ReplyHeader, moreChunks) == 12 && offsetof(ReplyHeader, chunkLength) == 16);

using Name63 = std::array<char, 63>;

struct MediumDescription {
    Name63 medium{};
    std::uint32_t side1State = 0;
    Name63 side1Label{};
    std::uint32_t side1Value = 0;
    std::uint32_t side2State = 0;
    Name63 side2Label{};
    std::uint32_t side2Value = 0;
};
static_assert(sizeof(MediumDescription) == 205);
static_assert(offsetof(MediumDescription, side1Value) == 130 &&
              offsetof(MediumDescription, side2Label) == 138 &&
              offsetof(MediumDescription, side2Value) == 201);

struct MediumBySide {
    Name63 medium{};
    std::uint32_t sideValue = 0;
};
static_assert(sizeof(MediumBySide) == 67);

struct FormatSide {
    Name63 medium{};
    std::uint32_t sideValue = 0;
    Name63 label{};
};
static_assert(sizeof(FormatSide) == 130 && offsetof(FormatSide, label) == 67);

struct MediumByLabel {
    Name63 medium{};
    Name63 label{};
};
static_assert(sizeof(MediumByLabel) == 126);

struct RelabelSide {
    Name63 medium{};
    Name63 oldLabel{};
    Name63 newLabel{};
};
static_assert(sizeof(RelabelSide) == 189 && offsetof(RelabelSide, newLabel) == 126);

struct PrepareAssign {
    Name63 medium{};
    std::uint32_t side1Value = 0;
    std::uint32_t side2Value = 0;
};
static_assert(sizeof(PrepareAssign) == 71);

/// The label of one side in, that of the other out.
using OtherSide = RelabelSide;

struct ClientId {
    std::uint32_t client = 0;
};
static_assert(sizeof(ClientId) == 4);

struct SidePath {
    std::array<char, 263> path{};
};
static_assert(sizeof(SidePath) == 263);

struct ServiceInfo {
    std::array<char, 16> storageVolume{};
    std::uint8_t decides = 0;
};
static_assert(sizeof(ServiceInfo) == 17);

struct TestPath {
    enum Level : std::uint32_t { kAtRoot = 1, kAnyPath = 2 };

    /// Set only to ask whether a label is in use on that volume.
    std::array<char, 16> volume{};
    std::array<char, 76> path{};
    std::uint16_t answer = 0;
    std::uint16_t reserved = 0;
    std::uint32_t level = kAtRoot;
};
static_assert(sizeof(TestPath) == 100);
static_assert(offsetof(TestPath, answer) == 92 && offsetof(TestPath, level) == 96);

/// The media of a storage directory: side labels, each at the start of an entry.
struct SideList {
    static constexpr std::size_t kEntryBytes = 86;
    static constexpr std::size_t kEntriesAt = 88;

    std::array<char, 76> directory{};
    std::uint32_t most = 0;
    std::uint32_t count = 0;
    std::uint32_t status = 0;
    std::array<char, kEntryBytes> first{};
};
static_assert(sizeof(SideList) == 174 && offsetof(SideList, count) == 80 &&
              offsetof(SideList, first) == SideList::kEntriesAt);

/// The storage directories: paths, each at the start of an entry.
struct DirectoryList {
    static constexpr std::size_t kEntryBytes = 76;
    static constexpr std::size_t kEntriesAt = 12;

    std::uint32_t most = 0;
    std::uint32_t count = 0;
    std::uint32_t status = 0;
    std::array<char, kEntryBytes> first{};
};
static_assert(sizeof(DirectoryList) == 88 && offsetof(DirectoryList, first) == 12);

struct RegisterDirectory {
    enum Kind : std::uint16_t { kAgain = 0, kCreate = 1 };

    std::uint32_t client = 0;
    std::array<char, 46> path{};
    std::uint16_t kind = kCreate;
};
static_assert(sizeof(RegisterDirectory) == 52 && offsetof(RegisterDirectory, kind) == 50);

/// Request kUnloadMedium takes paths of side directories, kAssignMedium side labels.
struct BothSides {
    std::array<char, 63> reserved{};
    std::array<char, 67> side1{};
    std::array<char, 67> side2{};
    std::uint32_t user = 0;
    Name63 holder{};
    std::uint32_t holderNumber = 0;
};
static_assert(sizeof(BothSides) == 268 && offsetof(BothSides, side2) == 130 &&
              offsetof(BothSides, user) == 197 && offsetof(BothSides, holder) == 201 &&
              offsetof(BothSides, holderNumber) == 264);

struct AttachSide {
    std::array<char, 80> label{};
};
static_assert(sizeof(AttachSide) == 80);

struct DirectoryState {
    enum State : std::uint16_t { kOff = 0, kOn = 1 };

    std::uint16_t state = kOff;
    std::array<char, 80> path{};
};
static_assert(sizeof(DirectoryState) == 82);

struct NameCount {
    std::uint32_t count = 0;
    std::uint32_t client = 0;
    std::uint8_t reserved = 0;
};
static_assert(sizeof(NameCount) == 9);
inline constexpr std::size_t kNameBytes = 46;
inline constexpr std::size_t kNamesAt = 8;

struct DirectoryFlags {
    std::array<char, 86> directory{};
    std::uint32_t flags = 0;
};
static_assert(sizeof(DirectoryFlags) == 90);

/// The settings that decide when files of a volume migrate to the media.
struct DeciderParms {
    std::uint32_t reserved0 = 0;
    std::uint32_t changed = 0;
    std::uint32_t reserved1 = 0;
    std::array<std::uint32_t, 3> options{};
    std::uint32_t highWatermark = 0;
    std::uint32_t lowWatermark = 0;
    std::uint32_t hour = 0;
    std::uint32_t minute = 0;
    std::uint32_t reserved2 = 0;
    std::uint32_t option4 = 0;
    std::array<std::uint32_t, 8> values{};
    std::array<std::uint32_t, 8> reserved3{};
    std::array<char, 20> volume{};
};
static_assert(sizeof(DeciderParms) == 132);
static_assert(offsetof(DeciderParms, options) == 12 &&
              offsetof(DeciderParms, highWatermark) == 24 && offsetof(DeciderParms, minute) == 36 &&
              offsetof(DeciderParms, option4) == 44 && offsetof(DeciderParms, values) == 48 &&
              offsetof(DeciderParms, volume) == 112);

/// The bits of DeciderParms::changed, and of the fields that the service refused.
namespace changed {
inline constexpr std::uint32_t kOption1 = 0x1;
inline constexpr std::uint32_t kOption2 = 0x2;
inline constexpr std::uint32_t kOption3 = 0x4;
inline constexpr std::uint32_t kWatermarks = 0x8;
inline constexpr std::uint32_t kHour = 0x10;
inline constexpr std::uint32_t kMinute = 0x20;
inline constexpr std::uint32_t kOption4 = 0x80;
/// Of value 1; the others follow.
inline constexpr std::uint32_t kValue1 = 0x100;
}  // namespace changed

struct OneByte {
    std::uint8_t unused = 0;
};
static_assert(sizeof(OneByte) == 1);

#pragma pack(pop)

/// Copies the text and its NUL into the field; false, with the field untouched, when they do not
/// fit.
template <std::size_t N>
bool PutText(std::array<char, N>& field, std::string_view text) {
    if (text.size() >= N || text.find('\0') != std::string_view::npos) return false;
    field.fill('\0');
    std::ranges::copy(text, field.begin());
    return true;
}

/// The text up to its NUL, or the whole field when it has none.
inline std::string TakeText(std::span<const char> field) {
    return {field.begin(), std::ranges::find(field, '\0')};
}

}  // namespace storage
