/*
 * Splits written paths with ServerPath and checks the server, the volume, the names and whether
 * the path ends in a separator. One loop runs a table of cases, each paired with the name space
 * that it is read in, because the same characters can split differently in another name space.
 */
#include "network/volumes/server_path.h"

#include <gmock/gmock.h>

namespace {

using network::ServerPath;
using testing::ElementsAreArray;

struct Split {
    const char* text;
    NameSpace space;
    const char* server;
    const char* volume;
    // Repeated separators give no empty names under kDos: "a//b" is "a" and "b".
    std::vector<std::string> names;
    // Also true where a volume stands alone, as in "data:", with no name after it.
    bool endsInSeparator;
};

TEST(ServerPaths, SplitIntoServerVolumeAndNames) {
    // The two readings of "\" show in the text that starts with "\\orion": under kDos that prefix
    // introduces a server, while under kMacintosh it is an escaped "\" that begins the first name,
    // so server and volume stay empty.
    const Split cases[] = {
        {R"(orion/data:public\tools\run.exe)",
         NameSpace::kDos,
         "ORION",
         "DATA",
         {"public", "tools", "run.exe"},
         false},
        {R"(\\orion\data\public\)", NameSpace::kDos, "ORION", "DATA", {"public"}, true},
        {"data:", NameSpace::kDos, "", "DATA", {}, true},
        {R"(data:\\a//b\)", NameSpace::kDos, "", "DATA", {"a", "b"}, true},
        {R"(a\b)", NameSpace::kDos, "", "", {"a", "b"}, false},
        {"", NameSpace::kDos, "", "", {}, true},
        // In a Macintosh name a separator after a "\" is part of the name, and a lone one is not.
        {R"(data:Plans\/2025\Q1)", NameSpace::kMacintosh, "", "DATA", {"Plans/2025", "Q1"}, false},
        {R"(data:a\\b\)", NameSpace::kMacintosh, "", "DATA", {R"(a\b)"}, true},
        {R"(data:a\/)", NameSpace::kMacintosh, "", "DATA", {"a/"}, false},
        {R"(data:a\)", NameSpace::kMacintosh, "", "DATA", {"a"}, true},
        {R"(data:a\/\/b)", NameSpace::kDos, "", "DATA", {"a", "b"}, false},
        {R"(data:\/a\/\/b)", NameSpace::kMacintosh, "", "DATA", {"/a//b"}, false},
        {R"(\\orion\data\a)", NameSpace::kMacintosh, "", "", {R"(\orion)", "data", "a"}, false},
        // The server and the volume in capitals of their own script, the names as they stand.
        {"орион/данные:Отчёт\\表", NameSpace::kDos, "ОРИОН", "ДАННЫЕ", {"Отчёт", "表"}, false},
    };
    for (const Split& split : cases) {
        const ServerPath path(split.text, split.space);
        EXPECT_EQ(path.server, split.server) << split.text;
        EXPECT_EQ(path.volume, split.volume) << split.text;
        EXPECT_THAT(path.names, ElementsAreArray(split.names)) << split.text;
        EXPECT_EQ(path.endsInSeparator, split.endsInSeparator) << split.text;
    }
}

}  // namespace
