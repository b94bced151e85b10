#pragma once

// The one road from the storage commands to a server's storage service: numbered requests go out in
// fragments, their replies come back in chunks, and the first request on each connection is
// checked first.

#include <cstddef>
#include <cstring>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "client/common/results.h"
#include "client/common/storage_records.h"
#include "platform/system/library.h"
#include "platform/windows/window.h"

class TModule;

namespace vktr {

/// What each storage library takes its texts and templates from.
class QX_API NStorageModule {
public:
    NStorageModule();
    ~NStorageModule();

    /// Loads the resource library; answers false, and tells the user if asked, when it cannot.
    bool Load(bool tell = true);
    void Unload();

    HINSTANCE Instance() const { return library.Handle(); }
    TModule& Module() const { return *module; }
    /// Empty when the library has no such string.
    std::string String(int id) const;

private:
    Library library;
    std::unique_ptr<TModule> module;
};

/// A request block and a reply block: the payloads lie behind the headers that the library writes.
class QX_API JwrBuffers {
public:
    JwrBuffers(std::size_t requestPayload, std::size_t replyPayload);

    std::span<std::byte> Request() {
        return std::span(request).subspan(storage::kRequestHeaderBytes);
    }
    std::span<const std::byte> Reply() const {
        return std::span(reply).subspan(storage::kReplyHeaderBytes);
    }
    std::span<std::byte> RequestBlock() { return request; }
    std::span<std::byte> ReplyBlock() { return reply; }
    /// Zero-filled again.
    void ResizeReply(std::size_t payload);
    /// Whether the last request's code came from the service rather than from the way there.
    bool ServiceAnswered() const { return answered; }
    void SetServiceAnswered(bool fromService) { answered = fromService; }

    template <typename Record>
    void Put(const Record& record) {
        std::memcpy(Request().data(), &record, std::min(sizeof record, Request().size()));
    }
    /// None when the reply is shorter than the record.
    template <typename Record>
    std::optional<Record> Take(std::size_t at = 0) const {
        if (Reply().size() < at + sizeof(Record)) return std::nullopt;
        Record record;
        std::memcpy(&record, Reply().data() + at, sizeof record);
        return record;
    }

private:
    std::vector<std::byte> request;
    std::vector<std::byte> reply;
    bool answered = false;
};

/// The parts of a storage path.
struct StoragePath {
    std::string volume;
    /// Without a "\" at its start.
    std::string directory;
    std::string last;
};

/// The most that a path may take, with its end.
inline constexpr std::size_t kPathBytes = 80;

/// Splits "SERVER/VOLUME:DIR\NAME", "VOLUME:DIR", "SERVER_VOLUME" or "SERVER\VOLUME". None when the
/// path does not fit kPathBytes.
QX_API std::optional<StoragePath> HPARSEPATH(std::string_view path, std::string_view server);
/// "VOLUME:DIR\NAME" of the path.
QX_API std::string ServerPathOf(const StoragePath& path);

/// How many fragments a request payload of that many bytes goes in, and how long the last one is.
struct Fragments {
    std::size_t count;
    std::size_t lastLength;
    bool operator==(const Fragments&) const = default;
};
QX_API Fragments CountRequestFragments(std::size_t payload);

/// Sends the request on the server's connection, after checking the connection the first time.
/// 0, the client library's error or the service's code.
QX_API ServerResult VKTRJWRCALL(std::string_view server, std::uint16_t code, JwrBuffers& buffers);
/// The same without the check.
QX_API ServerResult CallStorageDirect(std::string_view server, std::uint16_t code,
                                      JwrBuffers& buffers);

/// Sends a request whose reply has the shape of Reply.
template <typename Reply, typename Request>
ServerResult JwrAsk(std::string_view server, std::uint16_t code, const Request& request,
                    Reply& reply) {
    JwrBuffers buffers(sizeof(Request), sizeof(Reply));
    buffers.Put(request);
    const ServerResult result = VKTRJWRCALL(server, code, buffers);
    reply = *buffers.Take<Reply>();
    return result;
}

QX_API ServerResult JwrList(std::string_view server, std::uint16_t code, JwrBuffers& buffers,
                            std::size_t countAt, std::size_t statusAt, std::size_t headBytes,
                            std::size_t entryBytes);

/// Sends a request whose reply only says whether it was done.
template <typename Request>
ServerResult JwrTell(std::string_view server, std::uint16_t code, const Request& request) {
    Request reply;
    return JwrAsk(server, code, request, reply);
}

/// The most entries that one reply of the list can carry: a reply's length, its header
/// included, is a 16-bit number, and the list's request has no way to ask for the rest.
constexpr std::size_t MostListed(std::size_t headBytes, std::size_t entryBytes) {
    return (0xFFFF - storage::kReplyHeaderBytes - headBytes) / entryBytes;
}
template <typename List>
inline constexpr std::size_t kMostListed = MostListed(sizeof(List), List::kEntryBytes);

/// How many entries a list request first asks for.
inline constexpr std::uint32_t kFirstListed = 400;

/// The buffers of a list request, the reply with room for as many entries as it asks for.
template <typename List>
JwrBuffers ListBuffers(const List& asked) {
    JwrBuffers buffers(sizeof(List), sizeof(List) + std::size_t{asked.most} * List::kEntryBytes);
    buffers.Put(asked);
    return buffers;
}

/// A list request: sent again with room for all entries when the first reply has too little.
/// Refuses a count that no reply can hold.
template <typename List>
ServerResult JwrList(std::string_view server, std::uint16_t code, JwrBuffers& buffers) {
    return JwrList(server, code, buffers, offsetof(List, count), offsetof(List, status),
                   sizeof(List), List::kEntryBytes);
}

/// After a list request failed: how many entries the service holds, when they were more than
/// any reply can carry.
template <typename List>
std::optional<std::uint32_t> TooManyToList(const JwrBuffers& buffers) {
    const std::optional<List> list = buffers.Take<List>();
    if (!list || list->status != storage::answer::kMoreEntries) return std::nullopt;
    if (list->count <= kMostListed<List>) return std::nullopt;
    return list->count;
}

/// The texts at the start of a list reply's entries, as many as it counts and holds.
template <typename List>
std::vector<std::string> ListEntries(const JwrBuffers& buffers) {
    const std::optional<List> list = buffers.Take<List>();
    const std::span text(reinterpret_cast<const char*>(buffers.Reply().data()),
                         buffers.Reply().size());
    std::vector<std::string> entries;
    for (std::size_t at = List::kEntriesAt;
         list && entries.size() < list->count && at + List::kEntryBytes <= text.size();
         at += List::kEntryBytes) {
        entries.push_back(storage::TakeText(text.subspan(at, List::kEntryBytes)));
    }
    return entries;
}

/// Whether the path names a storage directory at its volume's root.
QX_API ServerResult HJWRVERIFYROOT(std::string_view server, std::string_view path, bool& isRoot,
                                   bool check = true);

/// The storage error box: "VKTR-4.10-id: " and the texts. Answers the button.
QX_API int VKTRERROR(HWND owner, int message, std::string_view text1 = {}, int message2 = 0,
                     std::string_view text2 = {}, int message3 = 0);
/// For a request that failed: 16417 when the server has no service, nothing after the first
/// request's check has told the user, else 16385.
QX_API void ReportRequestFailure(HWND owner, ServerResult result);

/// Forgets the connections that have been checked.
QX_API void JWRSHUTDOWN();

}  // namespace vktr
