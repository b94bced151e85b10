#include <algorithm>
#include <csignal>
#include <cstdio>
#include <fstream>
#include <map>
#include <random>
#include <set>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>

#include <gmock/gmock.h>

#include "network/directory/directory.h"
#include "network/network.h"
#include "network/partitions/partitions.h"
#include "network/print/definitions.h"
#include "network/servers/servers.h"
#include "network/storage/storage.h"
#include "platform/system/folders.h"
#include "platform/system/profile.h"
#include "tests/faults/kill_plan.h"
#include "tests/support/network/test_network.h"

extern char** environ;

namespace {

using namespace testing;
using Texts = std::vector<std::string>;

constexpr int kRounds = 50;
/// TESSARK_SEED replays a failing run.
unsigned Seed() {
    const char* seed = std::getenv("TESSARK_SEED");
    return seed ? static_cast<unsigned>(std::stoul(seed)) : 20261228;
}

/// Runs fault_writer and kills it at a random moment: during its start, or while it writes.
/// Answers the lines that it printed.
Texts RunAndKill(const Texts& arguments, std::mt19937& random) {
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
    const int delay = std::uniform_int_distribution(0, whileStarting ? 150'000 : 20'000)(random);
    for (int line = 0; line < reports; ++line) readLine();
    std::this_thread::sleep_for(std::chrono::microseconds(delay));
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
std::string Rest(const std::string& line) {
    return line.substr(line.find(' ') + 1);
}

class Killed : public testing::Test {
protected:
    TestNetwork network;
    std::mt19937 random{Seed()};
};

/// A change that fault_writer reported saved: its line, and the round and change that it made.
struct Saved {
    std::string line;
    int round = 0;
    int change = 0;
};

TEST_F(Killed, AWriterOfTheNetworkLosesNothingThatItReportedSaved) {
    SCOPED_TRACE(testing::Message() << "TESSARK_SEED=" << Seed());
    network.files.MakeDirectory("MAIN/DATA:KILL");
    std::vector<Saved> saved;
    const auto expectKept = [&](const Saved& change) {
        if (change.line.starts_with("user ")) {
            EXPECT_EQ(network.Value(Rest(change.line), "Surname"), kill_plan::kSurname)
                << change.line;
        } else {
            const std::string contents = network.files.Read(Rest(change.line));
            EXPECT_TRUE(contents == kill_plan::FileContents(change.round, change.change))
                << change.line << " holds " << contents.size()
                << " bytes: " << contents.substr(0, 20);
        }
    };
    for (int round = 1; round <= kRounds; ++round) {
        SCOPED_TRACE(testing::Message() << "round " << round);
        network.Restart();
        const Texts printed = RunAndKill({"network", std::to_string(round)}, random);
        EXPECT_THAT(network::Network::Current().GetStore().Problems(), IsEmpty());
        int change = 0;
        for (const std::string& line : printed) {
            if (line.starts_with("user ")) ++change;
            if (line == "ready") continue;
            saved.push_back({line, round, change});
            expectKept(saved.back());
        }
        // The change that was cut short is there whole, or not at all.
        const std::string next = kill_plan::UserName(round, change + 1);
        if (network.Exists(next)) {
            EXPECT_EQ(network.Value(next, "Surname"), kill_plan::kSurname);
        }
    }
    // No later writer, nor its death, took away what an earlier one had saved.
    for (const Saved& change : saved) expectKept(change);
    std::set<int> roundsThatSaved;
    for (const Saved& change : saved) roundsThatSaved.insert(change.round);
    EXPECT_GT(roundsThatSaved.size(), kRounds / 2)
        << "most kills should come while the writer writes";
}

TEST_F(Killed, ASplitOrItsAbortThatWasReportedStays) {
    SCOPED_TRACE(testing::Message() << "TESSARK_SEED=" << Seed());
    // The last that was reported of each container: split or aborted.
    std::map<std::string, bool> split;
    // A partition's root carries its replica ring from the split on.
    const auto isRoot = [&](const std::string& unit) {
        return !network.RawValues(unit, "Replica").empty();
    };
    const auto expectKept = [&](const std::string& unit, bool isSplit) {
        ASSERT_TRUE(network.Exists(unit)) << unit;
        // A split whose abort was under way may have been aborted.
        if (!isSplit) {
            EXPECT_FALSE(isRoot(unit)) << unit;
        }
    };
    for (int round = 1; round <= kRounds; ++round) {
        SCOPED_TRACE(testing::Message() << "round " << round);
        network.Restart();
        const Texts printed = RunAndKill({"split", std::to_string(round)}, random);
        EXPECT_THAT(network::Network::Current().GetStore().Problems(), IsEmpty());
        int change = 0;
        for (const std::string& line : printed) {
            if (line == "ready") continue;
            const std::string unit = Rest(line);
            split[unit] = line.starts_with("split ");
            change += split[unit];
            expectKept(unit, split[unit]);
        }
        // A split that is still under way holds the partition above: the next writer could
        // split nothing.
        for (const int pending : {change, change + 1}) {
            const std::string unit = kill_plan::UnitName(round, pending);
            if (!network.Exists(unit) || !isRoot(unit)) continue;
            network.Do([&](network::Network& open) {
                network::Partitions(open).Abort(open.GetDirectory().IdOf(unit));
            });
        }
    }
    for (const auto& [unit, isSplit] : split) expectKept(unit, isSplit);
    EXPECT_GT(split.size(), static_cast<std::size_t>(kRounds / 2));
}

TEST_F(Killed, AWriterOfTheSettingsLeavesThemWhole) {
    SCOPED_TRACE(testing::Message() << "TESSARK_SEED=" << Seed());
    const std::filesystem::path file = WorkstationFolder() / "QXSHELL.INI";
    std::ofstream(file) << "[Desktop]\nTile=1\n\n[Snapins]\nqxpagesb=1\n";
    const Profile settings("QXSHELL.INI");
    int saved = 0;
    for (int round = 1; round <= kRounds; ++round) {
        SCOPED_TRACE(testing::Message() << "round " << round);
        const Texts printed = RunAndKill({"profile", std::to_string(round)}, random);
        EXPECT_EQ(settings.GetString("Desktop", "Tile"), "1");
        EXPECT_EQ(settings.GetString("Snapins", "qxpagesb"), "1");
        for (const std::string& key : settings.Keys("Kill")) {
            if (!key.starts_with("Key")) continue;
            const std::string value = settings.GetString("Kill", key);
            const int change = std::stoi(value.substr(value.find_first_of("0123456789")));
            EXPECT_EQ(value, kill_plan::KeyValue(change)) << key;
        }
        if (printed.size() < 2) continue;
        const int reported = std::stoi(Rest(printed.back()));
        saved += reported;
        EXPECT_EQ(settings.GetString("Kill", "Round"), std::to_string(round));
        const int count = settings.GetInt("Kill", "Count", 0);
        EXPECT_TRUE(count == reported || count == reported + 1) << count << " after " << reported;
        EXPECT_EQ(settings.GetString("Kill", Format("Key%d", reported % kill_plan::kKeys + 1)),
                  kill_plan::KeyValue(reported));
    }
    EXPECT_GT(saved, kRounds);
}

TEST_F(Killed, AStorageDirectoryReportedMadeOrDeletedStaysSo) {
    SCOPED_TRACE(testing::Message() << "TESSARK_SEED=" << Seed());
    const auto registered = [&](const std::string& path) {
        bool on = false;
        network.Do([&](network::Network& open) {
            const network::StorageService service(
                open, network::Servers(open).Get(std::string_view(kill_plan::kStorageServer)));
            on = std::ranges::count(service.Directories(), path) > 0;
        });
        return on;
    };
    const auto onVolume = [&](const std::string& path) {
        return network.files.Exists(std::string(kill_plan::kStorageServer) + "/" + path);
    };
    // The last that was reported of each directory: made, or deleted again.
    std::map<std::string, bool> made;
    const auto expectKept = [&](const std::string& path, bool isMade) {
        EXPECT_EQ(registered(path), isMade) << path;
        EXPECT_EQ(onVolume(path), isMade) << path;
    };
    for (int round = 1; round <= kRounds; ++round) {
        SCOPED_TRACE(testing::Message() << "round " << round);
        network.Restart();
        const Texts printed = RunAndKill({"storage", std::to_string(round)}, random);
        EXPECT_THAT(network::Network::Current().GetStore().Problems(), IsEmpty());
        int change = 0;
        std::map<std::string, bool> lastOfRound;
        for (const std::string& line : printed) {
            if (line == "ready") continue;
            lastOfRound[Rest(line)] = line.starts_with("made ");
            change += line.starts_with("made ");
        }
        // The writer deletes every second directory that it made, and may have died at it.
        if (change % 2 == 0 && !printed.empty() && printed.back().starts_with("made ")) {
            lastOfRound.erase(Rest(printed.back()));
        }
        for (const auto& [path, isMade] : lastOfRound) {
            made[path] = isMade;
            expectKept(path, isMade);
        }
        // The service keeps no directory that the volume lacks, whenever the writer died.
        for (const int pending : {change, change + 1}) {
            const std::string path = kill_plan::StorageDirectory(round, pending);
            if (registered(path)) {
                EXPECT_TRUE(onVolume(path)) << path;
            }
        }
    }
    for (const auto& [path, isMade] : made) expectKept(path, isMade);
    EXPECT_GT(made.size(), static_cast<std::size_t>(kRounds / 2));
}

TEST_F(Killed, ADeviceReportedImportedIsThereWhole) {
    SCOPED_TRACE(testing::Message() << "TESSARK_SEED=" << Seed());
    std::string laser;
    network.Do([&](network::Network& open) {
        const auto& directory = open.GetDirectory();
        laser = network::print::ReadDefinitions(directory, directory.IdOf("Services.Acme"))
                    .FindDevice("Laser PS")
                    ->FileBytes();
    });
    std::ofstream(WorkstationFolder() / kill_plan::kDeviceFile, std::ios::binary) << laser;
    /// The devices of the container, each with all that it holds.
    const auto devices = [&](const std::string& unit) {
        Texts held;
        network.Do([&](network::Network& open) {
            const auto& directory = open.GetDirectory();
            for (const auto& device :
                 network::print::ReadDefinitions(directory, directory.IdOf(unit)).devices) {
                held.push_back(device.FileBytes());
            }
        });
        return held;
    };
    Texts imported;
    for (int round = 1; round <= kRounds; ++round) {
        SCOPED_TRACE(testing::Message() << "round " << round);
        network.Restart();
        const Texts printed = RunAndKill({"import", std::to_string(round)}, random);
        EXPECT_THAT(network::Network::Current().GetStore().Problems(), IsEmpty());
        int change = 0;
        for (const std::string& line : printed) {
            if (line == "ready") continue;
            ++change;
            imported.push_back(Rest(line));
            EXPECT_THAT(devices(Rest(line)), ElementsAre(laser)) << line;
        }
        // The import that was cut short is there whole, or not at all.
        const std::string next = kill_plan::UnitName(round, change + 1);
        if (network.Exists(next)) {
            EXPECT_THAT(devices(next), AnyOf(IsEmpty(), ElementsAre(laser))) << next;
        }
    }
    for (const std::string& unit : imported) EXPECT_THAT(devices(unit), ElementsAre(laser));
    EXPECT_GT(imported.size(), static_cast<std::size_t>(kRounds / 2));
}

}  // namespace
