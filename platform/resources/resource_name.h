#pragma once

#include <string>
#include <string_view>

#include "platform/system/text.h"

/// Names a resource of a library, by number or by a text whose case does not matter.
class ResourceName {
public:
    ResourceName() = default;
    ResourceName(int number) : text(std::to_string(number)) {}
    ResourceName(std::string_view name) : text(ToUpper(name)) {}
    ResourceName(const char* name) : text(ToUpper(name)) {}
    ResourceName(const std::string& name) : text(ToUpper(name)) {}

    auto operator<=>(const ResourceName&) const = default;
    bool IsEmpty() const { return text.empty(); }
    const std::string& Text() const { return text; }

private:
    std::string text;
};
