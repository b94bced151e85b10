// Built with the address sanitizer only: its leak check must not look while the toolkit's painting
// threads are still ending.
//
// The toolkit blends large images on the threads of a pool of its own, which it ends as the program
// exits. A thread gives back the toolkit's record of itself as its very last step, after the pool
// has let it go; a check made meanwhile finds the record held by nothing, and reports it lost.

#if defined(__SANITIZE_ADDRESS__)

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

namespace {

/// What the toolkit calls the threads of a pool.
constexpr std::string_view kPooledThread = "Thread (pooled)";

bool PooledThreadsRemain() {
    std::error_code error;
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task", error)) {
        std::ifstream file(task.path() / "comm");
        std::string name;
        if (std::getline(file, name) && name == kPooledThread) return true;
    }
    return false;
}

/// A library's finalizers run after the exit handlers, among them the pool's end, and before those
/// of the libraries that it depends on, the sanitizer's with its leak check among them.
[[gnu::destructor]] void AwaitPooledThreads() {
    using namespace std::chrono_literals;
    const auto deadline = std::chrono::steady_clock::now() + 5s;
    while (PooledThreadsRemain() && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(1ms);
    }
}

}  // namespace

#endif
