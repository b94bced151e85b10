#pragma once

// The help viewer. A help file is Markdown in which each topic starts with a heading that gives
// its context numbers, `# Title {#23000}`, and links to another as `[text](#23001)`. The first
// topic is the file's contents. A bare file name means that file of the installation folder.

#include <filesystem>
#include <optional>

#include "platform/system/export.h"

/// Shows the topic, or the contents when no context is given. For a context that the file lacks it
/// shows the contents and answers false; for a file that cannot be read it says so in a box.
/// The viewer takes input while a modal dialog is open.
QX_API bool ShowHelp(const std::filesystem::path& file, std::optional<int> context = {});
/// Makes a topic the one that the viewer's Contents button leads to.
QX_API void SetHelpContents(const std::filesystem::path& file, int context);
/// Closes the viewer if it shows that file.
QX_API void CloseHelp(const std::filesystem::path& file);

QX_API bool HasHelpTopic(const std::filesystem::path& file, int context);

struct HelpLocation {
    std::filesystem::path file;
    /// The one that was asked for, even if the file lacks it.
    int context = 0;
};
/// None while the viewer is closed.
QX_API std::optional<HelpLocation> ShownHelp();
