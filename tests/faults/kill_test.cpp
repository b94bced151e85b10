// Writers killed at random moments: whatever a writer reported as saved is there whole afterwards,
// and the network stays sound.

#include <algorithm>
#include <fstream>
#include <functional>
#include <map>
#include <set>

#include "network/directory/directory.h"
#include "network/partitions/partitions.h"
#include "network/print/definitions.h"
#include "network/print/queue_jobs.h"
#include "network/servers/connections.h"
#include "network/servers/servers.h"
#include "network/storage/storage.h"
#include "platform/system/profile.h"
#include "tests/faults/kill_plan.h"
#include "tests/faults/killed.h"

namespace {

using namespace testing;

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
        const Texts printed = Kill("network", round);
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

/// The writers that start an operation on a partition and abort it.
class KilledPartitions : public Killed {
protected:
    /// Of the partition's first replica; none for a container that is no partition.
    std::optional<std::uint32_t> ReplicaState(const std::string& unit) const {
        const std::vector<DsValue> replicas = network.RawValues(unit, "Replica");
        if (replicas.empty()) return std::nullopt;
        return std::get<Replica_Pointer_T>(replicas.front()).State();
    }

    /// Runs the writer, and notes in `started` the last that it reported of each container: the
    /// operation, or its abort. Checks each with `expectKept`, and answers how many it started.
    int Operate(const std::string& mode, int round, std::map<std::string, bool>& started,
                const std::function<void(const std::string& unit, bool started)>& expectKept) {
        int change = 0;
        for (const std::string& line : Kill(mode, round)) {
            if (line == "ready") continue;
            const std::string unit = Rest(line);
            started[unit] = line.starts_with(mode + " ");
            change += started[unit];
            expectKept(unit, started[unit]);
        }
        // An operation that is still under way holds the partition above: the next writer
        // could start none.
        for (const int pending : {change, change + 1}) {
            const std::string unit = kill_plan::UnitName(round, pending);
            if (!network.Exists(unit) ||
                ReplicaState(unit).value_or(network::kReplicaStateOn) == network::kReplicaStateOn) {
                continue;
            }
            network.Do([&](network::Network& open) {
                network::Partitions(open).Abort(open.GetDirectory().IdOf(unit));
            });
        }
        return change;
    }
};

TEST_F(KilledPartitions, ASplitOrItsAbortThatWasReportedStays) {
    SCOPED_TRACE(testing::Message() << "TESSARK_SEED=" << Seed());
    // The last that was reported of each container: split or aborted.
    std::map<std::string, bool> split;
    const auto expectKept = [&](const std::string& unit, bool isSplit) {
        ASSERT_TRUE(network.Exists(unit)) << unit;
        // A split whose abort was under way may have been aborted; a partition's root carries
        // its replica ring from the split on.
        if (!isSplit) {
            EXPECT_FALSE(ReplicaState(unit)) << unit;
        }
    };
    for (int round = 1; round <= kRounds; ++round) {
        SCOPED_TRACE(testing::Message() << "round " << round);
        Operate("split", round, split, expectKept);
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
        const Texts printed = Kill("storage", round);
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
        const Texts printed = Kill("import", round);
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

TEST_F(KilledPartitions, AJoinOrItsAbortThatWasReportedStays) {
    SCOPED_TRACE(testing::Message() << "TESSARK_SEED=" << Seed());
    // More than a writer joins before it is killed: up to 20 ms after its first reports, in which
    // it may join and abort a dozen on a quick machine.
    constexpr int kPartitionsPerRound = 48;
    // The last that was reported of each partition: its join, or the abort of that.
    std::map<std::string, bool> joining;
    const auto expectKept = [&](const std::string& unit, bool joined) {
        ASSERT_TRUE(network.Exists(unit)) << unit;
        EXPECT_TRUE(network.Exists("Worker." + unit)) << unit;
        // No join is finished while the test runs: each stays under way until it is aborted.
        const std::optional<std::uint32_t> state = ReplicaState(unit);
        ASSERT_TRUE(state) << unit << " is no partition any more";
        // A join whose abort was under way may have been aborted.
        if (joined) {
            EXPECT_THAT(*state, AnyOf(network::kReplicaStateJoin, network::kReplicaStateOn))
                << unit;
        } else {
            EXPECT_EQ(*state, network::kReplicaStateOn) << unit;
        }
    };
    for (int round = 1; round <= kRounds; ++round) {
        SCOPED_TRACE(testing::Message() << "round " << round);
        for (int change = 1; change <= kPartitionsPerRound; ++change) {
            const std::string unit = kill_plan::UnitName(round, change);
            network.Add(unit, "Organizational Unit");
            network.Add("Worker." + unit, "User");
            network.Do([&](network::Network& open) {
                open.GetDirectory().CreatePartition(open.GetDirectory().IdOf(unit),
                                                    open.GetDirectory().IdOf("MAIN.Acme"));
            });
        }
        const int joined = Operate("join", round, joining, expectKept);
        ASSERT_LT(joined, kPartitionsPerRound) << "the writer ran out of partitions";
    }
    for (const auto& [unit, joined] : joining) expectKept(unit, joined);
    EXPECT_GT(joining.size(), static_cast<std::size_t>(kRounds / 2));
}

TEST_F(Killed, APrintersConfigurationIsWholeAsItWasOrAsItWasWritten) {
    SCOPED_TRACE(testing::Message() << "TESSARK_SEED=" << Seed());
    const auto stored = [&] {
        const std::vector<DsValue> values =
            network.RawValues(kill_plan::kPrinter, "Printer Configuration");
        return values.size() == 1 ? std::get<Octet_String_T>(values.front()).bytes : "";
    };
    std::string before = stored();
    ASSERT_FALSE(before.empty());
    int saved = 0;
    for (int round = 1; round <= kRounds; ++round) {
        SCOPED_TRACE(testing::Message() << "round " << round);
        const int reported = KillCounting("printer", round);
        saved += reported;
        // The last one reported, or the one after it whole.
        const std::string now = stored();
        const std::string last =
            reported ? kill_plan::PrinterConfiguration(round, reported) : before;
        EXPECT_TRUE(now == last || now == kill_plan::PrinterConfiguration(round, reported + 1))
            << "after " << reported << " the record holds " << now.size() << " bytes";
        before = now;
    }
    EXPECT_GT(saved, kRounds);
}

TEST_F(Killed, AnEditedJobIsWholeAsItWasOrAsItWasEdited) {
    SCOPED_TRACE(testing::Message() << "TESSARK_SEED=" << Seed());
    /// The queue's jobs as its server keeps them, in their order.
    const auto jobs = [&] {
        std::vector<QXQueueJobStruct> entries;
        network.Do([&](network::Network& open) {
            const network::Connection main{
                .server = network::Servers(open).Get(std::string_view("MAIN")),
                .user = network::kSystemId};
            network::print::QueueJobs server(open, main);
            const ObjectId queue = open.GetDirectory().IdOf(kill_plan::kQueue);
            const QueueJobList list = server.List(queue, 0);
            for (std::uint32_t index = 0; index < list.count; ++index) {
                entries.push_back(server.Read(queue, list.jobs[index]));
            }
        });
        return entries;
    };
    const auto edited = [&] {
        for (const QXQueueJobStruct& job : jobs()) {
            if (std::string_view(job.client.bannerName.data()) == kill_plan::kJob) return job;
        }
        ADD_FAILURE() << "The job is gone";
        return QXQueueJobStruct{};
    };
    /// What an edit changes, which belongs together.
    const auto edit = [](const QXQueueJobStruct& job) {
        return std::pair(std::string(job.description.data()), CopiesOf(job.client));
    };
    const std::size_t count = jobs().size();
    QXQueueJobStruct before = edited();
    int saved = 0;
    for (int round = 1; round <= kRounds; ++round) {
        SCOPED_TRACE(testing::Message() << "round " << round);
        const int reported = KillCounting("job", round);
        saved += reported;
        const QXQueueJobStruct now = edited();
        EXPECT_EQ(jobs().size(), count);
        EXPECT_EQ(now.jobNumber, before.jobNumber);
        EXPECT_EQ(now.position, before.position);
        // The last edit reported, or the one after it whole.
        QXQueueJobStruct last = before;
        if (reported) kill_plan::EditJob(last, round, reported);
        QXQueueJobStruct next = before;
        kill_plan::EditJob(next, round, reported + 1);
        EXPECT_THAT(edit(now), AnyOf(edit(last), edit(next))) << "after " << reported;
        before = now;
    }
    EXPECT_GT(saved, kRounds);
}

}  // namespace
