#pragma once

#include <string>
#include <string_view>

/// "CN=MAIN.OU=Lab.O=Acme" taken apart. Escapes stay as they are.
struct DSNameParts {
    /// "OU=Lab.O=Acme"; "[Root]" at the top.
    std::string parent;
    /// "MAIN"
    std::string value;
    /// "CN=MAIN"
    std::string leaf;
};

[[nodiscard]] DSNameParts DSRemoveNameFromFullName(std::string_view fullName);
