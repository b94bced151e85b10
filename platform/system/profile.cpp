#include "platform/system/profile.h"

#include <algorithm>
#include <fcntl.h>
#include <functional>
#include <span>
#include <sys/file.h>
#include <utility>

#include "platform/system/descriptor.h"
#include "platform/system/files.h"
#include "platform/system/folders.h"
#include "platform/system/text.h"

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

struct Line {
    enum class Kind { kOther, kHeading, kEntry };

    bool IsIn(std::string_view name) const {
        return section && EqualsIgnoringCase(*section, Trim(name));
    }
    bool IsEntry(std::string_view inSection, std::string_view name) const {
        return kind == Kind::kEntry && EqualsIgnoringCase(key, Trim(name)) && IsIn(inSection);
    }

    std::string text;
    Kind kind = Kind::kOther;
    /// None above the first heading.
    std::optional<std::string> section;
    std::string key;
    std::string value;
};

bool IsQuoted(std::string_view value) {
    return value.size() >= 2 && value.front() == '"' && value.back() == '"';
}

Line ParseLine(std::string_view text, const std::optional<std::string>& section) {
    Line line{.text = std::string(text), .section = section};
    text = Trim(text);
    if (text.starts_with('[')) {
        line.kind = Line::Kind::kHeading;
        line.section = Trim(text.substr(1, text.rfind(']') - 1));
        return line;
    }
    const std::size_t equals = text.find('=');
    if (text.starts_with(';') || equals == 0 || equals == std::string_view::npos) return line;
    const std::string_view value = Trim(text.substr(equals + 1));
    line.kind = Line::Kind::kEntry;
    line.key = Trim(text.substr(0, equals));
    line.value = IsQuoted(value) ? value.substr(1, value.size() - 2) : value;
    return line;
}

struct Document {
    explicit Document(std::string_view contents) {
        if (contents.starts_with(kByteOrderMark)) start = kByteOrderMark;
        contents.remove_prefix(start.size());
        if (contents.find("\r\n") != std::string_view::npos) lineEnd = "\r\n";
        if (contents.empty()) return;
        if (contents.ends_with('\n')) contents.remove_suffix(1);
        for (std::string_view text : Split(contents, '\n')) {
            if (text.ends_with('\r')) text.remove_suffix(1);
            lines.push_back(ParseLine(text, lines.empty() ? std::nullopt : lines.back().section));
        }
    }

    std::string Contents() const {
        std::string contents(start);
        for (const Line& line : lines) contents.append(line.text).append(lineEnd);
        return contents;
    }

    std::string_view start;
    std::string_view lineEnd = "\n";
    std::vector<Line> lines;
};

std::vector<Line> ReadLines(const fs::path& path) {
    const Result<std::string> contents = ReadFile(path.native());
    return Document(contents ? *contents : "").lines;
}

/// Holds the folder's lock from reading to writing, so that no other writer's change is lost.
bool Edit(const fs::path& path, const std::function<void(std::vector<Line>&)>& change) {
    const platform_system::Descriptor folder(
        open(path.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folder) TEMP_FAILURE_RETRY(flock(folder.Get(), LOCK_EX));

    const Result<std::string> contents = ReadFile(path.native());
    if (!contents && contents.Error() != std::errc::no_such_file_or_directory) return false;
    Document document(contents ? *contents : "");
    const std::string before = document.Contents();
    change(document.lines);
    const std::string after = document.Contents();
    return after == before || !WriteFile(path.native(), after);
}

/// Quotes keep what reading would strip.
std::string EntryText(std::string_view key, std::string_view value) {
    const std::string quote = Trim(value) != value || IsQuoted(value) ? "\"" : "";
    return std::string(Trim(key)) + "=" + quote + std::string(value) + quote;
}

/// Whether the entry would read back as it was meant, and as nothing more.
bool CanBeStored(std::string_view section, std::string_view key, std::string_view value) {
    const auto breaksLine = [](std::string_view text) {
        return text.find_first_of("\r\n") != std::string_view::npos;
    };
    return !breaksLine(section) && !breaksLine(key) && !breaksLine(value) &&
           ParseLine(EntryText(key, value), std::string()).IsEntry("", key);
}

void SetEntry(std::vector<Line>& lines, std::string_view section, std::string_view key,
              std::string_view value) {
    const auto entry =
        std::ranges::find_if(lines, [&](const Line& line) { return line.IsEntry(section, key); });
    if (entry != lines.end()) {
        entry->text = EntryText(entry->key, value);
        return;
    }
    const auto last = std::find_if(lines.rbegin(), lines.rend(), [&](const Line& line) {
        return line.kind != Line::Kind::kOther && line.IsIn(section);
    });
    if (last != lines.rend()) {
        lines.insert(last.base(), {EntryText(key, value)});
        return;
    }
    if (!lines.empty() && !lines.back().text.empty()) lines.emplace_back();
    lines.push_back({"[" + std::string(Trim(section)) + "]"});
    lines.push_back({EntryText(key, value)});
}

}  // namespace

Profile::Profile(std::string_view name) {
    const fs::path folder = WorkstationFolder();
    path = FindInFolder(folder, name).value_or(folder / name);
}

std::optional<std::string> Profile::Find(std::string_view section, std::string_view key) const {
    for (const Line& line : ReadLines(path)) {
        if (line.IsEntry(section, key)) return line.value;
    }
    return std::nullopt;
}

std::string Profile::GetString(std::string_view section, std::string_view key,
                               std::string_view fallback) const {
    return Find(section, key).value_or(std::string(fallback));
}

int Profile::GetInt(std::string_view section, std::string_view key, int fallback) const {
    const std::optional<std::string> value = Find(section, key);
    if (!value || value->empty()) return fallback;
    const std::int64_t number = LeadingInteger(*value);
    return std::in_range<int>(number) ? static_cast<int>(number) : fallback;
}

std::vector<std::string> Profile::Keys(std::string_view section) const {
    std::vector<std::string> keys;
    for (const Line& line : ReadLines(path)) {
        if (line.kind != Line::Kind::kEntry || !line.IsIn(section)) continue;
        const auto isSame = [&](const std::string& key) {
            return EqualsIgnoringCase(key, line.key);
        };
        if (std::ranges::none_of(keys, isSame)) keys.push_back(line.key);
    }
    return keys;
}

bool Profile::Write(std::string_view section, std::string_view key, std::string_view value) const {
    return CanBeStored(section, key, value) &&
           Edit(path, [&](std::vector<Line>& lines) { SetEntry(lines, section, key, value); });
}

bool Profile::RemoveKey(std::string_view section, std::string_view key) const {
    return Edit(path, [&](std::vector<Line>& lines) {
        std::erase_if(lines, [&](const Line& line) { return line.IsEntry(section, key); });
    });
}

bool Profile::RemoveSection(std::string_view section) const {
    return Edit(path, [&](std::vector<Line>& lines) {
        std::erase_if(lines, [&](const Line& line) {
            return line.IsIn(section) && (line.kind != Line::Kind::kOther || line.text.empty());
        });
    });
}
