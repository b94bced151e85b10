#include "platform/system/files.h"

#include <csignal>
#include <sys/resource.h>
#include <thread>

#include <gmock/gmock.h>

#include "platform/system/folders.h"
#include "platform/system/profile.h"
#include "tests/support/temporary_home.h"

namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;
using testing::ElementsAre;

class Files : public testing::Test {
protected:
    std::string Contents() const { return *ReadFile(path); }

    const TemporaryHome home;
    const std::string path = home.Path() / "Settings.ini";
};

TEST_F(Files, GapsReadAsZerosAndTheStampSurvivesLaterWrites) {
    const PackedDateTime stamp = PackDateTime(
        {.tm_sec = 58, .tm_min = 59, .tm_hour = 23, .tm_mday = 29, .tm_mon = 1, .tm_year = 96});
    const auto file = OpenFile(path, OpenMode::kCreate);
    ASSERT_FALSE((*file)->SetStamp(stamp));
    ASSERT_FALSE((*file)->Seek(10'000));
    ASSERT_FALSE((*file)->Write("end"));
    ASSERT_FALSE((*file)->Close());

    EXPECT_EQ(Contents(), std::string(10'000, '\0') + "end");
    EXPECT_EQ(*(*OpenFile(path, OpenMode::kRead))->Stamp(), stamp);
}

TEST_F(Files, FailuresAreToldApart) {
    EXPECT_EQ(ReadFile(path).Error(), std::errc::no_such_file_or_directory);
    EXPECT_EQ(ReadFile(home.Path().native()).Error(), std::errc::is_a_directory);
    EXPECT_EQ(WriteFile("/dev/full", "x"), std::errc::no_space_on_device);
    EXPECT_TRUE(WriteFile(path + "\0.txt"s, "x"));
    EXPECT_FALSE(PathExists(path));

    ASSERT_FALSE(WriteFile(path, "kept"));
    ASSERT_FALSE(SetFileAttributes(path, kFileReadOnly));
    EXPECT_EQ(WriteFile(path, "lost"), std::errc::permission_denied);
    EXPECT_EQ(RemoveFile(path), std::errc::permission_denied);
    ASSERT_FALSE(SetFileAttributes(path, 0));
    EXPECT_FALSE(RemoveFile(path));
}

TEST_F(Files, ReplacingKeepsLinksAndPermissions) {
    const fs::path link = home.Path() / "link";
    const fs::perms shared = fs::perms::owner_all | fs::perms::group_write;
    ASSERT_FALSE(WriteFile(path, "old"));
    fs::permissions(path, shared);
    fs::create_symlink(path, link);

    ASSERT_FALSE(WriteFile(link.native(), "new"));
    EXPECT_EQ(Contents(), "new");
    EXPECT_EQ(fs::status(path).permissions(), shared);
}

TEST_F(Files, AWriteThatFailsHalfwayLeavesOnlyTheOldFile) {
    ASSERT_FALSE(WriteFile(path, "old"));
    rlimit usual;
    getrlimit(RLIMIT_FSIZE, &usual);
    const rlimit tiny{4, usual.rlim_max};
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tiny);
    const std::error_code error = WriteFile(path, "much longer");
    setrlimit(RLIMIT_FSIZE, &usual);

    EXPECT_EQ(error, std::errc::file_too_large);
    EXPECT_EQ(Contents(), "old");
    EXPECT_EQ(std::distance(fs::directory_iterator(home.Path()), {}), 1);
}

TEST_F(Files, ServerPathsNeverTouchTheDisk) {
    for (const char* server : {R"(\\FS1\SYS\A.TXT)", R"(FS1/SYS:SYSTEM\A)", R"(FS1\SYS:A/B)"}) {
        EXPECT_EQ(WriteFile(server, "x"), std::errc::host_unreachable) << server;
    }
    for (const char* local : {"/tmp/a:b", "/a:b", "./a:b", "a:b", "a/b", R"(C:\DIR\A)", ""}) {
        EXPECT_FALSE(IsServerPath(local)) << local;
    }
}

TEST_F(Files, TheCurrentDriveAndDirectoryFormAPath) {
    const fs::path before = fs::current_path();
    fs::current_path(home.Path());
    const char letter = static_cast<char>('A' + CurrentDrive() - 1);
    const std::string full = letter + ":\\"s + CurrentDirectory(CurrentDrive()) + "\\Settings.ini";
    fs::current_path(before);

    ASSERT_FALSE(WriteFile(full, "found"));
    EXPECT_EQ(Contents(), "found");
}

TEST_F(Files, FoldersAreSearchedForPlainNamesOnly) {
    ASSERT_FALSE(WriteFile(path, ""));
    EXPECT_EQ(FindInFolder(home.Path(), "SETTINGS.INI"), fs::path(path));
    for (const std::string& name : {""s, "."s, ".."s, "./Settings.ini"s, "/tmp"s, "..\0"s}) {
        EXPECT_EQ(FindInFolder(home.Path(), name), std::nullopt) << name;
    }
}

TEST_F(Files, TheWorkstationFolderIsMadePrivate) {
    setenv("TESSARK_HOME", (home.Path() / "new/home").c_str(), 1);
    EXPECT_EQ(fs::status(WorkstationFolder()).permissions(), fs::perms::owner_all);
}

class Profiles : public Files {
protected:
    Profile Holding(std::string_view contents) const {
        EXPECT_FALSE(WriteFile(path, contents));
        return Profile("SETTINGS.INI");
    }
};

TEST_F(Profiles, ReadsWhatItCanOfADamagedFile) {
    const Profile profile = Holding(
        "stray=1\n[ Views ]\nZebra = 12 px\n;Off=1\n\xFF\0junk\n=x\nApple=a=b\nZEBRA=2\n[\nLost=1\n"
        "[views\nHuge=99999999999\nEmpty="s);
    EXPECT_THAT(profile.Keys("VIEWS"), ElementsAre("Zebra", "Apple", "Huge", "Empty"));
    EXPECT_EQ(profile.GetInt("views", "zebra", -1), 12);
    EXPECT_EQ(profile.GetInt("views", "Huge", -1), -1);
    EXPECT_EQ(profile.GetString("views", "Apple"), "a=b");
    EXPECT_EQ(profile.GetString("views", "Empty", "fallback"), "");
    EXPECT_EQ(profile.GetString("views", "stray", "fallback"), "fallback");
}

TEST_F(Profiles, ChangesKeepAllOtherLines) {
    const Profile profile = Holding(
        "\xEF\xBB\xBF[A]\r\nOne = 1\r\nTwo=2\r\n\r\n; About B\r\n[B]\r\nx = 1\r\n[C]\r\ny=1");
    ASSERT_TRUE(profile.Write("a", "ONE", "uno"));
    ASSERT_TRUE(profile.Write("A", "Three", "3"));
    ASSERT_TRUE(profile.RemoveKey("A", "two"));
    ASSERT_TRUE(profile.RemoveSection("c"));
    ASSERT_TRUE(profile.Write("D", "z", ""));
    EXPECT_EQ(Contents(),
              "\xEF\xBB\xBF[A]\r\nOne=uno\r\nThree=3\r\n\r\n; About B\r\n[B]\r\nx = 1\r\n\r\n"
              "[D]\r\nz=\r\n");
}

TEST_F(Profiles, AValueComesBackUnchangedOrIsRefused) {
    const Profile profile("New.ini");
    for (const char* value : {" blanks ", "\"quoted\"", "\"", "; é=[x]", ""}) {
        ASSERT_TRUE(profile.Write("[Root]", "Key", value));
        EXPECT_EQ(profile.Find("[Root]", "Key"), value);
    }
    EXPECT_FALSE(profile.Write("A", "Key", "x\n[Snapins]"));
    for (const char* key : {"", "a=b", ";a", "[a]"})
        EXPECT_FALSE(profile.Write("A", key, "")) << key;
}

TEST_F(Profiles, AFailedWriteIsReported) {
    const Profile profile = Holding("[A]\nKey=1\n");
    ASSERT_FALSE(SetFileAttributes(path, kFileReadOnly));
    EXPECT_FALSE(profile.Write("A", "Key", "2"));
    EXPECT_FALSE(profile.RemoveSection("A"));
    EXPECT_EQ(profile.GetInt("A", "Key", 0), 1);
}

TEST_F(Profiles, WritersAtTheSameTimeLoseNothing) {
    constexpr int kKeysEach = 10;
    const Profile profile = Holding("");
    const auto write = [&](const std::string& prefix) {
        for (int i = 0; i < kKeysEach; ++i) {
            EXPECT_TRUE(profile.Write("A", prefix + std::to_string(i), ""));
        }
    };
    std::thread other(write, "a");
    write("b");
    other.join();
    EXPECT_EQ(profile.Keys("A").size(), 2u * kKeysEach);
}

}  // namespace
