#pragma once

// Paths on servers, in any of their spellings.

#include <string>
#include <string_view>

#include "client/qxcalls/files/entries.h"

namespace qxfiles {

struct SplitPath {
    /// Keeps the colon of a volume's root.
    std::string directory;
    std::string name;
};

/// At the last separator, or else after the colon. With neither, the whole path is the name.
SplitPath SplitLastName(std::string_view path);
std::string JoinPath(std::string_view directory, std::string_view name);

/// Starts a listing of a directory whose path lacks the server.
ServerResult StartSearch(ConnectionHandle connection, std::string_view directory,
                         FileSearch& search);
/// Looks for one entry there. kErrNotFound when only the entry is missing.
ServerResult FindEntry(ConnectionHandle connection, std::string_view directory,
                       std::string_view name, SearchAttributes attributes, QXENTRY_INFO& found);

}  // namespace qxfiles
