/*
 * Gives tests of file calls a working directory on a test network, with short ways to list, open,
 * fill and modify what lies in it. The constructor runs UseServer, which sets connection, root,
 * work and volume together, and the helpers read these members at each call. A test that calls
 * UseServer or LogInAs therefore moves the later helpers to the new place, while handles and
 * searches it took itself stay as they were.
 */
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "client/qxcalls/files/entries.h"
#include "client/qxcalls/files/open_files.h"
#include "network/store/refusal.h"
#include "tests/support/network/test_network.h"

using testing::ElementsAre;
using testing::IsEmpty;

inline constexpr char kAnn[] = "Ann.Sales.Acme";
inline constexpr char kBob[] = "Bob.Sales.Acme";

/// Works in the empty directory DATA:WORK of the server MAIN, unless UseServer says otherwise.
class FilesFixture : public testing::Test {
protected:
    FilesFixture() { UseServer("MAIN", "DATA"); }

    void UseServer(const std::string& server, const std::string& volumeName = "SYS") {
        connection = network.Connect(server);
        root = server + "/" + volumeName + ":WORK";
        files.MakeDirectory(root);
        work = HandleOn(root);
        FileSearch search;
        // The search is begun only to learn the number of the volume on which the directory lies;
        // nothing is listed with it.
        EXPECT_EQ(QXIntFileSearchInitialize(connection, work, "", search), kSuccess);
        volume = search.volume;
    }

    void LogInAs(std::string_view user) {
        network.LogInAs(user);
        // Connects again after the change of user, so that connection and work are taken out under
        // the new login.
        UseServer("MAIN", "DATA");
    }

    /// The whole path of something in the working directory.
    std::string At(std::string_view name) const { return root + "\\" + std::string(name); }

    DirectoryHandle HandleOn(std::string_view path) const {
        DirectoryHandle handle = kNoDirectoryHandle;
        EXPECT_EQ(QXAllocTemporaryDirectoryHandle(connection, 0, path, handle), kSuccess) << path;
        return handle;
    }

    std::vector<std::string> List(std::string_view path, SearchAttributes attributes,
                                  std::string_view pattern = "*.*") const {
        FileSearch search;
        EXPECT_EQ(QXIntFileSearchInitialize(connection, 0, path, search), kSuccess);
        std::vector<std::string> names;
        QXENTRY_INFO found;
        ServerResult result;
        // Any result but zero ends the loop, so the check below tells a listing that reached its
        // end from one cut short by an error.
        while (
            !(result = QXIntFileSearchContinue(connection, search, attributes, pattern, found))) {
            names.push_back(found.name);
        }
        EXPECT_EQ(result, kErrNotFound);
        return names;
    }

    ServerResult TryOpen(std::string_view name, const OpenRecord& record,
                         NameSpace space = NameSpace::kDos) const {
        std::unique_ptr<File> file;
        return QXOpenCreateFileInNameSpace(connection, work, space, name, record, file);
    }

    std::unique_ptr<File> Open(std::string_view name, const OpenRecord& record = {},
                               NameSpace space = NameSpace::kDos) const {
        std::unique_ptr<File> file;
        const ServerResult result =
            QXOpenCreateFileInNameSpace(connection, work, space, name, record, file);
        // Throws instead of returning null, so callers may use the file at once. A test that
        // expects a refusal calls TryOpen, which returns the result.
        if (result != kSuccess) throw network::Refusal(result);
        return file;
    }

    /// Writes a file of so many units of 4 KB, as the user who is logged in.
    ServerResult Fill(std::string_view name, std::size_t units) const {
        // Three units, for example, write 12,288 bytes. The error of WriteFile is turned back into
        // a call's result, to be compared with the kErr codes.
        return QXResultOf(WriteFile(At(name), std::string(units * kSpaceUnitBytes, 'x')));
    }

    ServerResult Modify(std::string_view name, std::uint32_t mask, const QXENTRY_INFO& values) {
        // The entry is looked up by path and modified by its number. An empty name leads to the
        // working directory itself.
        return QXModifyEntryInfo(connection, work, kSearchEverything, files.Info(At(name)).sequence,
                                 mask, values);
    }

    static constexpr OpenRecord kReplace{.action = OpenAction::kCreateOrReplace,
                                         .access = kOpenRead | kOpenWrite};
    static constexpr OpenRecord kUpdate{.access = kOpenRead | kOpenWrite};

    TestNetwork network;
    // Must stay declared after network, to whose member it refers.
    TestFiles& files = network.files;
    ConnectionHandle connection = kNoConnection;
    VolumeNumber volume = 0;
    std::string root;
    DirectoryHandle work = kNoDirectoryHandle;
};
