#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <typeindex>

#include "client/common/results.h"
#include "network/store/store.h"

namespace network {

class Directory;

/// An open network: its database, and what this workstation keeps in memory about it.
class QX_API Network {
public:
    explicit Network(const std::filesystem::path& file, Store::Mode mode = Store::Mode::kOpen);
    ~Network();

    /// $TESSARK_NETWORK, or "network.db" in the workstation's folder.
    static std::filesystem::path DefaultFile();

    /// Makes a database, private to its owner, with an empty tree, and lets `populate` fill it as
    /// the system, in one transaction. The file appears whole or not at all, and never replaces
    /// one.
    static void Create(const std::filesystem::path& file, std::string_view treeName,
                       const std::function<void(Network&)>& populate);

    /// The network that the client libraries talk to; opens the default file on first use.
    static Network& Current();
    /// Closes it and drops its topics. The next call opens the default file anew.
    static void CloseCurrent();

    Store& GetStore() { return store; }
    Directory& GetDirectory() { return *directory; }

    /// This network's one object of a class, made from `Network&` on first use.
    template <typename T>
    T& Topic() {
        // The one that this type found last on this thread, while that network is open: a
        // network is asked on one thread at a time, but each thread may have one of its own. Where
        // it was of another, the map finds the type by its name, which a type shares with itself in
        // every library.
        thread_local struct {
            std::uint64_t network = 0;
            T* topic = nullptr;
        } last;
        if (last.network == serial) return *last.topic;
        std::shared_ptr<void>& topic = topics[typeid(T)];
        if (!topic) topic = std::make_shared<T>(*this);
        last = {serial, static_cast<T*>(topic.get())};
        return *last.topic;
    }

private:
    /// Of no other network that this program opens; never 0.
    const std::uint64_t serial;
    Store store;
    std::unique_ptr<Directory> directory;
    std::map<std::type_index, std::shared_ptr<void>> topics;
};

/// What `work(arguments...)` gives, or kSuccess where it gives nothing.
template <typename Work, typename... Arguments>
int CodeOf(Work&& work, Arguments&&... arguments) {
    if constexpr (std::is_void_v<std::invoke_result_t<Work, Arguments...>>) {
        std::invoke(work, std::forward<Arguments>(arguments)...);
        return kSuccess;
    } else {
        return std::invoke(work, std::forward<Arguments>(arguments)...);
    }
}

QX_API int RunCall(std::string_view name, Access access, const std::function<int(Network&)>& work);

/// Runs the client call `name` as one transaction on the current network, unless a Fault is armed
/// for it. A Refusal undoes the work and gives its code; a code that `work` returns keeps the work.
template <typename Work>
int Call(std::string_view name, Access access, Work&& work) {
    return RunCall(name, access, [&](Network& network) -> int { return CodeOf(work, network); });
}

/// While one lives, a client call whose write lock another program holds is refused as locked at
/// once, where otherwise it waits a few seconds for the lock: for a write that a later call can do
/// as well.
class QX_API LockNotAwaited {
public:
    LockNotAwaited();
    ~LockNotAwaited();
    LockNotAwaited(const LockNotAwaited&) = delete;
    LockNotAwaited& operator=(const LockNotAwaited&) = delete;
};

/// What follows a settle.
enum class Then {
    /// A call that only reads, which may answer from what stands: the settle does not wait for a
    /// write lock that another program holds, and leaves what is due to a later call.
    kReads,
    /// A call that writes, and so waits for the lock: the settle waits for it too, so that a brief
    /// write of another program does not refuse it as busy.
    kWrites,
};

/// Finishes, as the client call `name`, what has come due by now for the call that follows, such as
/// a finished partition operation: it asks first, in a transaction that only reads, whether
/// anything is (`isDue`), so that while nothing is, no write lock is taken and no other
/// workstation's write is waited for; the call that follows reads on in that read, as in its own
/// left open. Only then does `settle` run, in a write transaction of its
/// own that stays even when the call that follows is refused; another workstation may have settled
/// meanwhile, so it settles whatever is due when it runs. Where that write is refused, a call that
/// follows and only reads still sees it settled: `stand` works out within that call's transaction,
/// into the directory's standing, what `settle` would have stored.
QX_API void SettleWhenDue(std::string_view name, Access access, Then then,
                          const std::function<bool(Network&)>& isDue,
                          const std::function<void(Network&)>& settle,
                          const std::function<void(Network&)>& stand);

/// Begins the client call `name` that is answered from what this workstation kept of an earlier
/// one, without a transaction: gives the code of the Fault armed for it, or 0 to go on.
QX_API int BeginKeptCall(std::string_view name);

/// Runs the client call `name`, which only reads, without a transaction where `kept(network)`
/// gives what this workstation kept of an earlier answer that still holds: `answer(*kept)` then
/// answers, and meets the Fault armed for the call as Call does. Otherwise runs `work(network)` as
/// Call does.
template <typename Kept, typename Answer, typename Work>
int KeptOrCall(std::string_view name, Kept&& kept, Answer&& answer, Work&& work) {
    decltype(kept(std::declval<Network&>())) found{};
    try {
        found = kept(Network::Current());
    } catch (const Refusal&) {
        // The call itself meets what is wrong.
    }
    if (!found) return Call(name, Access::kRead, work);
    if (const int fault = BeginKeptCall(name)) return fault;
    try {
        return CodeOf(answer, *found);
    } catch (const Refusal& refusal) {
        return refusal.Code();
    }
}

/// While one lives, the client calls of this program do not wait for the disk; Finish, or the end
/// of the last one, waits once for all that they changed. A lack of power meanwhile takes away the
/// latest of them, whole, and leaves every file as it was before one of them or after it: a new
/// file is taken back if its close is lost (NewFiles). So whoever reports the calls done must
/// Finish first.
class QX_API DeferredWaits {
public:
    DeferredWaits();
    ~DeferredWaits();
    DeferredWaits(const DeferredWaits&) = delete;
    DeferredWaits& operator=(const DeferredWaits&) = delete;

    /// The code of the failure to wait, if it failed. Only the last one to finish waits.
    int Finish();

private:
    bool finished = false;
};

/// While one lives, the client calls of this program, from the first that writes on, are one
/// transaction, which Finish, or the end of the last one, commits: a workstation killed meanwhile
/// leaves all of them or none, where several objects must name each other. A call that fails
/// commits those before it at once, before its caller tells of the failure and waits on the user,
/// and each call after it is its own transaction again; a read that finds no such attribute has
/// answered, and fails nothing.
class QX_API CallsTogether {
public:
    CallsTogether();
    ~CallsTogether();
    CallsTogether(const CallsTogether&) = delete;
    CallsTogether& operator=(const CallsTogether&) = delete;

    /// The code of the failure to commit, if it failed. Only the last one to finish commits.
    int Finish();

private:
    bool finished = false;
};

/// Within a call, as it takes an answer from what this workstation kept of an earlier one: runs
/// what a test has set to run there, once.
QX_API void TakingKeptAnswer();
/// For a test: `work` runs at the next TakingKeptAnswer, so that another program can commit just
/// after the kept answer was found to hold and before the call reads anything.
QX_API void OnTakingKeptAnswer(std::function<void()> work);

/// For a test: `work` runs once, as the next client call of that name, or of any name for
/// Fault::kAnyCall, begins and before it takes any lock, so that another program can take the
/// network's locks, or look at what has been committed, just then.
QX_API void OnCallBeginning(std::string_view call, std::function<void()> work);

/// Why the database could not be used in the latest call; empty if it could.
QX_API const std::string& LastStoreFailure();

}  // namespace network
