#include "network/network.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <optional>
#include <tuple>
#include <unistd.h>
#include <utility>

#include "network/accounts/workstation.h"
#include "network/directory/directory.h"
#include "network/store/faults.h"
#include "network/volumes/new_files.h"
#include "platform/system/folders.h"
#include "platform/system/scope_guard.h"
#include "platform/system/waiting.h"

namespace network {
namespace {

std::unique_ptr<Network> current;
/// How many networks this program has opened, on whichever thread.
std::atomic<std::uint64_t> opened = 0;
std::string lastStoreFailure;
/// How many DeferredWaits live, and whether a call has changed anything since the first began.
int deferring = 0;
bool changedUnwaited = false;
std::function<void()> takingKeptAnswer;
std::string beginningCall;
std::function<void()> callBeginning;
/// How many LockNotAwaited live.
int notAwaiting = 0;
/// What the next call that only reads is to see settled, though it is not stored.
std::function<void(Network&)> standing;
/// How many CallsTogether live; the transaction that their calls share, once one has written; and
/// whether a failure has ended it, and how its commit then failed.
int together = 0;
std::optional<Transaction> shared;
bool togetherEnded = false;
int togetherFailure = kSuccess;

[[noreturn]] void FailToCreate(const std::filesystem::path& file, int error) {
    const std::string complaint = error == EEXIST
                                      ? "exists already"
                                      : "cannot be made: " + std::generic_category().message(error);
    throw StoreFailure(kErrSystemFailure,
                       "The network database " + file.string() + " " + complaint + ".");
}

/// An empty file beside `file` that only its owner can open.
std::string MakeDraft(const std::filesystem::path& file) {
    std::string draft = file.string() + ".XXXXXX";
    const int descriptor = mkstemp(draft.data());
    if (descriptor < 0) FailToCreate(file, errno);
    close(descriptor);
    return draft;
}

void SyncFolderOf(const std::filesystem::path& file) {
    const int folder = open(std::filesystem::absolute(file).parent_path().c_str(), O_RDONLY);
    if (folder < 0) return;
    fsync(folder);
    close(folder);
}

/// Leaves them for later where the network is busy or cannot be written.
void RemoveStrayBodies(Store& store) {
    try {
        store.RemoveStrayBodies();
    } catch (const Refusal&) {
    }
}

}  // namespace

Network::Network(const std::filesystem::path& file, Store::Mode mode)
    : serial(++opened), store(file, mode), directory(std::make_unique<Directory>(store)) {}

Network::~Network() = default;

std::filesystem::path Network::DefaultFile() {
    const char* chosen = std::getenv("TESSARK_NETWORK");
    return chosen && *chosen ? chosen : WorkstationFolder() / "network.db";
}

void Network::Create(const std::filesystem::path& file, std::string_view treeName,
                     const std::function<void(Network&)>& populate) {
    if (std::error_code error; std::filesystem::exists(file, error)) FailToCreate(file, EEXIST);
    const std::string draft = MakeDraft(file);
    const std::string draftBodies = draft + "-files";
    const ScopeGuard removeDraft([&] {
        unlink(draft.c_str());
        std::error_code ignored;
        std::filesystem::remove_all(draftBodies, ignored);
    });
    {
        Network network(draft, Store::Mode::kFormat);
        Transaction transaction(network.store, Access::kWrite);
        const auto system = network.directory->ActAs(kSystemId);
        network.directory->CreateTree(treeName);
        populate(network);
        transaction.Commit();
        // Only the main file is given the final name, so it must hold everything.
        network.store.Execute("PRAGMA wal_checkpoint(TRUNCATE)");
    }
    // The bodies go first: a database under the final name finds its own beside it.
    const std::string bodies = file.string() + "-files";
    if (std::filesystem::exists(draftBodies) &&
        renameat2(AT_FDCWD, draftBodies.c_str(), AT_FDCWD, bodies.c_str(), RENAME_NOREPLACE) != 0) {
        FailToCreate(bodies, errno);
    }
    if (renameat2(AT_FDCWD, draft.c_str(), AT_FDCWD, file.c_str(), RENAME_NOREPLACE) != 0) {
        FailToCreate(file, errno);
    }
    SyncFolderOf(file);
}

Network& Network::Current() {
    if (!current) {
        auto opened = std::make_unique<Network>(DefaultFile());
        Workstation(*opened).Resume();
        NewFiles::TakeBackAbandoned(*opened);
        RemoveStrayBodies(opened->GetStore());
        current = std::move(opened);
    }
    return *current;
}

void Network::CloseCurrent() {
    current.reset();
}

namespace {

/// Commits the calls made together so far; the code of its failure.
int CommitTogether() {
    if (!shared) return kSuccess;
    try {
        shared->Commit();
        shared.reset();
        return kSuccess;
    } catch (const StoreFailure& failure) {
        shared.reset();
        lastStoreFailure = failure.what();
        return failure.Code();
    } catch (const Refusal& refusal) {
        shared.reset();
        return refusal.Code();
    }
}

/// A box that waits on the user may wait for as long as the user likes: calls made together that
/// have written are committed first, so that no other workstation waits on the network's write
/// lock meanwhile. Those made after the box are together again, unless the commit failed.
void CommitTogetherForTheUser() {
    if (together == 0 || togetherEnded || !shared) return;
    if (const int failed = CommitTogether()) {
        togetherFailure = failed;
        togetherEnded = true;
    }
}

[[maybe_unused]] const bool committedForTheUser =
    (OnWaitingForUser(CommitTogetherForTheUser), true);

int RunOneCall(std::string_view name, Access access, const std::function<int(Network&)>& work) {
    lastStoreFailure.clear();
    if (const int fault = Fault::For(name)) return fault;
    if (callBeginning && (name == beginningCall || beginningCall == Fault::kAnyCall)) {
        std::exchange(callBeginning, nullptr)();
    }
    try {
        Network& network = Network::Current();
        if (deferring > 0 && access != Access::kRead) {
            access = Access::kWriteUnsynced;
            changedUnwaited = true;
        }
        std::optional<Store::LockNotAwaited> notAwaited;
        if (notAwaiting > 0) notAwaited.emplace(network.GetStore());
        if (together > 0 && !togetherEnded && !shared && access != Access::kRead) {
            // The first to write may be one not worth a wait by itself, but the commit that they
            // share waits for the disk for those after it, unless the waits are left to the end of
            // the work.
            shared.emplace(network.GetStore(), deferring > 0 ? access : Access::kWrite);
        }
        Transaction transaction(network.GetStore(), access);
        const std::function<void(Network&)> stand = std::exchange(standing, nullptr);
        const auto answer = [&] {
            if (!stand || access != Access::kRead) return work(network);
            Directory::Standing stood;
            const auto seen = network.GetDirectory().Stand(stood);
            stand(network);
            return work(network);
        };
        const int result = answer();
        // The next call that reads reads on in it while nothing has been committed since.
        if (access == Access::kRead) {
            transaction.CommitLeavingReadOpen();
        } else {
            transaction.Commit();
        }
        return result;
    } catch (const StoreFailure& failure) {
        lastStoreFailure = failure.what();
        return failure.Code();
    } catch (const Refusal& refusal) {
        return refusal.Code();
    }
}

}  // namespace

int RunCall(std::string_view name, Access access, const std::function<int(Network&)>& work) {
    const int result = RunOneCall(name, access, work);
    // A read that finds no such attribute has answered, as a model's read of one left empty does.
    const bool answered = access == Access::kRead && result == kErrNoSuchAttribute;
    if (result != kSuccess && !answered && together > 0 && !togetherEnded) {
        togetherEnded = true;
        if (const int failed = CommitTogether()) togetherFailure = failed;
    }
    return result;
}

LockNotAwaited::LockNotAwaited() {
    ++notAwaiting;
}

LockNotAwaited::~LockNotAwaited() {
    --notAwaiting;
}

void SettleWhenDue(std::string_view name, Access access, Then then,
                   const std::function<bool(Network&)>& isDue,
                   const std::function<void(Network&)>& settle,
                   const std::function<void(Network&)>& stand) {
    bool due = false;
    try {
        // Not a call of its own: whatever goes wrong here, the call that follows meets too.
        Network& network = Network::Current();
        Transaction look(network.GetStore(), Access::kRead);
        due = isDue(network);
        // The call that follows reads on in it, while nothing has been committed since.
        look.CommitLeavingReadOpen();
    } catch (const Refusal&) {
        return;
    }
    if (!due) return;
    std::optional<LockNotAwaited> notAwaited;
    if (then == Then::kReads) notAwaited.emplace();
    if (Call(name, access, settle) != kSuccess && then == Then::kReads) standing = stand;
}

DeferredWaits::DeferredWaits() {
    ++deferring;
}

DeferredWaits::~DeferredWaits() {
    std::ignore = Finish();
}

CallsTogether::CallsTogether() {
    ++together;
}

CallsTogether::~CallsTogether() {
    std::ignore = Finish();
}

int CallsTogether::Finish() {
    if (std::exchange(finished, true) || --together > 0) return kSuccess;
    const int committed = CommitTogether();
    togetherEnded = false;
    return committed ? committed : std::exchange(togetherFailure, kSuccess);
}

int DeferredWaits::Finish() {
    if (std::exchange(finished, true) || --deferring > 0 ||
        !std::exchange(changedUnwaited, false)) {
        return kSuccess;
    }
    try {
        Network::Current().GetStore().WaitForDisk();
        return kSuccess;
    } catch (const StoreFailure& failure) {
        lastStoreFailure = failure.what();
        return failure.Code();
    }
}

int BeginKeptCall(std::string_view name) {
    lastStoreFailure.clear();
    return Fault::For(name);
}

void TakingKeptAnswer() {
    if (takingKeptAnswer) std::exchange(takingKeptAnswer, nullptr)();
}

void OnTakingKeptAnswer(std::function<void()> work) {
    takingKeptAnswer = std::move(work);
}

void OnCallBeginning(std::string_view call, std::function<void()> work) {
    beginningCall = call;
    callBeginning = std::move(work);
}

const std::string& LastStoreFailure() {
    return lastStoreFailure;
}

}  // namespace network
