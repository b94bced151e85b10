#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/system/export.h"

/// A settings file of [sections] and key=value lines. Names ignore case. Every call goes to the
/// file, so other writers are seen; a write keeps all other lines and replaces the file whole. A
/// missing or damaged file reads as one without the key.
class QX_API Profile {
public:
    /// A bare name such as "QXSHELL.INI" lies in the workstation's folder.
    explicit Profile(std::string_view name);

    std::optional<std::string> Find(std::string_view section, std::string_view key) const;
    std::string GetString(std::string_view section, std::string_view key,
                          std::string_view fallback = {}) const;
    /// The number that the value starts with, or 0; `fallback` for a missing or empty value.
    int GetInt(std::string_view section, std::string_view key, int fallback) const;
    /// In the file's order.
    std::vector<std::string> Keys(std::string_view section) const;

    // Each answers false when the file could not be written. Write also refuses what a line cannot
    // hold: a line break, or a key with "=" in it.
    [[nodiscard]] bool Write(std::string_view section, std::string_view key,
                             std::string_view value) const;
    [[nodiscard]] bool RemoveKey(std::string_view section, std::string_view key) const;
    [[nodiscard]] bool RemoveSection(std::string_view section) const;

private:
    std::filesystem::path path;
};
