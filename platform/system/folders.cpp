/*
 * Finds the folder the libraries were loaded from and the one for this workstation's settings, and
 * looks up names in a folder without regard to case. For the settings, environment variables come
 * first and the user database is the fallback for the home folder.
 */
#include "platform/system/folders.h"

#include <cstdlib>
#include <dlfcn.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/system/text.h"

namespace fs = std::filesystem;

namespace {

// An unset variable and an empty one both give an empty path, which the callers take as not set.
fs::path PathFromEnvironment(const char* variable) {
    const char* value = std::getenv(variable);
    return value ? value : "";
}

fs::path UserHome() {
    if (fs::path home = PathFromEnvironment("HOME"); !home.empty()) return home;
    const passwd* user = getpwuid(getuid());
    return user ? user->pw_dir : "/";
}

fs::path NamedWorkstationFolder() {
    if (fs::path home = PathFromEnvironment("TESSARK_HOME"); !home.empty()) return home;
    const fs::path data = PathFromEnvironment("XDG_DATA_HOME");
    return (data.is_absolute() ? data : UserHome() / ".local/share") / "tessark";
}

fs::path FolderOfThisLibrary() {
    Dl_info library{};
    dladdr(reinterpret_cast<void*>(&FolderOfThisLibrary), &library);
    return fs::weakly_canonical(library.dli_fname).parent_path();
}

bool IsPlainName(std::string_view name) {
    // The length is spelled out because the literal holds a null character, at which a plain C
    // string would end.
    constexpr std::string_view kForbidden("/\\\0", 3);
    return !name.empty() && name != "." && name != ".." &&
           name.find_first_of(kForbidden) == std::string_view::npos;
}

}  // namespace

fs::path InstallationFolder() {
    static const fs::path folder = FolderOfThisLibrary();
    return folder;
}

fs::path WorkstationFolder() {
    // A folder that cannot be made shows when a file in it is written.
    std::error_code ignored;
    fs::path folder = fs::absolute(NamedWorkstationFolder(), ignored);
    // create_directories is true only when it made the folder, so the mode of an existing one is
    // left as it is.
    if (fs::create_directories(folder, ignored)) chmod(folder.c_str(), S_IRWXU);
    return folder;
}

std::optional<fs::path> FindInFolder(const fs::path& folder, std::string_view name) {
    if (!IsPlainName(name)) return std::nullopt;
    std::error_code error;
    // An exact match wins over names that differ only in case. Failing that, the first match in
    // directory order is given, and that order is unspecified.
    if (fs::path exact = folder / name; fs::exists(exact, error)) return exact;
    for (fs::directory_iterator entry(folder, error), end; entry != end; entry.increment(error)) {
        if (EqualsIgnoringCase(entry->path().filename().native(), name)) return entry->path();
    }
    return std::nullopt;
}
