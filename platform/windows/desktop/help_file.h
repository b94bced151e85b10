#pragma once

#include <filesystem>
#include <optional>
#include <vector>

#include <QString>

namespace windows {

struct HelpTopic {
    QString title;
    std::vector<int> contexts;
    /// Without the heading.
    QString markdown;
};

struct HelpFile {
    /// None for a file that cannot be read or has no topic.
    static std::optional<HelpFile> Read(const std::filesystem::path& path);

    /// The topic's index.
    std::optional<int> Find(int context) const;

    std::filesystem::path path;
    std::vector<HelpTopic> topics;
};

}  // namespace windows
