#include "dircore/servers/server_path.h"

#include <algorithm>

#include "client/qxcalls/files/entries.h"
#include "dircore/servers/connection_id.h"
#include "framework/model.h"
#include "platform/system/text.h"

namespace {

constexpr std::size_t kMaxDirectoryCharacters = 256;

}  // namespace

std::optional<ServerPath> ServerPath::Parse(std::string& text) {
    const std::size_t colon = text.find(':');
    const std::size_t slash = text.find_first_of("/\\");
    if (colon == std::string::npos || slash > colon) return std::nullopt;

    text = ToUpper(text);
    std::replace(text.begin() + colon, text.end(), '/', '\\');
    text[slash] = '/';
    if (text[colon + 1] == '\\') text.erase(colon + 1, 1);

    // A colon after the volume's belongs to the entry's name, which the server then refuses.
    const std::size_t separator = text.find_last_of('\\');
    const std::size_t last =
        separator == std::string::npos || separator < colon ? colon : separator;
    const std::size_t directoryEnd = last == colon ? last + 1 : last;
    return ServerPath{.server = text.substr(0, slash),
                      .directory = text.substr(slash + 1, directoryEnd - slash - 1),
                      .entry = text.substr(last + 1)};
}

ServerResult ServerPath::Find(Kind& kind) const {
    kind = Kind::kMissing;
    const NConnectionID connection(server);
    if (!connection.IsValid()) return connection.Error();
    if (CharacterCount(directory) > kMaxDirectoryCharacters) return kErrInvalidPath;

    FileSearch start;
    if (const ServerResult result =
            QXIntFileSearchInitialize(connection, 0, AnsiToOem(directory), start)) {
        return result;
    }
    if (entry.empty()) {
        kind = Kind::kDirectory;
        return kSuccess;
    }

    for (const auto& [attributes, sought] : {std::pair{kSearchAllDirectories, Kind::kDirectory},
                                             std::pair{kSearchAllFiles, Kind::kFile}}) {
        FileSearch search = start;
        QXENTRY_INFO found;
        const ServerResult result =
            QXIntFileSearchContinue(connection, search, attributes, AnsiToOem(entry), found);
        if (result == kSuccess) kind = sought;
        if (result != kErrNotFound) return result;
    }
    return kSuccess;
}

bool FSOBJECTSTILLEXISTS(const NModel& model) {
    std::string name = model.ObjectName();
    auto kind = ServerPath::Kind::kMissing;
    if (const auto path = ServerPath::Parse(name)) path->Find(kind);
    return kind != ServerPath::Kind::kMissing;
}
