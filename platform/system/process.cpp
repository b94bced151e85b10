#include "platform/system/process.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <optional>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include "platform/system/folders.h"
#include "platform/system/scope_guard.h"
#include "platform/system/text.h"

namespace fs = std::filesystem;

namespace {

std::optional<fs::path> FindProgram(const fs::path& name) {
    if (name.has_parent_path()) return InstallationFolder() / name;
    const char* searchPath = std::getenv("PATH");
    for (const fs::path folder : Split(searchPath ? searchPath : "/usr/bin:/bin", ':')) {
        const fs::path file = folder / name;
        std::error_code ignored;
        const bool runs = fs::is_regular_file(file, ignored) && access(file.c_str(), X_OK) == 0;
        if (folder.is_absolute() && runs) return file;
    }
    return std::nullopt;
}

/// The child gets a session of its own and none of our files, so it can outlive the console.
int Spawn(pid_t& child, const fs::path& program, char* const* arguments) {
    posix_spawnattr_t attributes;
    posix_spawn_file_actions_t actions;
    posix_spawnattr_init(&attributes);
    posix_spawn_file_actions_init(&actions);
    const ScopeGuard release([&] {
        posix_spawn_file_actions_destroy(&actions);
        posix_spawnattr_destroy(&attributes);
    });
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
    return posix_spawn(&child, program.c_str(), &actions, &attributes, arguments, environ);
}

}  // namespace

std::vector<std::string> SplitCommandLine(std::string_view line) {
    std::vector<std::string> words;
    bool inWord = false;
    char quote = 0;
    for (const char character : line) {
        if (!quote && Trim({&character, 1}).empty()) {
            inWord = false;
            continue;
        }
        if (!std::exchange(inWord, true)) words.emplace_back();
        if (quote && character == quote) {
            quote = 0;
        } else if (!quote && (character == '"' || character == '\'')) {
            quote = character;
        } else {
            words.back() += character;
        }
    }
    return words;
}

std::error_code StartProgram(std::vector<std::string> words) {
    const std::optional<fs::path> program = words.empty() ? std::nullopt : FindProgram(words[0]);
    if (!program) return make_error_code(std::errc::no_such_file_or_directory);

    std::vector<char*> arguments;
    for (std::string& word : words) arguments.push_back(word.data());
    arguments.push_back(nullptr);
    pid_t child = 0;
    if (const int error = Spawn(child, *program, arguments.data())) {
        return {error, std::generic_category()};
    }
    // A child that nobody waits for stays in the process table after it has ended.
    std::thread([child] { TEMP_FAILURE_RETRY(waitpid(child, nullptr, 0)); }).detach();
    return {};
}
