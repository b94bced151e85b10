/*
 * Reads a Markdown help file and splits it into topics. Each top-level heading with context
 * numbers starts a topic, and the lines up to the next such heading become its text. Find leads
 * from a context number to the topic's index.
 */
#include "platform/windows/desktop/help_file.h"

#include <algorithm>

#include <QFile>
#include <QRegularExpression>

namespace windows {
namespace {

/// Takes "# Title {#1}", "# Title {#1 #2}" and "# Title {#1} {#2}".
std::optional<HelpTopic> ParseHeading(const QString& line) {
    // At least one number is required, so every topic has a context, which HelpViewer::Display
    // relies on. "## Title {#1}" does not match, and stays in the text of the topic above it.
    static const QRegularExpression heading(R"(^# +(.*?) *(\{#\d.*\})\s*$)");
    static const QRegularExpression number(R"(\d+)");
    if (!line.startsWith(u'#')) return {};
    const QRegularExpressionMatch match = heading.match(line);
    if (!match.hasMatch()) return {};

    HelpTopic topic{.title = match.captured(1)};
    // "# Print {#3 #4}" gives the title "Print" and the contexts 3 and 4.
    for (const QRegularExpressionMatch& context : number.globalMatch(match.captured(2))) {
        topic.contexts.push_back(context.captured().toInt());
    }
    return topic;
}

}  // namespace

std::optional<HelpFile> HelpFile::Read(const std::filesystem::path& path) {
    QFile source(path);
    if (!source.open(QIODevice::ReadOnly | QIODevice::Text)) return {};

    HelpFile file{.path = path};
    for (const QString& line : QString::fromUtf8(source.readAll()).split(u'\n')) {
        if (std::optional<HelpTopic> topic = ParseHeading(line)) {
            file.topics.push_back(std::move(*topic));
        } else if (!file.topics.empty()) {
            // Lines before the first topic are dropped.
            file.topics.back().markdown += line + u'\n';
        }
    }
    // HelpViewer::Open takes the first topic without checking, so a file without any must not get
    // through.
    if (file.topics.empty()) return {};
    return file;
}

std::optional<int> HelpFile::Find(int context) const {
    // If two topics claim the same number, the earlier one wins.
    const auto found = std::ranges::find_if(topics, [context](const HelpTopic& topic) {
        return std::ranges::count(topic.contexts, context) > 0;
    });
    if (found == topics.end()) return {};
    return static_cast<int>(found - topics.begin());
}

}  // namespace windows
