/*
 * Finds resource libraries and help files in the best language at hand. LanguageFolders puts the
 * folders in order, and LOADRESOURCELIB and GETHELPFILENAME walk that order and take the first
 * hit. ResourceString and ResourceModule go through ConsoleResources, which loads the console's
 * own library on first use. The library held and the remembered paths are shared by all callers
 * until ReleaseResources drops both.
 */
#include "framework/resources.h"

#include <algorithm>
#include <cstdlib>

#include "framework/containers/hash.h"
#include "framework/containers/string.h"
#include "platform/classes/module.h"
#include "platform/resources/catalog.h"
#include "platform/system/folders.h"

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kLanguagesFolder = "NLS";
constexpr std::string_view kDefaultLanguage = "ENGLISH";

Library consoleResources;
/// Where each library was found, so that everybody gets the same copy.
NHash<fs::path> foundLibraries;

// With QXLANGUAGE set to "FRENCH, GERMAN" this leads to FRENCH, GERMAN, ENGLISH; unset, to ENGLISH
// alone. The blank before GERMAN is trimmed by LanguageFolders.
std::vector<std::string_view> PreferredLanguages() {
    const char* listed = std::getenv("QXLANGUAGE");
    std::vector<std::string_view> languages = QXLSTRTOK(listed ? listed : "", ",");
    languages.push_back(kDefaultLanguage);
    return languages;
}

std::vector<fs::path> SubFolders(const fs::path& folder) {
    std::vector<fs::path> folders;
    std::error_code error;
    // With the error_code overloads an unreadable folder gives no entries instead of an exception,
    // and a failing step ends the loop.
    for (fs::directory_iterator entry(folder, error), end; entry != end; entry.increment(error)) {
        if (entry->is_directory(error)) folders.push_back(entry->path());
    }
    // A directory iterator promises no order, so sorting keeps the search the same from run to
    // run.
    std::ranges::sort(folders);
    return folders;
}

Library LoadFrom(const fs::path& file) {
    return Library(std::string_view(file.native()));
}

}  // namespace

std::vector<fs::path> LanguageFolders(const fs::path& home) {
    const std::optional<fs::path> languages = FindInFolder(home, kLanguagesFolder);
    if (!languages) return {home};

    std::vector<fs::path> folders;
    const auto add = [&](const fs::path& folder) {
        // The first place counts: if QXLANGUAGE already lists ENGLISH, the default at the end adds
        // nothing.
        if (std::ranges::find(folders, folder) == folders.end()) folders.push_back(folder);
    };
    for (const std::string_view language : PreferredLanguages()) {
        if (const auto folder = FindInFolder(*languages, Trim(language))) add(*folder);
    }
    add(home);
    std::ranges::for_each(SubFolders(*languages), add);
    return folders;
}

Library LOADRESOURCELIB(std::string_view name) {
    if (const fs::path* known = foundLibraries.LookUp(name)) {
        if (Library library = LoadFrom(*known)) return library;
    }
    // Also when the copy that was found before has gone.
    for (const fs::path& folder : LanguageFolders(InstallationFolder())) {
        // A copy that is absent or does not load is passed over, and only a path that did load is
        // remembered.
        if (Library library = LoadFrom(folder / name)) {
            foundLibraries.SetEntry(name, folder / name);
            return library;
        }
    }
    return {};
}

fs::path GETHELPFILENAME(std::string_view name) {
    for (const fs::path& folder : LanguageFolders(InstallationFolder())) {
        if (const std::optional<fs::path> file = FindInFolder(folder, name)) return *file;
    }
    return {};
}

HINSTANCE ConsoleResources() {
    // A failed load is not remembered, so the next call searches again.
    if (!consoleResources) consoleResources = LOADRESOURCELIB(kResourceLibrary);
    return consoleResources.Handle();
}

TModule& ResourceModule() {
    static TModule module(std::string(kResourceLibrary), ConsoleResources());
    return module;
}

std::string ResourceString(int id) {
    return LoadString(ConsoleResources(), id);
}

// Clearing the paths as well makes the next ConsoleResources call search all folders anew.
void qxframe::ReleaseResources() {
    consoleResources = {};
    foundLibraries.Clear();
}
