/*
 * Checks the help files against the console's sources and against themselves. One test reads help
 * contexts out of the source text and asks for their topics; the other two run over a fixed list
 * of help files and look at topic numbers, links and titles. All three scan line by line through
 * ForEachMatch, so a pattern can't span two lines.
 */
#include "platform/windows/help.h"

#include <fstream>
#include <regex>
#include <set>

#include <gmock/gmock.h>

#include "platform/system/folders.h"
#include "resources/help_context.h"

namespace {

namespace fs = std::filesystem;

/// Calls `found` with each match of the pattern in the file's lines that hold the clue.
template <typename Found>
void ForEachMatch(const fs::path& file, std::string_view clue, const std::regex& pattern,
                  Found found) {
    // A file that can't be opened gives no lines and so no matches, without an error; the tests
    // therefore assert that something was found.
    std::ifstream stream(file);
    for (std::string line; std::getline(stream, line);) {
        if (line.find(clue) == line.npos || line.starts_with("//")) continue;
        std::for_each(std::sregex_iterator(line.begin(), line.end(), pattern), {}, found);
    }
}

std::vector<fs::path> ConsoleSources() {
    std::vector<fs::path> sources;
    for (fs::recursive_directory_iterator entry(TESSARK_SOURCES), end; entry != end; ++entry) {
        const fs::path name = entry->path().filename();
        // This keeps the walk out of the directory just reached and must run before the iterator
        // advances; its siblings are still visited.
        if (name == "build" || name == "tests" || name == ".git") entry.disable_recursion_pending();
        if (name.extension() == ".h" || name.extension() == ".cpp") sources.push_back(*entry);
    }
    return sources;
}

TEST(Help, EveryContextOfTheSourcesHasATopic) {
    // HelpContext kSome{12, "SOME.HLP"} gives 12 and SOME.HLP; without the second argument the
    // file is kConsoleHelpFile.
    const std::regex context(R"re(HelpContext\s*(?:k\w+)?\s*[{(](\d+)(?:,\s*"([^"]+)")?)re");
    int count = 0;
    for (const fs::path& source : ConsoleSources()) {
        ForEachMatch(source, "HelpContext", context, [&](const std::smatch& match) {
            const std::string file = match[2].matched ? match[2].str() : kConsoleHelpFile;
            EXPECT_TRUE(HasHelpTopic(file, std::stoi(match[1])))
                << file << " lacks topic " << match[1] << ", which " << source << " names";
            ++count;
        });
    }
    EXPECT_GT(count, 0);
}

constexpr const char* kHelpFiles[] = {kConsoleHelpFile, kGlossaryHelpFile, kErrorHelpFile,
                                      "VKTR.HLP"};

TEST(Help, EveryLinkLeadsToOneTopic) {
    const std::regex number(R"(#(\d+))");
    const std::regex link(R"(\]\(#(\d+)\))");
    for (const char* name : kHelpFiles) {
        const fs::path file = InstallationFolder() / name;
        std::set<std::string> topics;
        // The numbers of the whole file are collected first, since a link may point to a topic
        // further down.
        ForEachMatch(file, "{#", number, [&](const std::smatch& match) {
            EXPECT_TRUE(topics.insert(match[1]).second) << name << " has two topics " << match[1];
        });
        EXPECT_FALSE(topics.empty()) << name;
        ForEachMatch(file, "](#", link, [&](const std::smatch& match) {
            EXPECT_TRUE(topics.contains(match[1])) << name << " lacks topic " << match[1];
        });
    }
}

// The viewer lists the topics by their titles, so two of one title could not be told apart.
TEST(Help, EveryTopicHasATitleOfItsOwn) {
    const std::regex heading(R"(^# (.+) \{#\d+\}$)");
    for (const char* name : kHelpFiles) {
        std::set<std::string> titles;
        ForEachMatch(InstallationFolder() / name, "{#", heading, [&](const std::smatch& match) {
            EXPECT_TRUE(titles.insert(match[1]).second) << name << " has two topics " << match[1];
        });
        EXPECT_FALSE(titles.empty()) << name;
    }
}

}  // namespace
