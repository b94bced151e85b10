/*
 * Keeps large streams in files named by the id of a row in bodies, and keeps files and rows in
 * step across transactions. MakeBody inserts the row and creates the file; OpenBody gives a
 * BodyFile that works on it by descriptor. SQLite cannot undo a file, so the store lists bodies
 * made and dropped meanwhile: BodiesToRemove sorts them before a commit, UndoBodies before a
 * rollback, and RemoveStrayBodies clears files that no row names.
 */
#include "network/store/body_file.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

#include <SQLiteCpp/Database.h>
#include <sqlite3.h>

#include "client/common/results.h"
#include "network/store/store.h"

namespace network {
namespace {

// The id is the file's name, so AUTOINCREMENT matters: it keeps SQLite from giving a deleted
// body's id to a new one.
const Tables kTables(R"(
    CREATE TABLE bodies (id INTEGER PRIMARY KEY AUTOINCREMENT);
)",
                     7);

// Syncing a file does not make its directory entry durable, so a new name needs its folder synced
// too.
void SyncFolder(const std::filesystem::path& folder) {
    const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) return;
    fsync(descriptor);
    close(descriptor);
}

[[noreturn]] void FailOnFiles(const std::filesystem::path& folder, int error) {
    if (error == ENOSPC || error == EDQUOT) {
        throw StoreFailure(kErrOutOfDiskSpace,
                           "The disk of the network's files " + folder.string() + " is full.");
    }
    throw StoreFailure(kErrSystemFailure,
                       "The network's files " + folder.string() +
                           " cannot be used: " + std::generic_category().message(error) + ".");
}

/// body_dropped(ID): the row of a body has gone.
void NoteDropped(sqlite3_context* context, int, sqlite3_value** arguments) {
    auto& dropped = *static_cast<std::vector<std::int64_t>*>(sqlite3_user_data(context));
    dropped.push_back(sqlite3_value_int64(arguments[0]));
}

}  // namespace

// The moved-from object is left with -1, so only one destructor closes the descriptor.
BodyFile::BodyFile(BodyFile&& other) noexcept
    : store(other.store), descriptor(std::exchange(other.descriptor, -1)) {}

BodyFile::~BodyFile() {
    if (descriptor >= 0) close(descriptor);
}

void BodyFile::Read(std::uint64_t offset, std::span<char> buffer) const {
    while (!buffer.empty()) {
        const ssize_t read = pread(descriptor, buffer.data(), buffer.size(), offset);
        if (read < 0 && errno == EINTR) continue;
        if (read < 0) Fail(errno);
        // The file ends here. Of 8 bytes asked for at offset 6 of a 10-byte file, the first pass
        // reads 4 and this one zeroes the other 4.
        if (read == 0) {
            std::memset(buffer.data(), 0, buffer.size());
            return;
        }
        buffer = buffer.subspan(read);
        offset += read;
    }
}

void BodyFile::Write(std::uint64_t offset, std::string_view data) {
    while (!data.empty()) {
        const ssize_t written = pwrite(descriptor, data.data(), data.size(), offset);
        if (written < 0 && errno == EINTR) continue;
        if (written < 0) Fail(errno);
        data.remove_prefix(written);
        offset += written;
    }
}

void BodyFile::Resize(std::uint64_t length) {
    if (ftruncate(descriptor, static_cast<off_t>(length)) != 0) Fail(errno);
}

std::uint64_t BodyFile::Length() const {
    struct stat status {};
    if (fstat(descriptor, &status) != 0) Fail(errno);
    return status.st_size;
}

std::uint64_t BodyFile::NextData(std::uint64_t offset) const {
    const off_t found = lseek(descriptor, static_cast<off_t>(offset), SEEK_DATA);
    if (found >= 0) return found;
    // ENXIO means that no data follows the offset. For an offset past the end, the length returned
    // is smaller than the offset.
    if (errno != ENXIO) Fail(errno);
    return Length();
}

void BodyFile::Sync() {
    if (fdatasync(descriptor) != 0) Fail(errno);
    SyncFolder(store.BodyFolder());
}

void BodyFile::Fail(int error) const {
    FailOnFiles(store.BodyFolder(), error);
}

std::filesystem::path Store::BodyFolder() const {
    return Beside("-files");
}

std::filesystem::path Store::BodyPath(std::int64_t id) const {
    return BodyFolder() / std::to_string(id);
}

std::int64_t Store::MakeBody() {
    const std::filesystem::path folder = BodyFolder();
    if (mkdir(folder.c_str(), S_IRWXU) == 0) {
        // Only the call that created the folder syncs its parent. The path is made absolute first,
        // as a bare relative name has an empty parent path.
        SyncFolder(std::filesystem::absolute(folder).parent_path());
    } else if (errno != EEXIST) {
        FailOnFiles(BodyFolder(), errno);
    }
    const std::int64_t id = Insert("INSERT INTO bodies DEFAULT VALUES");
    // A file of that name can be left only by a transaction that was undone, so it is nobody's.
    const int descriptor =
        open(BodyPath(id).c_str(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (descriptor < 0) FailOnFiles(BodyFolder(), errno);
    close(descriptor);
    madeBodies.push_back(id);
    return id;
}

BodyFile Store::OpenBody(std::int64_t id) const {
    // Without O_CREAT a missing file is a failure, not an empty body.
    const int descriptor = open(BodyPath(id).c_str(), O_RDWR | O_CLOEXEC);
    if (descriptor < 0) FailOnFiles(BodyFolder(), errno);
    return BodyFile(*this, descriptor);
}

bool Store::MadeNow(std::int64_t id) const {
    return std::find(madeBodies.begin(), madeBodies.end(), id) != madeBodies.end();
}

void Store::WatchBodies() {
    const int made =
        sqlite3_create_function_v2(database->getHandle(), "body_dropped", 1, SQLITE_UTF8,
                                   &droppedBodies, NoteDropped, nullptr, nullptr, nullptr);
    if (made != SQLITE_OK) Fail(made, database->getErrorMsg());
    // A temporary trigger belongs to this connection alone, so deletions by other programs are not
    // noted here.
    database->exec(
        "CREATE TEMP TRIGGER note_dropped_body AFTER DELETE ON main.bodies"
        " BEGIN SELECT body_dropped(OLD.id); END");
}

// Under the writer's lock, before the outermost transaction commits: a body made meanwhile whose
// row is gone again is nobody's. One whose row went is nobody's once that is committed, as ids are
// never given again, so it is removed after the commit.
std::vector<std::int64_t> Store::BodiesToRemove() {
    std::vector<std::int64_t> gone;
    for (const std::int64_t id : droppedBodies) {
        // An inner rollback may have restored the row after its deletion was noted, so it is
        // looked up again.
        if (!MadeNow(id) && !Exists("SELECT 1 FROM bodies WHERE id = ?", id)) gone.push_back(id);
    }
    // If 8 was made and deleted in this transaction, its file can go at once, whether or not the
    // commit succeeds. An older 3 is only returned above, since a failed commit would bring its
    // row back.
    std::erase_if(madeBodies, [&](std::int64_t id) {
        if (Exists("SELECT 1 FROM bodies WHERE id = ?", id)) return false;
        unlink(BodyPath(id).c_str());
        return true;
    });
    return gone;
}

// Before the outermost transaction is undone, while this program still holds the writer's lock, so
// that no other writer can have been given one of those ids meanwhile.
void Store::UndoBodies() {
    RemoveBodies(madeBodies);
    madeBodies.clear();
    // The rollback restores the rows of older bodies, whose files are still there, so their ids
    // are simply forgotten.
    droppedBodies.clear();
}

void Store::KeepBodies() {
    madeBodies.clear();
    droppedBodies.clear();
}

void Store::RemoveBodies(const std::vector<std::int64_t>& ids) const {
    for (const std::int64_t id : ids) unlink(BodyPath(id).c_str());
}

std::vector<std::int64_t> Store::StrayBodies() {
    std::vector<std::int64_t> strays;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(BodyFolder(), error)) {
        const std::string name = entry.path().filename().string();
        std::int64_t id = 0;
        const auto [end, problem] = std::from_chars(name.data(), name.data() + name.size(), id);
        // The whole name must be a number: 12 is looked up, 12.tmp is left alone.
        if (problem != std::errc() || end != name.data() + name.size()) continue;
        if (!Exists("SELECT 1 FROM bodies WHERE id = ?", id)) strays.push_back(id);
    }
    return strays;
}

void Store::RemoveStrayBodies() {
    if (IsReadOnly() || !std::filesystem::exists(BodyFolder())) return;
    {
        // A first look in a read transaction spares taking the writer's lock when nothing is
        // stray.
        Transaction look(*this, Access::kRead);
        if (StrayBodies().empty()) return;
    }
    // Under the writer's lock no body is being made, so none that no row names is anybody's.
    Transaction transaction(*this, Access::kWriteUnsynced);
    // Listed afresh, since a file that looked stray above may belong to a body whose row was
    // committed in between.
    RemoveBodies(StrayBodies());
    transaction.Commit();
}

}  // namespace network
