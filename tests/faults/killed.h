#pragma once

// Runs fault_writer and kills it: what the tests that kill a writer share.

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <random>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <vector>

#include <gmock/gmock.h>

#include "network/network.h"
#include "platform/system/folders.h"
#include "tests/support/network/test_network.h"

extern char** environ;

using Texts = std::vector<std::string>;

inline constexpr int kRounds = 50;
/// TESSARK_SEED replays a failing run.
inline unsigned Seed() {
    const char* seed = std::getenv("TESSARK_SEED");
    return seed ? static_cast<unsigned>(std::stoul(seed)) : 20261228;
}

/// Runs fault_writer and kills it at a random moment: during its start, or while it writes, up to
/// `longest` after a change that it reported: as long as one of its changes takes. Answers the
/// lines that it printed; `awaited`, where given, is told how many changes the kill waited to be
/// reported, which the writer reported however fast or slow the machine is.
inline Texts RunAndKill(const Texts& arguments, std::mt19937& random,
                        std::chrono::microseconds longest = std::chrono::milliseconds(20),
                        int* awaited = nullptr) {
    int output[2];
    if (pipe(output) != 0) throw std::system_error(errno, std::generic_category(), "pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, output[0]);
    const std::string program = InstallationFolder() / "fault_writer";
    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    pid_t child = 0;
    const int spawned =
        posix_spawn(&child, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(output[1]);
    if (spawned != 0) throw std::system_error(spawned, std::generic_category(), program);

    std::FILE* lines = fdopen(output[0], "r");
    Texts printed;
    const auto readLine = [&] {
        char* line = nullptr;
        std::size_t size = 0;
        const ssize_t length = getline(&line, &size, lines);
        if (length > 0) printed.emplace_back(line, length - (line[length - 1] == '\n'));
        std::free(line);
        return length > 0;
    };
    // One kill in four comes before the first change, while the writer opens the network. The
    // others come once it has reported one to three changes, at a moment of those that follow, so
    // that they fall amid its writing however fast or slow the machine is.
    const bool whileStarting = std::uniform_int_distribution(0, 3)(random) == 0;
    const int reports = whileStarting ? 0 : 1 + std::uniform_int_distribution(1, 3)(random);
    const auto delay = std::chrono::microseconds(std::uniform_int_distribution<std::int64_t>(
        0, whileStarting ? 150'000 : longest.count())(random));
    for (int line = 0; line < reports; ++line) readLine();
    // The first line the writer prints is "ready".
    if (awaited) *awaited = std::max(reports - 1, 0);
    std::this_thread::sleep_for(delay);
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    while (readLine()) {
    }
    std::fclose(lines);
    EXPECT_TRUE(WIFSIGNALED(status)) << "the writer stopped by itself: " << status;
    return printed;
}

/// The word after the first blank.
inline std::string Rest(const std::string& line) {
    return line.substr(line.find(' ') + 1);
}

class Killed : public testing::Test {
protected:
    /// Runs the writer on the network as it stands and kills it; the network stays sound.
    Texts Kill(const std::string& mode, int round,
               std::chrono::microseconds longest = std::chrono::milliseconds(20)) {
        network.Restart();
        const Texts printed = RunAndKill({mode, std::to_string(round)}, random, longest, &awaited);
        EXPECT_THAT(network::Network::Current().GetStore().Problems(), testing::IsEmpty());
        // Beside it lie the bytes of each large stream, and nothing else.
        EXPECT_EQ(TestNetwork::BodiesLying(), TestNetwork::BodiesNamed());
        return printed;
    }

    /// For a writer whose lines count its changes, "WORD N": the last N, or 0 for none.
    int KillCounting(const std::string& mode, int round) {
        int reported = 0;
        for (const std::string& line : Kill(mode, round)) {
            if (line != "ready") reported = std::stoi(Rest(line));
        }
        return reported;
    }

    TestNetwork network;
    std::mt19937 random{Seed()};
    /// How many changes the last Kill waited for its writer to report before it killed it.
    int awaited = 0;
};
