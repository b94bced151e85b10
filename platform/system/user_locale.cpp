/*
 * Takes the locale from the first non-empty variable of LC_ALL, the category and LANG.
 */
#include "platform/system/user_locale.h"

#include <cstdlib>
#include <string>

namespace platform_system {

icu::Locale UserLocale(const char* category) {
    for (const char* variable : {"LC_ALL", category, "LANG"}) {
        const char* value = std::getenv(variable);
        if (!value || !*value) continue;
        std::string name = value;
        // Drops encoding and modifier: "de_DE.UTF-8@euro" gives "de_DE", and "C.UTF-8" gives "C",
        // which ends the search.
        name = name.substr(0, name.find_first_of(".@"));
        if (name == "C" || name == "POSIX") break;
        return icu::Locale(name.c_str());
    }
    return icu::Locale("en_US");
}

}  // namespace platform_system
