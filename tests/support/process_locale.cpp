/*
 * Tries the locale as the system has it, and only if that fails builds it with localedef in a
 * fresh folder, points LOCPATH there and tries again; the destructor restores the earlier locale
 * before it removes the folder.
 */
#include "tests/support/process_locale.h"

#include <clocale>
#include <cstdlib>
#include <stdexcept>
#include <system_error>

ProcessLocale::ProcessLocale(int category, const std::string& name) : category(category) {
    // A null name only asks. The copy outlasts later setlocale calls, which may overwrite the
    // answer.
    before = std::setlocale(category, nullptr);
    if (std::setlocale(category, name.c_str())) return;
    std::string folder = std::filesystem::temp_directory_path() / "tessark-locale-XXXXXX";
    if (!mkdtemp(folder.data())) throw std::system_error(errno, std::generic_category(), folder);
    made = folder;
    // "ja_JP.UTF-8" gives the source ja_JP; a name without a dot is taken whole.
    const std::string source = name.substr(0, name.find('.'));
    const std::string command = "localedef --quiet -i " + source + " -f UTF-8 " +
                                (made / name).string() + " >/dev/null 2>&1";
    // localedef warns of some locales' own data and answers 1, yet makes them.
    (void)std::system(command.c_str());
    setenv("LOCPATH", made.c_str(), 1);
    if (!std::setlocale(category, name.c_str())) {
        throw std::runtime_error("no locale " + name + ": localedef needs the package locales");
    }
}

ProcessLocale::~ProcessLocale() {
    std::setlocale(category, before.c_str());
    if (made.empty()) return;
    unsetenv("LOCPATH");
    std::error_code ignored;
    std::filesystem::remove_all(made, ignored);
}
