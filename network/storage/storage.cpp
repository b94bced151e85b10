/*
 * Answers a server's storage service requests about directories on a volume and two-sided media
 * whose sides become subdirectories of them. A client first looks up the service's ID by name,
 * then sends requests that may arrive in fragments; a whole request is checked against a table of
 * codes and sizes, handled, and its reply sent in chunks. Directories, media and settings live in
 * tables, while unfinished transfers and loaded drives are kept in memory per connection. A medium
 * moves from waiting to the drive, and is assigned once both sides have their directories.
 * Refusals raised through Require end the call, whereas answer codes travel back inside a reply.
 */
#include "network/storage/storage.h"

#include <algorithm>
#include <map>

#include "client/common/storage_records.h"
#include "network/network.h"
#include "network/servers/bindery.h"
#include "network/volumes/entries.h"
#include "network/volumes/node.h"
#include "network/volumes/provisioning.h"
#include "network/volumes/server_path.h"
#include "platform/system/text.h"

namespace network {
namespace {

using namespace storage;

// Directory paths and the volumes of the settings ignore case in comparisons, but medium names do
// not. A volume's settings take one row for each field, whose `field` is the byte offset in
// DeciderParms; moving a member there would give stored rows another meaning.
const Tables kTables(R"(
    CREATE TABLE storage_services (
        server INTEGER PRIMARY KEY REFERENCES servers ON DELETE CASCADE,
        volume TEXT NOT NULL);
    CREATE TABLE storage_directories (
        server INTEGER NOT NULL REFERENCES storage_services ON DELETE CASCADE,
        path TEXT NOT NULL COLLATE NOCASE,
        enabled INTEGER NOT NULL,
        PRIMARY KEY (server, path));
    CREATE TABLE storage_media (
        id INTEGER PRIMARY KEY,
        server INTEGER NOT NULL REFERENCES storage_services ON DELETE CASCADE,
        name TEXT NOT NULL,
        place INTEGER NOT NULL,
        label1 TEXT NOT NULL,
        label2 TEXT NOT NULL,
        UNIQUE (server, name));
    CREATE TABLE storage_deciders (
        server INTEGER NOT NULL REFERENCES storage_services ON DELETE CASCADE,
        volume TEXT NOT NULL COLLATE NOCASE,
        field INTEGER NOT NULL,
        value INTEGER NOT NULL,
        PRIMARY KEY (server, volume, field));
)",
                     3);

/// A volume without settings decides with these.
constexpr DeciderParms Defaults() {
    // These values pass the checks in kDeciderFields, for instance 50 below 80 for the watermarks.
    // WriteDecider starts from them; ReadDecider does not, and reports zeros for a volume that has
    // no rows.
    DeciderParms parms;
    parms.highWatermark = 80;
    parms.lowWatermark = 50;
    parms.hour = 3;
    parms.values = {20, 30, 2, 20, 60, 60, 60, 0};
    return parms;
}

/// The settings, each with its byte offset and its bit of the change mask.
struct DeciderField {
    // Serves both as the place in the record and as the key of the stored row.
    int offset;
    std::uint32_t bit;
    // Gets the whole record rather than one value, so that a rule can span several fields.
    bool (*valid)(const DeciderParms&);
};

constexpr bool AnyValue(const DeciderParms&) {
    return true;
}

// Marks of 80 and 50 pass, while 50 and 50 do not, since the low one has to be strictly below.
// Both watermark entries use this check and share one change bit, so the pair is accepted or
// refused as a whole.
constexpr bool ValidWatermarks(const DeciderParms& p) {
    return p.highWatermark <= 100 && p.lowWatermark < p.highWatermark;
}

// A setting that is not listed here is neither stored nor checked. The minute has to fall on a
// quarter of an hour: 0, 15, 30 and 45 pass, 50 does not.
constexpr DeciderField kDeciderFields[] = {
    {12, changed::kOption1, [](const DeciderParms& p) { return p.options[0] <= 1; }},
    {16, changed::kOption2, [](const DeciderParms& p) { return p.options[1] <= 1; }},
    {20, changed::kOption3, [](const DeciderParms& p) { return p.options[2] <= 1; }},
    {24, changed::kWatermarks, ValidWatermarks},
    {28, changed::kWatermarks, ValidWatermarks},
    {32, changed::kHour, [](const DeciderParms& p) { return p.hour <= 23; }},
    {36, changed::kMinute,
     [](const DeciderParms& p) { return p.minute < 60 && p.minute % 15 == 0; }},
    {44, changed::kOption4, [](const DeciderParms& p) { return p.option4 <= 1; }},
    {48, changed::kValue1, AnyValue},
    {52, changed::kValue1 << 1, AnyValue},
    {56, changed::kValue1 << 2, AnyValue},
    {60, changed::kValue1 << 3, [](const DeciderParms& p) { return p.values[3] <= 99; }},
    // Intervals and limits of time take at least a minute.
    {64, changed::kValue1 << 4, [](const DeciderParms& p) { return p.values[4] > 0; }},
    {68, changed::kValue1 << 5, [](const DeciderParms& p) { return p.values[5] > 0; }},
    {72, changed::kValue1 << 6, [](const DeciderParms& p) { return p.values[6] > 0; }},
    {76, changed::kValue1 << 7, AnyValue},
};

// The offset has to be that of a 32-bit member, as listed in kDeciderFields. The result refers
// into `parms`, so assigning to it changes the record.
std::uint32_t& FieldAt(DeciderParms& parms, int offset) {
    return *reinterpret_cast<std::uint32_t*>(reinterpret_cast<std::byte*>(&parms) + offset);
}

/// "VOLUME" and "DIRECTORY\SUB" of "VOLUME:DIRECTORY\SUB"; refuses a text without a volume.
std::pair<std::string, std::string> SplitPath(std::string_view path) {
    // Splits at the first colon. "VOL:" passes with an empty directory, so callers that need a
    // directory check for one themselves, while ":DIR" is refused.
    const std::size_t colon = path.find(':');
    Require(colon != std::string_view::npos && colon > 0, kErrInvalidPath);
    return {ToUpper(path.substr(0, colon)), ToUpper(path.substr(colon + 1))};
}

// "VOL:DIR\SIDE1" gives "SIDE1", "VOL:DIR" gives "DIR", and a bare "side1" gives "SIDE1".
std::string LastComponent(std::string_view label) {
    const std::size_t at = label.find_last_of(":\\");
    return ToUpper(at == std::string_view::npos ? label : label.substr(at + 1));
}

// "vol:dir\side1" gives "VOL:DIR". A text without a backslash, such as "VOL:DIR", gives an empty
// string, which callers take to mean that it lies in no storage directory. The result is in
// capitals, so whatever it is compared with has to be as well.
std::string ParentOf(std::string_view label) {
    const std::size_t at = label.rfind('\\');
    return at == std::string_view::npos ? std::string() : ToUpper(label.substr(0, at));
}

/// What a workstation has under way with the services: replies that go out in chunks, requests
/// that come in fragments, and the clients that have asked for an identifier.
class StorageSessions {
public:
    explicit StorageSessions(Network&) {}

    // The payload is kept whole; the client's echoed header says where the next chunk begins. The
    // token ties that echo to this reply and not to an earlier one.
    struct Reply {
        std::uint32_t token = 0;
        std::uint32_t result = 0;
        std::vector<std::byte> payload;
    };
    struct Assembly {
        // The header of the latest fragment, against which the next one is checked.
        RequestHeader header;
        std::vector<std::byte> payload;
    };

    // A reply is kept here only when its first chunk leaves something over, and goes once the last
    // chunk has been sent.
    std::map<ConnectionHandle, Reply> replies;
    std::map<ConnectionHandle, Assembly> assemblies;
    /// The medium that each workstation has taken into the drive, until its load dialog closes.
    std::map<ConnectionHandle, std::int64_t> drives;
    std::uint32_t nextToken = 1;
    // Starts at 1, so RegisterDirectory can refuse 0 as a number that was never handed out.
    std::uint32_t nextClient = 1;
};

// AnswerStorageLookup hands this number out, and a request whose header carries another is
// refused.
std::uint32_t ServiceIdOf(const Server& server) {
    return static_cast<std::uint32_t>(server.id);
}

// Copies instead of casting, so the bytes need no alignment. When there are fewer bytes than the
// record takes, its remaining part stays as construction left it.
template <typename Record>
Record Read(std::span<const std::byte> bytes) {
    Record record;
    std::memcpy(&record, bytes.data(), std::min(sizeof record, bytes.size()));
    return record;
}

// Cuts the record off at the end of the buffer. `at` must not lie beyond that end, or the unsigned
// subtraction would wrap round to a huge length.
template <typename Record>
void Write(std::vector<std::byte>& bytes, const Record& record, std::size_t at = 0) {
    std::memcpy(bytes.data() + at, &record, std::min(sizeof record, bytes.size() - at));
}

}  // namespace

StorageService::StorageService(Network& network, const Server& server)
    : network(network), server(server) {}

// The volume is stored in capitals because RegisterDirectory compares it with the capitalised
// volume that SplitPath returns.
void StorageService::Offer(Network& network, const Server& server, std::string_view volume) {
    network.GetStore().Execute(
        "INSERT OR REPLACE INTO storage_services (server, volume) VALUES (?, ?)", server.id,
        ToUpper(volume));
}

bool StorageService::IsOffered() const {
    return network.GetStore().Exists("SELECT 1 FROM storage_services WHERE server = ?", server.id);
}

// Empty where the service is not offered. No path matches that, since SplitPath refuses an empty
// volume.
std::string StorageService::StorageVolume() const {
    return network.GetStore()
        .SelectOne<std::string>("SELECT volume FROM storage_services WHERE server = ?", server.id)
        .value_or("");
}

void StorageService::AddDirectory(std::string_view path) {
    const auto [volume, directory] = SplitPath(path);
    // A storage directory lies directly under the volume's root: "VOL:ARCHIVE" passes,
    // "VOL:ARCHIVE\OLD" does not.
    Require(!directory.empty() && directory.find('\\') == std::string::npos, kErrInvalidPath);
    MakeDirectories(SystemSession(network, server, volume), directory);
    // A plain insertion, so a path that is already registered violates the primary key.
    // RegisterDirectory looks for that beforehand and gives an answer code instead.
    network.GetStore().Execute(
        "INSERT INTO storage_directories (server, path, enabled) VALUES (?, ?, 1)", server.id,
        volume + ':' + directory);
}

// The row order is the order of registration. Directories that are switched off are listed too.
std::vector<std::string> StorageService::Directories() const {
    return network.GetStore().SelectAll<std::string>(
        "SELECT path FROM storage_directories WHERE server = ? ORDER BY rowid", server.id);
}

bool StorageService::IsDirectoryOn(std::string_view path) const {
    return network.GetStore().Exists(
        "SELECT 1 FROM storage_directories WHERE server = ? AND path = ? AND enabled = 1",
        server.id, path);
}

StorageMedium StorageService::AddMedium(StorageMedium medium) {
    // A medium with both labels counts as assigned whatever place the caller gave, and its two
    // directories are made at once. With a label left empty, the given place stands and nothing is
    // made on a volume.
    if (!medium.label1.empty() && !medium.label2.empty()) {
        medium.place = MediumPlace::kAssigned;
        for (const std::string& label : {medium.label1, medium.label2}) {
            const auto [volume, directory] = SplitPath(label);
            MakeDirectories(SystemSession(network, server, volume), directory);
        }
    }
    medium.id = network.GetStore().Insert(
        "INSERT INTO storage_media (server, name, place, label1, label2) VALUES (?, ?, ?, ?, ?)",
        server.id, medium.name, medium.place, medium.label1, medium.label2);
    return medium;
}

// The order by ID matters to LoadMedium, which takes the first medium that is waiting.
std::vector<StorageMedium> StorageService::Media() const {
    std::vector<StorageMedium> media;
    for (Query row = network.GetStore().Select("SELECT id, name, place, label1, label2 FROM "
                                               "storage_media WHERE server = ? ORDER BY id",
                                               server.id);
         row.Next();) {
        media.push_back({row.Get<std::int64_t>(0), row.Get<std::string>(1), row.Get<MediumPlace>(2),
                         row.Get<std::string>(3), row.Get<std::string>(4)});
    }
    return media;
}

// Gives only what is stored, as pairs of byte offset and value. A volume whose settings were never
// written gives an empty list, and the callers decide what stands in for it.
std::vector<std::pair<int, std::uint32_t>> StorageService::Decider(std::string_view volume) const {
    std::vector<std::pair<int, std::uint32_t>> fields;
    for (Query row = network.GetStore().Select(
             "SELECT field, value FROM storage_deciders WHERE server = ? AND volume = ? ORDER BY "
             "field",
             server.id, volume);
         row.Next();) {
        fields.emplace_back(row.Get<int>(0), row.Get<std::uint32_t>(1));
    }
    return fields;
}

/// One request of a client, whole: its code, its payload, and the room that its reply has.
class StorageRequest {
public:
    StorageRequest(StorageService& service, StorageSessions& sessions, const Connection& connection,
                   std::uint16_t code, std::span<const std::byte> payload, std::size_t replyBytes)
        : service(service),
          store(service.network.GetStore()),
          sessions(sessions),
          connection(connection),
          code(code),
          payload(payload),
          reply(replyBytes) {
        // The reply starts as a copy of the request, with zeros after it, so a handler that
        // returns only a code sends the client's own record back. With 9 bytes of payload and room
        // for 100, the last 91 are zero.
        std::memcpy(reply.data(), payload.data(), std::min(payload.size(), replyBytes));
    }

    /// The service's answer; a malformed request is refused before anything is changed.
    std::uint32_t Answer();
    std::vector<std::byte>& Reply() { return reply; }

private:
    /// Only those whom the server trusts to manage it change its storage.
    enum Use : bool { kLooks, kChanges };
    // `request` is the exact payload size and `reply` the least room for an answer. Handlers rely
    // on both having been checked before they run.
    struct Shape {
        std::uint16_t code;
        std::size_t request;
        std::size_t reply;
        Use use;
        std::uint32_t (StorageRequest::*answer)();
    };
    static const Shape kShapes[];

    template <typename Record>
    Record In() const {
        return Read<Record>(payload);
    }

    // For requests that need no work here, such as opening the drive or dismounting a side: they
    // succeed and change nothing.
    std::uint32_t Ok() { return 0; }
    std::uint32_t ServiceInfo();
    std::uint32_t ClientId();
    std::uint32_t TestPath();
    std::uint32_t ListDirectories();
    std::uint32_t ListSides();
    std::uint32_t LoadMedium();
    std::uint32_t CloseDrive();
    std::uint32_t GiveBackBlank();
    std::uint32_t GiveBackFormatted();
    std::uint32_t FormatSide();
    std::uint32_t RelabelSide();
    std::uint32_t PrepareAssign();
    std::uint32_t AssignMedium();
    std::uint32_t AttachSide();
    std::uint32_t MountSide();
    std::uint32_t OtherSide();
    std::uint32_t UnloadMedium();
    std::uint32_t SetDirectoryState();
    std::uint32_t UnregisterDirectory();
    std::uint32_t RegisterDirectory();
    std::uint32_t CountNames();
    std::uint32_t ListNames();
    std::uint32_t DirectoryFlags();
    std::uint32_t WriteDecider();
    std::uint32_t ReadDecider();

    bool MayManage() const;
    std::optional<StorageMedium> InDrive() const;
    std::optional<StorageMedium> WithLabel(std::string_view label) const;
    std::optional<StorageMedium> Named(std::string_view name) const;
    void SaveLabels(const StorageMedium& medium);
    bool IsStorageDirectory(std::string_view path) const;
    bool LabelInUse(std::string_view label, std::int64_t besides) const;
    /// The path of an object name that begins with the server's name and "/".
    std::string WithoutServer(std::string_view name) const;
    std::vector<std::string> SwitchedOff() const;
    VolumeSession Session(std::string_view volume) const {
        return SystemSession(service.network, service.server, volume);
    }
    std::optional<Node> FindDirectory(std::string_view path) const;

    StorageService& service;
    Store& store;
    StorageSessions& sessions;
    const Connection& connection;
    std::uint16_t code;
    // A view of bytes that the caller owns, which therefore have to outlive the request.
    std::span<const std::byte> payload;
    std::vector<std::byte> reply;
};

// The first entry with a matching code is taken. A new request that alters media, directories or
// settings has to be marked kChanges, as that mark alone makes Answer ask for the right to manage
// the server.
const StorageRequest::Shape StorageRequest::kShapes[] = {
    {code::kLoadMedium, 205, 205, kChanges, &StorageRequest::LoadMedium},
    {code::kGiveBackBlank, 67, 67, kChanges, &StorageRequest::GiveBackBlank},
    {code::kFormatSide, 130, 130, kChanges, &StorageRequest::FormatSide},
    {code::kGiveBackFormatted, 126, 126, kChanges, &StorageRequest::GiveBackFormatted},
    {code::kRelabelSide, 189, 189, kChanges, &StorageRequest::RelabelSide},
    {code::kPrepareAssign, 71, 71, kChanges, &StorageRequest::PrepareAssign},
    {code::kOtherSide, 189, 189, kLooks, &StorageRequest::OtherSide},
    {code::kClientId, 4, 4, kLooks, &StorageRequest::ClientId},
    {code::kMountSide, 263, 263, kChanges, &StorageRequest::MountSide},
    {code::kDismountSide, 263, 263, kChanges, &StorageRequest::Ok},
    {code::kServiceInfo, 17, 17, kLooks, &StorageRequest::ServiceInfo},
    {code::kTestPath, 100, 100, kLooks, &StorageRequest::TestPath},
    {code::kListSides, 174, 174, kLooks, &StorageRequest::ListSides},
    {code::kListDirectories, 88, 88, kLooks, &StorageRequest::ListDirectories},
    {code::kUnregisterDirectory, 263, 263, kChanges, &StorageRequest::UnregisterDirectory},
    {code::kRegisterDirectory, 52, 52, kChanges, &StorageRequest::RegisterDirectory},
    {code::kUnloadMedium, 268, 268, kChanges, &StorageRequest::UnloadMedium},
    {code::kAssignMedium, 268, 268, kChanges, &StorageRequest::AssignMedium},
    {code::kAttachSide, 80, 80, kChanges, &StorageRequest::AttachSide},
    {code::kSetDirectoryState, 82, 82, kChanges, &StorageRequest::SetDirectoryState},
    {code::kCountNames, 9, 9, kLooks, &StorageRequest::CountNames},
    {code::kListNames, 9, 9, kLooks, &StorageRequest::ListNames},
    {code::kDirectoryFlags, 90, 90, kLooks, &StorageRequest::DirectoryFlags},
    {code::kWriteDecider, 132, 132, kChanges, &StorageRequest::WriteDecider},
    {code::kReadDecider, 132, 132, kLooks, &StorageRequest::ReadDecider},
    {code::kOpenDrive, 1, 1, kLooks, &StorageRequest::Ok},
    {code::kCloseDrive, 1, 1, kLooks, &StorageRequest::CloseDrive},
};

// Checks the code first, then the sizes, then the rights, and only then calls the handler. An
// unknown code or a wrong size is a refusal without a reply; lacking rights is an ordinary answer.
std::uint32_t StorageRequest::Answer() {
    const Shape* shape = std::ranges::find(kShapes, code, &Shape::code);
    Require(shape != std::end(kShapes), kErrNotSupported);
    // Lists say themselves how many entries their reply has room for.
    Require(payload.size() == shape->request && reply.size() >= shape->reply, kErrInvalidParameter);
    if (shape->use == kChanges && !MayManage()) {
        // The settings answer with the fields that they refuse: all that were to change.
        return code == code::kWriteDecider ? In<DeciderParms>().changed : answer::kNoRights;
    }
    return (this->*shape->answer)();
}

// Judged by the connection's login, at the time of each request that changes something.
bool StorageRequest::MayManage() const {
    return Bindery(service.network, service.server, connection.user).Manages(connection.user);
}

// The server has one drive for all its workstations, since LoadMedium does not take a second
// medium while one is in it. Which connection loaded the medium is known only to the sessions.
std::optional<StorageMedium> StorageRequest::InDrive() const {
    for (StorageMedium& medium : service.Media()) {
        if (medium.place == MediumPlace::kInDrive) return medium;
    }
    return std::nullopt;
}

std::optional<StorageMedium> StorageRequest::WithLabel(std::string_view label) const {
    for (StorageMedium& medium : service.Media()) {
        // An empty label must match nothing, because a side that has not been formatted has an
        // empty label as well.
        if (!label.empty() && (EqualsIgnoringCase(medium.label1, label) ||
                               EqualsIgnoringCase(medium.label2, label))) {
            return medium;
        }
    }
    return std::nullopt;
}

std::optional<StorageMedium> StorageRequest::Named(std::string_view name) const {
    for (StorageMedium& medium : service.Media()) {
        if (medium.name == name) return medium;
    }
    return std::nullopt;
}

// Stores the place along with the labels, so it also serves the handlers that merely move a
// medium.
void StorageRequest::SaveLabels(const StorageMedium& medium) {
    store.Execute("UPDATE storage_media SET place = ?, label1 = ?, label2 = ? WHERE id = ?",
                  medium.place, medium.label1, medium.label2, medium.id);
}

// Also true for a directory that is switched off; IsDirectoryOn asks for the switch as well.
bool StorageRequest::IsStorageDirectory(std::string_view path) const {
    return store.Exists("SELECT 1 FROM storage_directories WHERE server = ? AND path = ?",
                        service.server.id, path);
}

// Compares last components only, so "VOL:A\SIDE1" and "VOL:B\SIDE1" clash although they lie in
// different directories. The medium `besides` is left out, so its own labels do not count; 0
// leaves out none, as the row IDs start at 1.
bool StorageRequest::LabelInUse(std::string_view label, std::int64_t besides) const {
    const std::string name = LastComponent(label);
    return std::ranges::any_of(service.Media(), [&](const StorageMedium& medium) {
        return medium.id != besides &&
               ((!medium.label1.empty() && LastComponent(medium.label1) == name) ||
                (!medium.label2.empty() && LastComponent(medium.label2) == name));
    });
}

// On server FS1, "fs1/vol:\dir" gives "VOL:DIR". A name without a slash, or of another server,
// gives an empty string, which no registered directory has, so the callers answer
// kNoSuchDirectory.
std::string StorageRequest::WithoutServer(std::string_view name) const {
    const std::size_t slash = name.find('/');
    if (slash == std::string_view::npos ||
        !EqualsIgnoringCase(name.substr(0, slash), service.server.name)) {
        return {};
    }
    std::string path = ToUpper(name.substr(slash + 1));
    // "VOLUME:\DIR" names what "VOLUME:DIR" does.
    if (const std::size_t colon = path.find(':');
        colon != std::string::npos && path.compare(colon + 1, 1, "\\") == 0) {
        path.erase(colon + 1, 1);
    }
    return path;
}

// CountNames and ListNames both work from this list, so the count that a client was given can be
// compared with the names.
std::vector<std::string> StorageRequest::SwitchedOff() const {
    return store.SelectAll<std::string>(
        "SELECT path FROM storage_directories WHERE server = ? AND enabled = 0 ORDER BY rowid",
        service.server.id);
}

std::optional<Node> StorageRequest::FindDirectory(std::string_view path) const {
    // Stands outside the try, so a text without a volume is still refused to the caller.
    const auto [volume, directory] = SplitPath(path);
    try {
        Node node = Follow(Session(volume), directory);
        if (node.IsDirectory()) return node;
    } catch (const Refusal&) {
    }
    return std::nullopt;
}

std::uint32_t StorageRequest::ServiceInfo() {
    storage::ServiceInfo info;
    PutText(info.storageVolume, service.StorageVolume());
    info.decides = kDecidesMigration;
    Write(reply, info);
    return 0;
}

std::uint32_t StorageRequest::ClientId() {
    // The number is taken and then raised, so the first client gets 1 and no two get the same
    // until the counter wraps.
    Write(reply, storage::ClientId{sessions.nextClient++});
    return 0;
}

std::uint32_t StorageRequest::TestPath() {
    storage::TestPath test = In<storage::TestPath>();
    const std::string path = TakeText(test.path);
    // With a volume given, the question is whether a label is taken. The labels of the medium in
    // the drive are left out, so it may keep its own.
    if (!TakeText(test.volume).empty()) {
        const std::optional<StorageMedium> loading = InDrive();
        test.answer = LabelInUse(path, loading ? loading->id : 0);
    } else if (test.level == storage::TestPath::kAtRoot) {
        test.answer = path.find('\\') == std::string::npos && IsStorageDirectory(path);
    } else {
        // Below the root, a path passes as a storage directory or as the label of a side directly
        // inside one: for "VOL:ARCH\SIDE1", "VOL:ARCH" has to be registered and some medium has to
        // carry the full label.
        test.answer = IsStorageDirectory(path) ||
                      (IsStorageDirectory(ParentOf(path)) && WithLabel(path).has_value());
    }
    Write(reply, test);
    return 0;
}

/// Lays the entries out after the list's head, or, when they do not fit, asks for more room.
template <typename List>
std::uint32_t PutEntries(std::vector<std::byte>& reply, List list,
                         const std::vector<std::string>& entries) {
    // The head's room for one entry does not count.
    const std::size_t room = (reply.size() - sizeof(List)) / List::kEntryBytes;
    // The count is the full number even when the entries do not fit: with 5 entries and room for
    // 3, the client gets 5 and kMoreEntries, and so learns how much room to ask for.
    list.count = static_cast<std::uint32_t>(entries.size());
    list.status = entries.size() > room ? answer::kMoreEntries : 0;
    Write(reply, list);
    if (list.status) return list.status;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        // Zeroed for each entry, so nothing of a longer name before it follows a short one.
        std::array<char, List::kEntryBytes> entry{};
        PutText(entry, entries[i]);
        Write(reply, entry, List::kEntriesAt + i * List::kEntryBytes);
    }
    return 0;
}

std::uint32_t StorageRequest::ListDirectories() {
    // The request's record becomes the head of the list, so its remaining fields go back as they
    // came.
    return PutEntries(reply, In<DirectoryList>(), service.Directories());
}

std::uint32_t StorageRequest::ListSides() {
    const SideList list = In<SideList>();
    const std::string directory = WithoutServer(TakeText(list.directory));
    if (!IsStorageDirectory(directory)) return answer::kNoSuchDirectory;
    std::vector<std::string> labels;
    for (const StorageMedium& medium : service.Media()) {
        // Sides of a medium that is waiting or in the drive are not listed, even when their labels
        // already name this directory.
        if (medium.place != MediumPlace::kAssigned) continue;
        for (const std::string& label : {medium.label1, medium.label2}) {
            if (ParentOf(label) == directory) labels.push_back(label);
        }
    }
    return PutEntries(reply, list, labels);
}

std::uint32_t StorageRequest::LoadMedium() {
    // The drive is checked before the waiting media, so a busy drive is reported even when nothing
    // is waiting.
    if (InDrive()) return answer::kDriveBusy;
    const std::vector<StorageMedium> media = service.Media();
    const auto waiting = std::ranges::find(media, MediumPlace::kWaiting, &StorageMedium::place);
    if (waiting == media.end()) return answer::kNoMediumWaiting;
    StorageMedium medium = *waiting;
    medium.place = MediumPlace::kInDrive;
    SaveLabels(medium);
    // Remembered so that CloseDrive can tell whether the medium in the drive is the one that this
    // workstation loaded.
    sessions.drives[connection.handle] = medium.id;

    MediumDescription description;
    PutText(description.medium, medium.name);
    PutText(description.side1Label, medium.label1);
    PutText(description.side2Label, medium.label2);
    description.side1State = medium.label1.empty() ? 0 : kSideLabelled;
    description.side2State = medium.label2.empty() ? 0 : kSideLabelled;
    // The two sides of medium 3 get 7 and 8, and those of medium 4 get 9 and 10, so no two sides
    // share a value. The numbers are not stored; later requests work them out again from the ID,
    // so the formula has to be the same everywhere.
    description.side1Value = static_cast<std::uint32_t>(medium.id * 2 + 1);
    description.side2Value = static_cast<std::uint32_t>(medium.id * 2 + 2);
    Write(reply, description);
    return 0;
}

/// A medium that its workstation leaves in the drive goes back to the mail slot, with the labels
/// that it has been given, so that it can be loaded again.
std::uint32_t StorageRequest::CloseDrive() {
    const auto loaded = sessions.drives.find(connection.handle);
    if (loaded == sessions.drives.end()) return 0;
    const std::int64_t id = loaded->second;
    sessions.drives.erase(loaded);
    // By now the medium may have been assigned or given back, or another may be in the drive. In
    // those cases nothing is moved.
    if (std::optional<StorageMedium> medium = InDrive(); medium && medium->id == id) {
        medium->place = MediumPlace::kWaiting;
        SaveLabels(*medium);
    }
    return 0;
}

std::uint32_t StorageRequest::GiveBackBlank() {
    const MediumBySide asked = In<MediumBySide>();
    std::optional<StorageMedium> medium = InDrive();
    // The medium must be in the drive, and both its name and the value of its first side, 7 for
    // medium 3, must fit. This guards against a request that still speaks of an earlier medium.
    if (!medium || medium->name != TakeText(asked.medium) ||
        asked.sideValue != medium->id * 2 + 1) {
        return answer::kNoSuchMedium;
    }
    medium->place = MediumPlace::kWaiting;
    SaveLabels(*medium);
    return 0;
}

std::uint32_t StorageRequest::GiveBackFormatted() {
    const MediumByLabel asked = In<MediumByLabel>();
    std::optional<StorageMedium> medium = InDrive();
    // The same check as for a blank medium, but with the first side's label in place of its value.
    // The labels stay, so the next load describes the sides as labelled.
    if (!medium || medium->name != TakeText(asked.medium) ||
        !EqualsIgnoringCase(medium->label1, TakeText(asked.label))) {
        return answer::kNoSuchMedium;
    }
    medium->place = MediumPlace::kWaiting;
    SaveLabels(*medium);
    return 0;
}

std::uint32_t StorageRequest::FormatSide() {
    const storage::FormatSide asked = In<storage::FormatSide>();
    std::optional<StorageMedium> medium = InDrive();
    if (!medium || medium->name != TakeText(asked.medium)) return answer::kNoSuchMedium;
    const std::string label = ToUpper(TakeText(asked.label));
    // Checked before the side is chosen, so a label that another medium has is refused whichever
    // side was asked for.
    if (label.empty() || LabelInUse(label, medium->id)) return answer::kLabelTaken;
    // For medium 3, a value of 7 labels the first side and 8 the second; with any other value
    // nothing is saved. Formatting records just the label; the side's directory is made when the
    // medium is assigned or attached.
    if (asked.sideValue == medium->id * 2 + 1) {
        medium->label1 = label;
    } else if (asked.sideValue == medium->id * 2 + 2) {
        medium->label2 = label;
    } else {
        return answer::kNoSuchMedium;
    }
    SaveLabels(*medium);
    return 0;
}

std::uint32_t StorageRequest::RelabelSide() {
    const storage::RelabelSide asked = In<storage::RelabelSide>();
    std::optional<StorageMedium> medium = Named(TakeText(asked.medium));
    const std::string old = TakeText(asked.oldLabel);
    const std::string label = ToUpper(TakeText(asked.newLabel));
    // An empty old label is turned away, since it would match a side that has no label yet.
    if (!medium || medium->place == MediumPlace::kWaiting || old.empty()) {
        return answer::kNoSuchMedium;
    }
    // When a side matches, this decides which label is replaced and which one the new label must
    // differ from.
    const bool first = EqualsIgnoringCase(medium->label1, old);
    if (!first && !EqualsIgnoringCase(medium->label2, old)) return answer::kNoSuchMedium;
    // Two sides of one label could no longer be told apart.
    const std::string& other = first ? medium->label2 : medium->label1;
    if (label.empty() || LabelInUse(label, medium->id) ||
        (!other.empty() && LastComponent(other) == LastComponent(label))) {
        return answer::kLabelTaken;
    }
    (first ? medium->label1 : medium->label2) = label;
    SaveLabels(*medium);
    return 0;
}

std::uint32_t StorageRequest::PrepareAssign() {
    const storage::PrepareAssign asked = In<storage::PrepareAssign>();
    const std::optional<StorageMedium> medium = InDrive();
    // Only confirms that the client and the server mean the same medium and sides; nothing is
    // stored. For medium 3 the values have to be 7 and 8.
    const bool known = medium && medium->name == TakeText(asked.medium) &&
                       asked.side1Value == medium->id * 2 + 1 &&
                       asked.side2Value == medium->id * 2 + 2;
    return known ? 0 : answer::kNoSuchMedium;
}

std::uint32_t StorageRequest::AssignMedium() {
    const BothSides asked = In<BothSides>();
    const std::string side1 = TakeText(asked.side1);
    const std::string side2 = TakeText(asked.side2);
    std::optional<StorageMedium> medium = InDrive();
    if (!medium || !EqualsIgnoringCase(medium->label1, side1) ||
        !EqualsIgnoringCase(medium->label2, side2)) {
        return answer::kNoSuchMedium;
    }
    const std::string directory = ParentOf(side1);
    // Both sides have to lie in one storage directory that is switched on. The test for an empty
    // parent also catches a medium with a side that was never labelled, whose empty label passes
    // the comparison above.
    if (directory.empty() || directory != ParentOf(side2) || !service.IsDirectoryOn(directory)) {
        return answer::kAssignRefused;
    }
    // An assign that failed half way may have left a side's directory, empty; only one that holds
    // something stands in the way.
    for (const std::string& side : {side1, side2}) {
        const std::optional<Node> found = FindDirectory(side);
        if (!found) continue;
        const VolumeSession session = Session(SplitPath(side).first);
        // One file or one subdirectory is enough to refuse. Both sides are looked at before the
        // next loop makes anything, so this answer leaves the volume as it was.
        if (NextChild(session, found->Id(), NodeKind::kFile) ||
            NextChild(session, found->Id(), NodeKind::kDirectory)) {
            return answer::kAssignRefused;
        }
    }
    for (const std::string& side : {side1, side2}) {
        const auto [volume, path] = SplitPath(side);
        MakeDirectories(Session(volume), path);
    }
    // Set last, once both directories exist, so that an assigned medium has somewhere to show its
    // sides.
    medium->place = MediumPlace::kAssigned;
    SaveLabels(*medium);
    return 0;
}

/// Mounts one side of the medium in the drive; the medium is assigned once both sides are.
std::uint32_t StorageRequest::AttachSide() {
    const std::string label = TakeText(In<storage::AttachSide>().label);
    std::optional<StorageMedium> medium = WithLabel(label);
    if (!medium || medium->place == MediumPlace::kWaiting) return answer::kNoSuchMedium;
    // Attaching again is answered with success, so a client may repeat the request.
    if (medium->place == MediumPlace::kAssigned) return 0;
    if (!service.IsDirectoryOn(ParentOf(label))) return answer::kAssignRefused;
    const auto [volume, path] = SplitPath(label);
    MakeDirectories(Session(volume), path);
    // If side 1 is attached first and side 2 has no directory yet, the medium stays in the drive;
    // attaching side 2 then completes the pair and assigns it.
    if (FindDirectory(medium->label1) && FindDirectory(medium->label2)) {
        medium->place = MediumPlace::kAssigned;
        SaveLabels(*medium);
    }
    return 0;
}

std::uint32_t StorageRequest::MountSide() {
    const std::string path = TakeText(In<SidePath>().path);
    const std::optional<StorageMedium> medium = WithLabel(path);
    // A medium that is waiting or in the drive cannot be mounted; it has to be assigned first.
    if (!medium || medium->place != MediumPlace::kAssigned) return answer::kNoSuchMedium;
    const auto [volume, directory] = SplitPath(path);
    // Makes sure that the side's directory is there. That a side is mounted is recorded nowhere,
    // which is why dismounting has nothing to do.
    MakeDirectories(Session(volume), directory);
    return 0;
}

std::uint32_t StorageRequest::OtherSide() {
    storage::OtherSide asked = In<storage::OtherSide>();
    const std::string label = TakeText(asked.oldLabel);
    const std::optional<StorageMedium> medium = WithLabel(label);
    if (!medium) return answer::kNoSuchMedium;
    // Works from either side. The new label comes back empty when the other side has none.
    PutText(asked.newLabel,
            EqualsIgnoringCase(medium->label1, label) ? medium->label2 : medium->label1);
    Write(reply, asked);
    return 0;
}

std::uint32_t StorageRequest::UnloadMedium() {
    const BothSides asked = In<BothSides>();
    const std::string side1 = TakeText(asked.side1);
    const std::string side2 = TakeText(asked.side2);
    const std::optional<StorageMedium> medium = WithLabel(side1);
    // The two labels may come in either order but have to be different sides of one assigned
    // medium; naming the same side twice is refused.
    if (!medium || medium->place != MediumPlace::kAssigned || !WithLabel(side2) ||
        WithLabel(side2)->id != medium->id || EqualsIgnoringCase(side1, side2)) {
        return answer::kUnloadRefused;
    }
    std::vector<std::pair<std::string, Node>> sides;
    for (const std::string& side : {side1, side2}) {
        // A side whose directory is already gone is passed over and does not hold up the
        // unloading.
        if (std::optional<Node> node = FindDirectory(side)) sides.emplace_back(side, *node);
    }
    // Looks at both sides before anything is deleted, so content on the second side also keeps the
    // first. The reply then names the side that is in the way and the medium's ID.
    for (const auto& [side, node] : sides) {
        const VolumeSession session = Session(SplitPath(side).first);
        if (NextChild(session, node.Id(), NodeKind::kFile) ||
            NextChild(session, node.Id(), NodeKind::kDirectory)) {
            BothSides refusal = asked;
            PutText(refusal.holder, LastComponent(side));
            refusal.holderNumber = static_cast<std::uint32_t>(medium->id);
            Write(reply, refusal);
            return answer::kSideInUse;
        }
    }
    for (const auto& [side, node] : sides) DeleteDirectory(Session(SplitPath(side).first), node);
    // The medium is forgotten altogether, not put back to wait, so LoadMedium will not offer it
    // again.
    store.Execute("DELETE FROM storage_media WHERE id = ?", medium->id);
    return 0;
}

std::uint32_t StorageRequest::SetDirectoryState() {
    const DirectoryState asked = In<DirectoryState>();
    const std::string path = TakeText(asked.path);
    if (asked.state > DirectoryState::kOn) return answer::kNoSuchDirectory;
    // The number of rows changed tells whether the path is registered. The column ignores case, so
    // the path needs no capitals.
    if (store.Execute("UPDATE storage_directories SET enabled = ? WHERE server = ? AND path = ?",
                      asked.state, service.server.id, path) > 0) {
        return 0;
    }
    // The label of a side is accepted too, but nothing is stored for it, since only directories
    // have a switch.
    return WithLabel(path) ? 0 : answer::kNoSuchDirectory;
}

std::uint32_t StorageRequest::UnregisterDirectory() {
    const std::string path = TakeText(In<SidePath>().path);
    // A medium in any place counts, even one that is waiting, as long as one of its labels lies in
    // the directory. The path is capitalised because ParentOf returns capitals.
    const bool used = std::ranges::any_of(service.Media(), [&](const StorageMedium& medium) {
        return ParentOf(medium.label1) == ToUpper(path) || ParentOf(medium.label2) == ToUpper(path);
    });
    if (used) return answer::kUnloadRefused;
    // Takes away the registration only; the directory itself stays on the volume, and
    // RegisterDirectory can take it back with kAgain.
    return store.Execute("DELETE FROM storage_directories WHERE server = ? AND path = ?",
                         service.server.id, path) > 0
               ? 0
               : answer::kNoSuchDirectory;
}

std::uint32_t StorageRequest::RegisterDirectory() {
    const storage::RegisterDirectory asked = In<storage::RegisterDirectory>();
    const std::string path = ToUpper(TakeText(asked.path));
    const auto [volume, directory] = SplitPath(path);
    // Checks what AddDirectory would refuse, so that the client gets an answer code rather than a
    // refused call.
    if (volume != service.StorageVolume() || directory.empty() ||
        directory.find('\\') != std::string::npos || IsStorageDirectory(path)) {
        return answer::kNoSuchDirectory;
    }
    if (asked.kind == storage::RegisterDirectory::kCreate) {
        // Only numbers that ClientId has handed out pass: when the next one is 3, 1 and 2 are
        // accepted, while 0 and 3 are not.
        if (asked.client == 0 || asked.client >= sessions.nextClient)
            return answer::kNoSuchDirectory;
        // Creating demands that the directory is not there yet. kAgain skips this check, so a
        // directory that is already on the volume can be registered.
        if (FindDirectory(path)) return answer::kLabelTaken;
    } else if (asked.kind != storage::RegisterDirectory::kAgain) {
        return answer::kNoSuchDirectory;
    }
    service.AddDirectory(path);
    return 0;
}

std::uint32_t StorageRequest::CountNames() {
    NameCount count = In<NameCount>();
    count.count = static_cast<std::uint32_t>(SwitchedOff().size());
    Write(reply, count);
    return 0;
}

std::uint32_t StorageRequest::ListNames() {
    const NameCount asked = In<NameCount>();
    const std::vector<std::string> names = SwitchedOff();
    // The client has to send the count that CountNames gave. If directories were switched on or
    // off in between and the number differs, it gets kMoreEntries and has to count again. The room
    // is reckoned at full width for each name, though the names are then packed.
    if (asked.count != names.size() || reply.size() < kNamesAt + 1 + names.size() * kNameBytes) {
        return answer::kMoreEntries;
    }
    std::size_t at = kNamesAt;
    for (const std::string& name : names) {
        // Cut to leave a byte for the closing zero, so no name takes more than the kNameBytes
        // reckoned for it above.
        const std::string shown = name.substr(0, kNameBytes - 1);
        std::memcpy(reply.data() + at, shown.data(), shown.size());
        at += shown.size();
        reply[at++] = std::byte{0};
    }
    return 0;
}

std::uint32_t StorageRequest::DirectoryFlags() {
    storage::DirectoryFlags flags = In<storage::DirectoryFlags>();
    if (!IsStorageDirectory(WithoutServer(TakeText(flags.directory)))) {
        return answer::kNoSuchDirectory;
    }
    // No flags are kept for a directory, so a registered one reports zero whatever the client
    // sent.
    flags.flags = 0;
    Write(reply, flags);
    return 0;
}

std::uint32_t StorageRequest::WriteDecider() {
    DeciderParms asked = In<DeciderParms>();
    const std::string volume = ToUpper(TakeText(asked.volume));
    Session(volume);
    // An empty mask stores nothing, so a volume without settings still has none afterwards.
    if (asked.changed == 0) return 0;
    DeciderParms stored = Defaults();
    // Stored rows go over the defaults, so the record is complete even when the volume has no rows
    // yet.
    for (const auto& [offset, value] : service.Decider(volume)) FieldAt(stored, offset) = value;
    DeciderParms wanted = stored;
    // The wanted record is put together in full before anything is judged. With 80 and 50 stored,
    // a change to 40 and 30 passes because the new marks are compared with each other; checked one
    // by one, a high mark of 40 would fail against the stored 50.
    for (const DeciderField& field : kDeciderFields) {
        if (asked.changed & field.bit) {
            FieldAt(wanted, field.offset) = FieldAt(asked, field.offset);
        }
    }
    std::uint32_t refused = 0;
    for (const DeciderField& field : kDeciderFields) {
        if ((asked.changed & field.bit) && !field.valid(wanted)) refused |= field.bit;
    }
    // Writes the full set of fields, not just the changed ones, so that after the first change
    // ReadDecider finds a value for each. If the hour is sent as 25 and the minute as 30, the
    // minute is stored, the hour stays as it was, and the bit for the hour is returned.
    for (const DeciderField& field : kDeciderFields) {
        const bool accepted = (asked.changed & field.bit) && !(refused & field.bit);
        const std::uint32_t value = FieldAt(accepted ? wanted : stored, field.offset);
        store.Execute(
            "INSERT OR REPLACE INTO storage_deciders (server, volume, field, value) VALUES (?, ?, "
            "?, ?)",
            service.server.id, volume, field.offset, value);
    }
    return refused;
}

std::uint32_t StorageRequest::ReadDecider() {
    DeciderParms parms = In<DeciderParms>();
    const std::string volume = ToUpper(TakeText(parms.volume));
    Session(volume);
    // The record came from the client, so its settings are cleared first; otherwise the client's
    // own values would come back as if they were stored.
    for (const DeciderField& field : kDeciderFields) FieldAt(parms, field.offset) = 0;
    for (const auto& [offset, value] : service.Decider(volume)) FieldAt(parms, offset) = value;
    parms.changed = 0;
    Write(reply, parms);
    return 0;
}

namespace {

void PutChunk(std::span<std::byte> reply, const ReplyHeader& header,
              std::span<const std::byte> data) {
    Require(reply.size() >= kReplyHeaderBytes, kErrInvalidParameter);
    std::memcpy(reply.data(), &header, sizeof header);
    // Data beyond the end of the buffer is cut off. Nothing is copied for an empty chunk, whose
    // data pointer may be null.
    const std::size_t length = std::min(data.size(), reply.size() - kReplyHeaderBytes);
    if (length > 0) std::memcpy(reply.data() + kReplyHeaderBytes, data.data(), length);
}

/// Sends the chunk of the reply that begins at the cursor; answers whether more is left.
bool SendFrom(std::uint32_t service, const StorageSessions::Reply& whole, std::size_t cursor,
              std::span<std::byte> reply) {
    // The cursor must not lie beyond the payload, or this would wrap round. AnswerStorageRequest
    // passes 0 or an echoed cursor that it has checked.
    const std::size_t left = whole.payload.size() - cursor;
    const std::size_t length = std::min(left, kChunkPayload);
    ReplyHeader header;
    header.result = whole.result;
    header.service = service;
    // A payload of two and a half chunks goes out in three, with this set on the first two. A
    // payload that fills its last chunk exactly needs no empty one after it.
    header.moreChunks = left > length;
    header.chunkLength = static_cast<std::uint16_t>(kReplyHeaderBytes + length);
    // The position after this chunk. The client sends the header back, and the next chunk starts
    // there.
    header.cursor = static_cast<std::uint32_t>(cursor + length);
    header.token = whole.token;
    PutChunk(reply, header, std::span(whole.payload).subspan(cursor, length));
    return header.moreChunks;
}

std::uint16_t FragmentLength(const RequestHeader& header) {
    // The high byte comes first: 0x02 and 0x10 give 528.
    return static_cast<std::uint16_t>(header.fragmentLengthBE[0] << 8 | header.fragmentLengthBE[1]);
}

}  // namespace

void AnswerStorageLookup(Network& network, const Connection& connection,
                         std::span<const std::byte> request, std::span<std::byte> reply) {
    Require(request.size() >= kLookupRequestBytes && reply.size() >= kLookupReplyBytes,
            kErrInvalidParameter);
    const auto byte = [&](std::size_t at) { return std::to_integer<std::uint8_t>(request[at]); };
    const std::size_t length = byte(3);
    // The request starts with a zero byte, its own length, the number 2 and the length of the
    // name, which follows from byte 4.
    Require(byte(0) == 0 && byte(1) == kLookupRequestBytes && byte(2) == 2 && length > 0 &&
                length <= kServiceNameBytes,
            kErrInvalidParameter);
    const std::string_view asked(reinterpret_cast<const char*>(request.data()) + 4, length);
    // The server's name with the suffix is cut to the length that the request can carry, so a long
    // server name is found by its shortened form.
    const std::string name =
        (connection.server.name + std::string(kServiceSuffix)).substr(0, kServiceNameBytes);
    Require(EqualsIgnoringCase(asked, name), kErrNotFound);
    Require(StorageService(network, connection.server).IsOffered(), kErrNotFound);
    std::ranges::fill(reply.first(kLookupReplyBytes), std::byte{0});
    const std::uint32_t id = ServiceIdOf(connection.server);
    std::memcpy(reply.data(), &id, sizeof id);
}

void AnswerStorageRequest(Network& network, const Connection& connection,
                          std::span<const std::byte> request, std::span<std::byte> reply) {
    Require(request.size() >= kRequestHeaderBytes && request.size() <= kFragmentBytes,
            kErrInvalidParameter);
    StorageService service(network, connection.server);
    const std::uint32_t id = ServiceIdOf(connection.server);
    const RequestHeader header = Read<RequestHeader>(request);
    Require(header.service == id && service.IsOffered(), kErrNotFound);
    StorageSessions& sessions = network.Topic<StorageSessions>();

    if (header.kind == kNextChunk) {
        // Bytes 6-35 hold the header of the chunk before.
        const ReplyHeader echoed = Read<ReplyHeader>(request.subspan(6));
        const auto pending = sessions.replies.find(connection.handle);
        // The echo has to belong to the reply that is under way and to point inside it. A chunk is
        // never sent for a reply that is finished, since its entry has been erased by then.
        Require(pending != sessions.replies.end() && echoed.token == pending->second.token &&
                    echoed.moreChunks && echoed.cursor < pending->second.payload.size(),
                kErrInvalidParameter);
        if (!SendFrom(id, pending->second, echoed.cursor, reply)) sessions.replies.erase(pending);
        return;
    }
    Require(header.kind == kFirstRequest, kErrInvalidParameter);
    const std::size_t length = FragmentLength(header);
    // The fragment states its length twice, in two byte orders, and both have to equal what
    // arrived. The lower limits on the total and on the expected reply keep the subtractions of
    // the header sizes below from wrapping round. fragmentsLeft counts this fragment, so it is at
    // least 1.
    Require(length == request.size() && header.fragmentLength == length &&
                header.totalLength >= kRequestHeaderBytes &&
                header.expectedReply >= kReplyHeaderBytes && header.fragmentsLeft > 0,
            kErrInvalidParameter);
    const std::span<const std::byte> part = request.subspan(kRequestHeaderBytes);

    std::vector<std::byte> whole;
    if (auto assembly = sessions.assemblies.find(connection.handle);
        assembly != sessions.assemblies.end()) {
        StorageSessions::Assembly& so = assembly->second;
        // A further fragment has to carry the same code and total, count down by exactly one, and
        // not bring more than was announced.
        const bool fits =
            so.header.code == header.code && so.header.totalLength == header.totalLength &&
            so.header.fragmentsLeft == header.fragmentsLeft + 1 &&
            so.payload.size() + part.size() + kRequestHeaderBytes <= header.totalLength;
        // Dropped before the refusal, so that a fragment out of turn ends the assembly and the
        // client can start again; otherwise the leftover would block its next request as well.
        if (!fits) sessions.assemblies.erase(assembly);
        Require(fits, kErrInvalidParameter);
        so.payload.insert(so.payload.end(), part.begin(), part.end());
        so.header = header;
        if (header.fragmentsLeft > 1) {
            // A header without data acknowledges the fragment; the actual reply follows the last
            // one.
            PutChunk(reply, ReplyHeader{.service = id, .chunkLength = kReplyHeaderBytes}, {});
            return;
        }
        // Moved out before the erasure, which destroys the assembly that `so` refers to.
        whole = std::move(so.payload);
        sessions.assemblies.erase(assembly);
        Require(whole.size() + kRequestHeaderBytes == header.totalLength, kErrInvalidParameter);
    } else if (header.fragmentsLeft > 1) {
        const std::size_t payload = header.totalLength - kRequestHeaderBytes;
        // The first fragment has to be full, and the count has to be the payload divided by
        // kFragmentPayload, rounded up: two full parts and one byte over make three.
        Require(header.moreFragments == 1 && length == kFragmentBytes &&
                    header.fragmentsLeft == (payload + kFragmentPayload - 1) / kFragmentPayload,
                kErrInvalidParameter);
        sessions.assemblies[connection.handle] = {header, {part.begin(), part.end()}};
        PutChunk(reply, ReplyHeader{.service = id, .chunkLength = kReplyHeaderBytes}, {});
        return;
    } else {
        Require(header.moreFragments == 0 && header.totalLength == length, kErrInvalidParameter);
        whole.assign(part.begin(), part.end());
    }

    StorageRequest asked(service, sessions, connection, header.code, whole,
                         header.expectedReply - kReplyHeaderBytes);
    // The members in braces are evaluated from left to right, so the handler fills the reply
    // before it is moved out. Passed as ordinary function arguments, they would have no such
    // order.
    StorageSessions::Reply answer{sessions.nextToken++, asked.Answer(), std::move(asked.Reply())};
    // Kept only when more chunks are to follow; a reply still unfinished on this connection is
    // then replaced.
    if (SendFrom(id, answer, 0, reply)) sessions.replies[connection.handle] = std::move(answer);
}

}  // namespace network
