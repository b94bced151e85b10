/*
 * Carries numbered requests to a server's storage service and gathers their replies in a
 * JwrBuffers pair. VKTRJWRCALL finds the connection, runs the first-call check when it is due and
 * then hands over to CallStorageDirect, which looks up the service number, sends the request block
 * in fragments and collects the reply in chunks. The list and root helpers are built on these two
 * calls. One process-wide Wire remembers which connections were checked and holds the resources
 * for the message boxes, until JWRSHUTDOWN clears both.
 */
#include "storage/wire/wire.h"

#include <algorithm>

#include "client/qxcalls/connections.h"
#include "client/qxcalls/request.h"
#include "dircore/servers/connection_id.h"
#include "framework/messages.h"
#include "framework/resources.h"
#include "platform/classes/module.h"
#include "platform/resources/catalog.h"
#include "platform/system/format.h"
#include "platform/windows/dialog.h"
#include "platform/windows/input.h"
#include "storage/resources/ids.h"

namespace vktr {
namespace {

using namespace storage;

/// The first request on a connection answers this when the service does not admit the workstation.
constexpr ServerResult kNotAdmitted = 0x8001;
/// A reply that does not keep to its own lengths.
constexpr ServerResult kBadReply = kErrNetworkReceive;
constexpr std::size_t kNamesPerBox = 22;
constexpr std::string_view kVersion = "4.10";

struct Wire {
    NStorageModule module;
    /// The connections whose first request has been checked.
    std::vector<ConnectionHandle> checked;
    // Set by the first VKTRJWRCALL, even when its connection is not valid, so that call runs the
    // check in either case. Later calls go by the list above.
    bool listed = false;
};

/// The library's own resources are loaded when they are first needed.
Wire& Own() {
    // The load is tried again on each call while there is no instance, so a call after JWRSHUTDOWN
    // brings the resources back.
    static Wire wire;
    if (!wire.module.Instance()) wire.module.Load(/*tell=*/false);
    return wire;
}

// Low byte first: 0x0210 is stored as 10 02.
void PutWord(std::span<std::byte> bytes, std::size_t at, std::uint16_t value) {
    bytes[at] = std::byte(value & 0xFF);
    bytes[at + 1] = std::byte(value >> 8);
}

// The length is written twice in opposite byte orders: 0x0210 goes to bytes 0 and 1 as 02 10, and
// to fragmentLength as 10 02.
void PutLength(std::span<std::byte> header, std::uint16_t length) {
    header[0] = std::byte(length >> 8);
    header[1] = std::byte(length & 0xFF);
    PutWord(header, offsetof(RequestHeader, fragmentLength), length);
}

// The service number is copied out of the reply even when the request failed, so a caller must
// look at the result before using it.
ServerResult LookUpStorageService(ConnectionHandle connection, std::string_view server,
                                  std::uint32_t& service) {
    // The cut limits how many bytes are copied into the fixed request array below. The suffix is
    // joined on first, so a long server name costs the end of the suffix.
    const std::string name =
        (std::string(server) + std::string(kServiceSuffix)).substr(0, kServiceNameBytes);
    std::array<std::byte, kLookupRequestBytes> request{};
    // The request's length, high byte first as in PutLength, with byte 0 left at zero. The braces
    // make a constant above 255 a compile error.
    request[1] = std::byte{kLookupRequestBytes};
    request[2] = std::byte{2};
    request[3] = std::byte(name.size());
    std::memcpy(request.data() + 4, name.data(), name.size());
    std::array<std::byte, kLookupReplyBytes> reply{};
    const ServerResult result = QXRequest(connection, kLookupFunction, request, reply);
    std::memcpy(&service, reply.data(), sizeof service);
    return result;
}

// Sends the block as one or more requests, each with its own copy of the header.
// SendStorageRequest must have written service, code and lengths into the block before. The first
// failure ends the sending, and the remaining fragments do not go out.
ServerResult SendRequestFragments(ConnectionHandle connection, JwrBuffers& buffers) {
    const std::span<std::byte> block = buffers.RequestBlock();
    // All fragments share this reply area, so after the loop it holds the answer to the last one:
    // the first chunk of the real reply, already in its place with its header.
    const std::span<std::byte> reply =
        buffers.ReplyBlock().first(std::min(kChunkBytes, buffers.ReplyBlock().size()));
    RequestHeader header;
    std::memcpy(&header, block.data(), sizeof header);
    header.kind = kFirstRequest;
    header.moreFragments = 0;
    header.result = 0;
    header.reserved = {};
    const std::size_t payload = block.size() - kRequestHeaderBytes;
    const std::size_t count = CountRequestFragments(payload).count;
    // The count includes the fragment being sent, as it is lowered only after each request: three
    // fragments carry 3, 2 and 1.
    header.fragmentsLeft = static_cast<std::uint16_t>(count);
    if (count > 1) {
        header.moreFragments = 1;
        // Where the second fragment's payload begins, in the word at bytes 28-29.
        const std::uint16_t mark = kFragmentBytes;
        std::memcpy(header.reserved.data() + 4, &mark, sizeof mark);
    }
    std::vector<std::byte> fragment(kFragmentBytes);
    for (std::size_t sent = 0; sent < count; ++sent) {
        const std::size_t at = sent * kFragmentPayload;
        // All fragments but the last are full. With a payload of kFragmentPayload + 10 bytes the
        // second carries 10; with an empty payload a single fragment carries the header alone.
        const std::size_t length = std::min(kFragmentPayload, payload - at);
        std::memcpy(fragment.data(), &header, sizeof header);
        std::memcpy(fragment.data() + kRequestHeaderBytes, block.data() + kRequestHeaderBytes + at,
                    length);
        const std::span<std::byte> out = std::span(fragment).first(kRequestHeaderBytes + length);
        // Must follow the copy of the header, which would otherwise overwrite this fragment's own
        // length.
        PutLength(out, static_cast<std::uint16_t>(out.size()));
        if (const ServerResult result = QXRequest(connection, kRequestFunction, out, reply)) {
            return result;
        }
        --header.fragmentsLeft;
    }
    return kSuccess;
}

// Completes a reply whose first chunk SendRequestFragments left at the start of the reply block.
// Further chunks are asked for one at a time, and only their payloads are appended, so the block
// ends up with one header and an unbroken payload.
ServerResult ReceiveReplyChunks(ConnectionHandle connection, JwrBuffers& buffers) {
    const std::span<std::byte> block = buffers.ReplyBlock();
    ReplyHeader last;
    std::memcpy(&last, block.data(), sizeof last);
    // A block this small was offered whole to the first request, so there is no room for a further
    // chunk, and a reply that announces one is refused.
    if (block.size() <= kChunkBytes) {
        return last.chunkLength <= block.size() && !last.moreChunks ? kSuccess : kBadReply;
    }
    // Appending starts at kChunkBytes, so a first chunk that is not full but has successors would
    // leave a gap.
    if (last.chunkLength != kChunkBytes && last.moreChunks) return kBadReply;
    // The request for the next chunk is a bare header: bytes 2 to 5 are taken from the original
    // request, and the header of the chunk last received is sent back from byte 6 on.
    std::array<std::byte, kRequestHeaderBytes> request{};
    std::memcpy(request.data() + 2, buffers.RequestBlock().data() + 2, 4);
    std::vector<std::byte> chunk(kChunkBytes);
    std::size_t filled = kChunkBytes;
    while (last.moreChunks) {
        PutLength(request, kRequestHeaderBytes);
        std::memcpy(request.data() + 6, &last, sizeof last);
        if (const ServerResult result = QXRequest(connection, kRequestFunction, request, chunk)) {
            return result;
        }
        std::memcpy(&last, chunk.data(), sizeof last);
        // The lower bound keeps the subtraction below from wrapping round to a huge length; the
        // upper one keeps the copy inside the chunk buffer.
        if (last.chunkLength < kReplyHeaderBytes || last.chunkLength > kChunkBytes)
            return kBadReply;
        const std::size_t length = last.chunkLength - kReplyHeaderBytes;
        // Only the last chunk may be short, and no chunk may run past the block that the caller
        // provided.
        if ((last.moreChunks && length != kChunkPayload) || filled + length > block.size()) {
            return kBadReply;
        }
        std::memcpy(block.data() + filled, chunk.data() + kReplyHeaderBytes, length);
        filled += length;
    }
    // The reply's code lies in the first chunk's header.
    return kSuccess;
}

ServerResult SendStorageRequest(ConnectionHandle connection, std::uint32_t service,
                                std::uint16_t code, JwrBuffers& buffers) {
    // Both sizes, headers included, travel in 16-bit fields: 65535 bytes pass, 65536 are refused
    // before anything is sent.
    if (buffers.RequestBlock().size() > 0xFFFF || buffers.ReplyBlock().size() > 0xFFFF) {
        return kErrInvalidParameter;
    }
    RequestHeader header;
    header.service = service;
    header.code = code;
    header.expectedReply = static_cast<std::uint16_t>(buffers.ReplyBlock().size());
    header.totalLength = static_cast<std::uint16_t>(buffers.RequestBlock().size());
    // Only the header is overwritten. The payload behind it stays, which lets JwrList send the
    // same buffers twice.
    std::memcpy(buffers.RequestBlock().data(), &header, sizeof header);
    if (const ServerResult result = SendRequestFragments(connection, buffers)) return result;
    ReplyHeader first;
    std::memcpy(&first, buffers.ReplyBlock().data(), sizeof first);
    if (const ServerResult result = ReceiveReplyChunks(connection, buffers)) return result;
    // Reached only once the whole reply has arrived, so a nonzero code returned with this flag set
    // is the service's own.
    buffers.SetServiceAnswered(true);
    // Only the low word counts: 0x00018001 becomes 0x8001.
    return static_cast<ServerResult>(first.result & 0xFFFF);
}

/// Shows the names that the service reports to a workstation on its first request.
void ShowNames(const std::vector<std::string>& names) {
    const NStorageModule& module = Own().module;
    // 50 names make boxes of 22, 22 and 6. The first two also offer Cancel, which skips the boxes
    // that remain.
    for (std::size_t at = 0; at < names.size(); at += kNamesPerBox) {
        std::string text = module.String(vktr::str::kNamesHead);
        for (std::size_t i = at; i < std::min(names.size(), at + kNamesPerBox); ++i) {
            text += "\n" + names[i];
        }
        const bool more = at + kNamesPerBox < names.size();
        const int answer = MessageBox(0, text, module.String(vktr::str::kNamesCaption),
                                      (more ? MB_OKCANCEL : MB_OK) | MB_ICONINFORMATION);
        if (answer != IDOK) return;
    }
}

// Asks for the service's information, the client's number, the count of names and then the names,
// each step only if the one before succeeded. The check passes when there are no names or once
// they have been dealt with; it stays failed only when a request failed, so the result returned
// then is never 0.
ServerResult FirstCallCheck(std::string_view server) {
    ServerResult result = kSuccess;
    bool passed = false;
    {
        JwrBuffers info(sizeof(ServiceInfo), sizeof(ServiceInfo));
        result = CallStorageDirect(server, code::kServiceInfo, info);
    }
    ClientId client;
    if (!result) {
        JwrBuffers buffers(sizeof client, sizeof client);
        result = CallStorageDirect(server, code::kClientId, buffers);
        // The reply was sized for exactly this record, so Take has a value here even after a
        // failed call.
        client = *buffers.Take<ClientId>();
    }
    NameCount count;
    if (!result) {
        JwrBuffers buffers(sizeof count, sizeof count);
        buffers.Put(NameCount{.client = client.client});
        result = CallStorageDirect(server, code::kCountNames, buffers);
        count = *buffers.Take<NameCount>();
        passed = !result && count.count == 0;
    }
    // More names than any reply can hold are not asked for; the user is told how many there are,
    // and the check passes as it does when the user stops reading them.
    if (constexpr std::size_t most = MostListed(sizeof(NameCount), kNameBytes);
        !result && !passed && count.count > most) {
        VKTRERROR(0, vktr::str::kTooManyNamesBefore, std::to_string(count.count),
                  vktr::str::kTooManyNamesMiddle, std::to_string(most),
                  vktr::str::kTooManyNamesAfter);
        passed = true;
    }
    if (!result && !passed) {
        // The limit tested above keeps this size within the 16 bits that SendStorageRequest
        // accepts.
        JwrBuffers buffers(sizeof count, count.count * kNameBytes + sizeof count);
        buffers.Put(NameCount{.count = count.count, .client = client.client});
        result = CallStorageDirect(server, code::kListNames, buffers);
        if (!result) {
            const std::span<const char> text(reinterpret_cast<const char*>(buffers.Reply().data()),
                                             buffers.Reply().size());
            std::vector<std::string> names;
            // The names lie packed, each followed by one end byte, not in fixed slots: "AB" and
            // "C" start 3 bytes apart. An empty name still moves on by 1, so the loop ends.
            for (std::size_t at = kNamesAt; names.size() < count.count && at < text.size();) {
                names.push_back(TakeText(text.subspan(at)));
                at += names.back().size() + 1;
            }
            ShowNames(names);
            passed = true;
        }
    }
    // A missing service is not reported here, because ReportRequestFailure has its own message for
    // it. That function in turn keeps quiet about kNotAdmitted, which is told here.
    if (!passed && result != kErrNotFound) {
        VKTRERROR(0, result == kNotAdmitted ? vktr::str::kNotAdmitted : vktr::str::kFailed);
    }
    return passed ? kSuccess : result;
}

}  // namespace

// Rounds up, with at least one fragment: an empty payload gives one of bare header length,
// kFragmentPayload bytes give one full fragment, and one byte more gives two, the last holding a
// single byte of payload.
Fragments CountRequestFragments(std::size_t payload) {
    const std::size_t count =
        std::max<std::size_t>(1, (payload + kFragmentPayload - 1) / kFragmentPayload);
    const std::size_t rest = payload % kFragmentPayload;
    return {count, kRequestHeaderBytes + (rest == 0 && payload > 0 ? kFragmentPayload : rest)};
}

// Both are defined here because the header only declares TModule, and unique_ptr needs the
// complete type to delete it.
NStorageModule::NStorageModule() = default;
NStorageModule::~NStorageModule() = default;

bool NStorageModule::Load(bool tell) {
    library = LOADRESOURCELIB(vktr::kResourceLibrary);
    if (library) module = std::make_unique<TModule>("vktrres", library.Handle());
    if (module) return true;
    // VKTRERROR goes through Own, whose own attempt to load is silent, so a failure here cannot
    // report itself over and over.
    if (tell) VKTRERROR(0, vktr::str::kFailed);
    return false;
}

void NStorageModule::Unload() {
    // The module was made on the library's handle, so it goes first and does not outlive the
    // library.
    module.reset();
    library = Library();
}

std::string NStorageModule::String(int id) const {
    return LoadString(library.Handle(), id);
}

JwrBuffers::JwrBuffers(std::size_t requestPayload, std::size_t replyPayload)
    : request(kRequestHeaderBytes + requestPayload), reply(kReplyHeaderBytes + replyPayload) {}

void JwrBuffers::ResizeReply(std::size_t payload) {
    // Clears the old reply, its header included. Spans taken from the reply before this are no
    // longer valid.
    reply.assign(kReplyHeaderBytes + payload, std::byte{0});
}

// With the server "ACME", "ACME/SYS:\DATA\A" gives volume "SYS", directory "DATA\A" and last "A";
// "ACME_SYS" gives only the volume "SYS"; "OTHER" gives only the last part "OTHER". Names are
// compared with regard to case.
std::optional<StoragePath> HPARSEPATH(std::string_view path, std::string_view server) {
    // 79 characters pass and 80 are refused.
    if (path.size() >= kPathBytes) return std::nullopt;
    StoragePath parts;
    std::string fallback;
    if (const std::size_t colon = path.find(':'); colon != std::string_view::npos) {
        parts.volume = path.substr(0, colon);
        std::string_view directory = path.substr(colon + 1);
        if (directory.starts_with('\\')) directory.remove_prefix(1);
        parts.directory = directory;
    } else {
        std::size_t at = 0;
        while (at < server.size() && at < path.size() && path[at] == server[at]) ++at;
        if (at == server.size() || (at < path.size() && (path[at] == '_' || path[at] == '\\'))) {
            if (at < path.size()) parts.volume = path.substr(at + 1);
        } else {
            fallback = path;
        }
    }
    // Takes off the server's name and the one separator behind it: "ACME/SYS" loses 5 characters
    // and leaves "SYS".
    if (!server.empty() && parts.volume.starts_with(server)) {
        parts.volume.erase(0, std::min(parts.volume.size(), server.size() + 1));
    }
    if (parts.directory.empty()) {
        parts.last = fallback;
    } else {
        const std::size_t slash = parts.directory.rfind('\\');
        parts.last =
            slash == std::string::npos ? parts.directory : parts.directory.substr(slash + 1);
    }
    return parts;
}

// The colon is there even without a directory: "SYS:".
std::string ServerPathOf(const StoragePath& path) {
    return path.volume + ':' + path.directory;
}

ServerResult VKTRJWRCALL(std::string_view server, std::uint16_t code, JwrBuffers& buffers) {
    // Empty means that no check was due this time, which differs from a check that passed with 0.
    std::optional<ServerResult> check;
    ServerResult unreachable = kSuccess;
    {
        const WaitCursor waiting;
        const NConnectionID connection(server);
        if (!connection.IsValid()) unreachable = connection.Error();
        Wire& wire = Own();
        // A connection is checked once, even when the check fails.
        if (!wire.listed) {
            wire.listed = true;
            wire.checked.push_back(connection.ConnID());
            check = FirstCallCheck(server);
        } else if (connection.IsValid() &&
                   std::ranges::find(wire.checked, connection.ConnID()) == wire.checked.end()) {
            wire.checked.push_back(connection.ConnID());
            check = FirstCallCheck(server);
        }
    }
    // A failed check ends this call before its request is sent. The connection is on the list by
    // now, so the next call on it is sent without a new check.
    if (check && *check) return *check;
    // The connection has told the user that it failed: a request sent on one made before would be
    // carried out all the same.
    if (unreachable) return unreachable;
    return CallStorageDirect(server, code, buffers);
}

ServerResult CallStorageDirect(std::string_view server, std::uint16_t code, JwrBuffers& buffers) {
    const WaitCursor waiting;
    // Cleared first, so that an early return does not leave the flag of an earlier request
    // standing.
    buffers.SetServiceAnswered(false);
    ConnectionHandle connection = 0;
    QXGetConnectionHandle(server, connection);
    std::uint32_t service = 0;
    if (const ServerResult result = LookUpStorageService(connection, server, service)) {
        return result;
    }
    return SendStorageRequest(connection, service, code, buffers);
}

// When the status says that more entries exist, the reply is enlarged to the count that the
// service gave and the request is sent once more. A failed first call, or a reply too short to
// hold the status, is returned as it is.
ServerResult JwrList(std::string_view server, std::uint16_t code, JwrBuffers& buffers,
                     std::size_t countAt, std::size_t statusAt, std::size_t headBytes,
                     std::size_t entryBytes) {
    ServerResult result = VKTRJWRCALL(server, code, buffers);
    const auto status = buffers.Take<std::uint32_t>(statusAt);
    if (!result || !status || *status != answer::kMoreEntries) return result;
    const std::uint32_t count = buffers.Take<std::uint32_t>(countAt).value_or(0);
    // Refused before the resize, so the buffers still hold the first reply, from which
    // TooManyToList reads the count.
    if (count > MostListed(headBytes, entryBytes)) return kBadReply;
    buffers.ResizeReply(headBytes + std::size_t{count} * entryBytes);
    // The payload goes out unchanged; the new room reaches the service through expectedReply. The
    // second status is left for the caller to look at.
    return VKTRJWRCALL(server, code, buffers);
}

ServerResult HJWRVERIFYROOT(std::string_view server, std::string_view path, bool& isRoot,
                            bool check) {
    isRoot = false;
    const std::optional<StoragePath> parts = HPARSEPATH(path, server);
    if (!parts) return kErrInvalidParameter;
    // A directory with a separator lies below the root, so "DATA\A" is answered with false and
    // success without asking the server. "DATA" goes on to the request.
    if (parts->directory.find('\\') != std::string::npos) return kSuccess;
    TestPath test;
    if (!PutText(test.path, ServerPathOf(*parts))) return kErrInvalidParameter;
    test.level = TestPath::kAtRoot;
    JwrBuffers buffers(sizeof test, sizeof test);
    buffers.Put(test);
    const ServerResult result = check ? VKTRJWRCALL(server, code::kTestPath, buffers)
                                      : CallStorageDirect(server, code::kTestPath, buffers);
    if (!result) isRoot = buffers.Take<TestPath>()->answer != 0;
    return result;
}

int VKTRERROR(HWND owner, int message, std::string_view text1, int message2, std::string_view text2,
              int message3) {
    const NStorageModule& module = Own().module;
    if (!module.Instance()) {
        // Without its resources the library can say only this much.
        return MessageBox(owner, "The storage commands cannot find their resources.", "Storage",
                          MB_OK | MB_ICONSTOP);
    }
    // The texts are joined in the order of the parameters. A message number of 0 leaves its string
    // out, so a caller can put values between up to three resource strings, as FirstCallCheck does
    // with its two counts.
    std::string text = Format("%s-%s-%d: ", module.String(vktr::str::kPrefix), kVersion, message);
    text += module.String(message);
    text += text1;
    if (message2) text += module.String(message2);
    text += text2;
    if (message3) text += module.String(message3);
    return MessageBox(owner, text, module.String(vktr::str::kCaption), MB_OK);
}

void ReportRequestFailure(HWND owner, ServerResult result) {
    // The network's database, its disk full or another program holding it, is told as such.
    if (result == kNotAdmitted || ShowDatabaseFailure(result)) return;
    VKTRERROR(owner, result == kErrNotFound ? vktr::str::kNoService : vktr::str::kFailed);
}

// The next VKTRJWRCALL after this loads the resources again and checks its connection anew.
void JWRSHUTDOWN() {
    Wire& wire = Own();
    wire.checked.clear();
    wire.listed = false;
    wire.module.Unload();
}

}  // namespace vktr
