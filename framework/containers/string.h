#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/system/export.h"

/// A string that can also be measured and edited by characters rather than bytes. Interfaces take
/// std::string_view and answer std::string.
class QX_API NString : public std::string {
public:
    using std::string::string;
    NString(std::string text) : std::string(std::move(text)) {}

    std::size_t NSstrlen() const;
    /// Where `part` first occurs at or after the character `start`.
    std::optional<std::size_t> Index(std::string_view part, std::size_t start = 0) const;

    void Upper();
    void Truncate(std::size_t length);
    // These do nothing when they would reach past the end.
    void Remove(std::size_t position, std::size_t count);
    void Insert(std::size_t position, std::string_view part);
};

/// The pieces of `text` between any of the delimiters, without the empty ones.
QX_API std::vector<std::string_view> QXLSTRTOK(std::string_view text, std::string_view delimiters);
