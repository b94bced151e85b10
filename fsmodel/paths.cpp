/*
 * Splits and joins paths on servers, and looks up single entries by starting a search in their
 * directory.
 */
#include "fsmodel/paths.h"

#include "fsmodel/directory_handle.h"

namespace qxfiles {

SplitPath SplitLastName(std::string_view path) {
    const std::size_t last = path.find_last_of("\\/:");
    if (last == std::string_view::npos) return {{}, std::string(path)};
    // "SYS:X" gives "SYS:" and "X", while "SYS:A\X" gives "SYS:A" and "X": the colon belongs to
    // the volume, but a slash is dropped.
    const std::size_t directoryEnd = path[last] == ':' ? last + 1 : last;
    return {std::string(path.substr(0, directoryEnd)), std::string(path.substr(last + 1))};
}

std::string JoinPath(std::string_view directory, std::string_view name) {
    std::string path;
    path.reserve(directory.size() + 1 + name.size());
    path.append(directory);
    // An empty directory yields the bare name. "SYS:" and "X" give "SYS:\X", which SplitLastName
    // takes apart into the same two.
    if (!path.empty() && !path.ends_with('\\')) path += '\\';
    return path.append(name);
}

ServerResult StartSearch(ConnectionHandle connection, std::string_view directory,
                         FileSearch& search) {
    // An overlong path is refused here, before any request is made.
    if (directory.size() > NDirectoryHandle::kMaxPathBytes) return kErrInvalidPath;
    return QXIntFileSearchInitialize(connection, kNoDirectoryHandle, directory, search);
}

ServerResult FindEntry(ConnectionHandle connection, std::string_view directory,
                       std::string_view name, SearchAttributes attributes, QXENTRY_INFO& found) {
    FileSearch search;
    if (const ServerResult result = StartSearch(connection, directory, search)) return result;
    return QXIntFileSearchContinue(connection, search, attributes, name, found);
}

}  // namespace qxfiles
