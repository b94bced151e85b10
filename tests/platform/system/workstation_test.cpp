/*
 * Exercises the system layer against the real machine: shared libraries, a lock, child processes,
 * locale, time zone and kernel facts. Each test runs with a temporary home as its working
 * directory, so planted files and settings such as WIN.INI stay inside it. The library tests load
 * small probe libraries that write their starts and stops into one shared record, which also tells
 * a probe to refuse. That record and the working directory belong to the whole process, so the
 * fixture resets the one and restores the other.
 */
#include <chrono>
#include <fstream>
#include <thread>

#include <gmock/gmock.h>

#include "platform/system/files.h"
#include "platform/system/folders.h"
#include "platform/system/instance_lock.h"
#include "platform/system/international.h"
#include "platform/system/library.h"
#include "platform/system/machine.h"
#include "platform/system/process.h"
#include "tests/platform/system/probes/probe.h"
#include "tests/support/temporary_home.h"

namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;

/// Works in the workstation's folder, where a test may plant files.
class Workstation : public testing::Test {
protected:
    // The member before is initialised ahead of this body, so it still holds the directory that
    // was current on entry.
    Workstation() {
        fs::current_path(home.Path());
        probes = {};
    }
    // Runs before the members are destroyed, so the process has left the temporary folder by the
    // time home goes.
    ~Workstation() override { fs::current_path(before); }

    const fs::path before = fs::current_path();
    const TemporaryHome home;
    ProbeRecord& probes = *GetProbeRecord();
};

using Libraries = Workstation;

TEST_F(Libraries, EverySpellingCountsAsAUseOfOneLibrary) {
    // Three loads under three spellings make three uses of one library, so the two frees that
    // follow must leave it running.
    const HINSTANCE upper = LoadLibrary("UPPER_PROBE.DLL");
    ASSERT_TRUE(IsLoaded(upper));
    EXPECT_EQ(LoadLibrary("Upper_Probe"), upper);
    EXPECT_EQ(LoadLibrary(GetModuleFileName(upper).native()), upper);
    FreeLibrary(upper);
    FreeLibrary(upper);
    // Asking for the handle adds no use: the single FreeLibrary below is still the last one.
    EXPECT_EQ(GetModuleHandle("upper_probe.dll"), upper);
    EXPECT_THAT(probes.calls, ElementsAre("start lower", "start upper"));

    FreeLibrary(upper);
    // A handle already freed, zero, an error code and a made-up value: freeing or querying these
    // must have no effect.
    for (const HINSTANCE stale : {upper, HINSTANCE{0}, kLibraryNotFound, HINSTANCE{0xFFFF}}) {
        FreeLibrary(stale);
        EXPECT_EQ(GetProcAddress(stale, "ProbeName"), nullptr);
        EXPECT_EQ(GetModuleFileName(stale), "");
    }
    EXPECT_EQ(GetModuleHandle("upper_probe"), 0);
    // The library that upper_probe depends on starts before it and stops after it.
    EXPECT_THAT(probes.calls,
                ElementsAre("start lower", "start upper", "stop upper", "stop lower"));
}

TEST_F(Libraries, OnlyOwnExportsAreFoundInAnyCase) {
    const Library upper("upper_probe");
    const Library lower("lower_probe");
    for (const char* name : {"ProbeName", "PROBENAME", "pRoBeNaMe"}) {
        EXPECT_STREQ(upper.Find<const char*()>(name)(), "upper");
        EXPECT_STREQ(lower.Find<const char*()>(name)(), "lower");
    }
    EXPECT_NE(lower.Find<void()>("GetProbeRecord"), nullptr);
    // Plain dlsym on a handle also searches the libraries it depends on, and would find this one
    // in lower_probe and malloc in the C library.
    EXPECT_EQ(upper.Find<void()>("GetProbeRecord"), nullptr);
    EXPECT_EQ(upper.Find<void()>("malloc"), nullptr);
    EXPECT_EQ(upper.Find<void()>(""), nullptr);
}

// With either kind of hash table, a function that is chosen as it is bound is found as it was
// chosen, a name with several versions as its default one, and a thread's own variable not at all.
TEST_F(Libraries, FindsExportsAsTheDynamicLinkerBindsThem) {
    for (const auto& [name, spelling] : {std::pair{"gnu_probe", "gnu"}, {"sysv_probe", "sysv"}}) {
        const Library probe(name);
        ASSERT_TRUE(probe) << name;
        // Calls the export under the given spelling and returns its answer, or a marker where none
        // is found, so that a miss fails the comparison instead of crashing.
        const auto answer = [&](std::string_view exported) {
            auto* const function = probe.Find<const char*()>(exported);
            return function ? std::string(function()) : "(none)";
        };
        EXPECT_EQ(answer("probename"), spelling);
        for (const char* exported : {"ProbeChosen", "probechosen"}) {
            EXPECT_EQ(answer(exported), "chosen") << name << " " << exported;
        }
        for (const char* exported : {"ProbeVersion", "PROBEVERSION"}) {
            EXPECT_EQ(answer(exported), "new") << name << " " << exported;
        }
        EXPECT_EQ(probe.Find<void()>("probeCounter"), nullptr) << name;
    }
}

TEST_F(Libraries, ARefusalUndoesTheLoad) {
    probes.refusing = "upper";
    EXPECT_EQ(LoadLibrary("upper_probe"), kLibraryRefused);
    // The dependency had started and is stopped again. The library that refused gets no stop of
    // its own.
    EXPECT_THAT(probes.calls, ElementsAre("start lower", "start upper", "stop lower"));

    // Assigning the whole record also empties the list of calls.
    probes = {.refusing = "lower"};
    EXPECT_EQ(LoadLibrary("upper_probe"), kLibraryRefused);
    EXPECT_THAT(probes.calls, ElementsAre("start lower"));
    // The program itself links lower_probe, so the same refusal reaches it.
    EXPECT_EQ(LoadProgram(), kLibraryRefused);

    probes = {};
    // A load after the refusals has to succeed, which shows that they left nothing half loaded.
    EXPECT_TRUE(Library("upper_probe"));
}

TEST_F(Libraries, AMappedLibraryStartsOnlyAsItIsLoaded) {
    ASSERT_TRUE(MapLibrary("UPPER_PROBE.DLL"));
    EXPECT_TRUE(MapLibrary("upper_probe"));
    EXPECT_THAT(probes.calls, ElementsAre());
    // Mapping puts the library in memory but does not count as loading it, so there is no handle
    // yet.
    EXPECT_EQ(GetModuleHandle("upper_probe"), 0);
    EXPECT_FALSE(MapLibrary("missing_probe"));

    // Only a load of it says why a library cannot be mapped.
    std::ofstream("libbroken_probe.so") << "no library";
    testing::internal::CaptureStderr();
    EXPECT_FALSE(MapLibrary(fs::absolute("broken_probe.dll").native()));
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    testing::internal::CaptureStderr();
    EXPECT_EQ(LoadLibrary(fs::absolute("broken_probe.dll").native()), kLibraryInvalid);
    EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr("libbroken_probe.so"));

    const Library upper("upper_probe");
    EXPECT_STREQ(upper.Find<const char*()>("ProbeName")(), "upper");
    EXPECT_THAT(probes.calls, ElementsAre("start lower", "start upper"));
}

TEST_F(Libraries, TheProgramKeepsWhatItLinksRunning) {
    Library program(LoadProgram());
    EXPECT_EQ(program.Handle(), ProgramInstance());
    // This temporary is loaded and freed within the line. As the program holds the library too, it
    // neither starts a second time nor stops.
    EXPECT_TRUE(Library("lower_probe"));
    EXPECT_THAT(probes.calls, ElementsAre("start lower"));
    program = {};
    EXPECT_THAT(probes.calls, ElementsAre("start lower", "stop lower"));
}

TEST_F(Libraries, TheWorkingDirectoryIsNeverSearched) {
    // A working library is copied, so a search that did look here would succeed and fail the test.
    fs::copy_file(InstallationFolder() / "liblower_probe.so", "libplanted.so");
    for (const char* name : {"PLANTED.DLL", "./planted", ".\\libplanted.so", ""}) {
        EXPECT_EQ(LoadLibrary(name), kLibraryNotFound) << name;
    }
    EXPECT_TRUE(Library((home.Path() / "PLANTED.DLL").native()));

    // WriteFile returns an error, so false means success. The file is found but is no library,
    // which gives a different code from one that is missing.
    ASSERT_FALSE(WriteFile("libdamaged.so", "no library"));
    EXPECT_EQ(LoadLibrary((home.Path() / "damaged").native()), kLibraryInvalid);
}

TEST_F(Workstation, OnlyOneConsoleRunsAtATime) {
    // Kept in an optional so that the lock can be released in the middle of the test.
    std::optional<InstanceLock> first(std::in_place);
    EXPECT_FALSE(first->HasPreviousInstance());
    EXPECT_TRUE(InstanceLock().HasPreviousInstance());
    first.reset();
    EXPECT_FALSE(InstanceLock().HasPreviousInstance());
}

TEST_F(Workstation, AProgramGetsItsArgumentsAsTheyAreAndIsNotWaitedFor) {
    // The child cannot finish before the file "go" exists.
    ASSERT_FALSE(StartProgram(SplitCommandLine(
        R"(timeout 20 sh -c 'until [ -e go ]; do sleep 0.01; done; printf "<%s>" "$@" >a; mv a b')"
        R"( sh  "two words" '' $HOME;*)")));
    ASSERT_FALSE(WriteFile("go", ""));
    // Gives up after 20 seconds, as the timeout in the command does.
    for (const auto start = GetTickCount(); !PathExists("b") && GetTickCount() - start < 20'000;) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_EQ(*ReadFile("b"), "<two words><><$HOME;*>");
}

TEST_F(Workstation, APlantedOrBrokenProgramIsNotStarted) {
    ASSERT_FALSE(WriteFile("planted", "true\n"));
    fs::permissions("planted", fs::perms::owner_all);
    // In PATH both a dot and an empty entry stand for the working directory; neither may lead to
    // the planted program, though it exists and is executable.
    setenv("PATH", (std::string(".::") + std::getenv("PATH")).c_str(), 1);
    for (const char* line : {"planted", "./planted", ""}) {
        EXPECT_EQ(StartProgram(SplitCommandLine(line)), std::errc::no_such_file_or_directory)
            << line;
    }
    // With its full path the file is found, but it has no #! line, so the system cannot execute
    // it. No shell is tried in its place.
    EXPECT_EQ(StartProgram({home.Path() / "planted"}), std::errc::executable_format_error);
}

TEST_F(Workstation, TheLocaleSuppliesWhatTheInternationalSectionLacks) {
    // Expected holds the seven settings in the order of the keys read below. In the en_US row the
    // section's dd-MM-yyyy also decides the date order 1 and the separator -, and ITIME=1 leaves
    // the morning-or-evening mark empty.
    const struct {
        const char *locale, *section, *expected;
    } cases[] = {
        {"C", "", "M/d/yy|0|/|0|0|:|PM|"},
        {"de_DE.UTF-8", "", "dd.MM.yy|1|.|1|1|:||"},
        {"sv_SE", "", "yyyy-MM-dd|2|-|1|1|:||"},
        {"fi_FI@euro", "", "d.M.yyyy|1|.|1|0|.||"},
        // Inherited from a parent that the locale names, and from the locale that it stands for.
        {"en_AU", "", "d/M/yy|1|/|0|0|:|pm|"},
        {"zh_TW", "", "yyyy/M/d|2|/|0|0|:|下午|"},
        // Of a region whose clock the language's data does not follow, or unknown.
        {"de_US", "", "dd.MM.yy|1|.|0|0|:|PM|"},
        {"ja_US", "", "yyyy/MM/dd|2|/|0|0|:|午後|"},
        {"xx_YY", "", "M/d/yy|0|/|1|1|:||"},
        {"en_US", "ITIME=1\nsShortDate=dd-MM-yyyy", "dd-MM-yyyy|1|-|1|0|:||"},
        {"de_DE", "iTime=0\nsDate=/", "dd.MM.yy|1|/|0|1|:|PM|"},
    };
    for (const auto& [locale, section, expected] : cases) {
        setenv("LC_ALL", locale, 1);
        ASSERT_FALSE(WriteFile("WIN.INI", std::string("[intl]\n") + section));
        // Made anew in each round, after the locale and the file are in place.
        const InternationalSettings settings;
        std::string actual;
        for (auto key : {"sShortDate", "iDate", "sDate", "iTime", "iTLZero", "sTime", "s2359"}) {
            actual += settings.GetString(key) + "|";
        }
        EXPECT_EQ(actual, expected) << locale;
    }
    unsetenv("LC_ALL");
}

TEST_F(Workstation, LocalTimeFollowsTheZoneThroughTheYear) {
    // POSIX counts zones westwards, so CET-1 lies one hour east of Greenwich.
    setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
    // One o'clock on 1 January 2000, as tm_year counts from 1900; an hour less is midnight UTC,
    // 946,684,800.
    const std::time_t winter = FromLocalTime({.tm_hour = 1, .tm_mday = 1, .tm_year = 100});
    const std::time_t summer = FromLocalTime({.tm_mday = 1, .tm_mon = 6, .tm_year = 100});
    EXPECT_EQ(winter, 946'684'800);
    EXPECT_EQ(UtcOffset(winter), 3600);
    EXPECT_EQ(UtcOffset(summer), 7200);

    // Another zone counts from the next conversion on.
    for (const auto& [zone, offset] :
         {std::pair("EST5EDT,M3.2.0,M11.1.0", -5 * 3600), std::pair("UTC0", 0),
          std::pair("NZST-12NZDT,M9.5.0,M4.1.0/3", 13 * 3600)}) {
        setenv("TZ", zone, 1);
        // The same January moment throughout, so New Zealand is on summer time, at 13 hours.
        EXPECT_EQ(UtcOffset(winter), offset) << zone;
        EXPECT_EQ(ToLocalTime(winter).tm_gmtoff, offset) << zone;
    }
    unsetenv("TZ");
}

TEST_F(Workstation, MachineFactsAreMeasured) {
    const MachineFacts facts = ReadMachineFacts();
    EXPECT_GT(facts.freeKilobytes, 0u);
    // Strictly between the ends, so neither a zero nor a full hundred put in for a measurement
    // passes.
    EXPECT_THAT(facts.freeResourcesPercent, testing::AllOf(testing::Gt(0u), testing::Lt(100u)));
    EXPECT_THAT(*ReadFile("/proc/sys/kernel/osrelease"),
                testing::StartsWith(std::to_string(facts.systemMajor) + "." +
                                    std::to_string(facts.systemMinor)));
}

}  // namespace
