#pragma once

// What the pages on the rights to files and directories share.

#include <optional>
#include <string_view>

#include "client/common/file_records.h"
#include "client/common/server_constants.h"
#include "dircore/servers/connection_id.h"
#include "resources/pages_files/trustees.h"

namespace qxpagesc {

/// What a trustee or rights page shows, which selects its messages and its model's kind.
enum class EntryKind { kDirectory, kFile, kVolume };

/// By the class of an entry's model: a file-system directory, a file or a volume's root.
QX_API std::optional<EntryKind> KindOfClass(std::string_view className);

/// The rights of servers of type 0 are other ones, under other names, on the same boxes.
struct ServerGeneration {
    int type = NConnectionID::kUnknownServerType;

    bool HasOldRights() const { return type == kServerType2x; }
    FileRights BitOf(const fs_rights::Right& right) const {
        return HasOldRights() ? right.oldBit : right.bit;
    }
};

/// Whether the connection is authenticated to the directory, so that trustees are directory
/// objects; otherwise they are users and groups of the server's bindery. Empty when the
/// connection's status cannot be read.
std::optional<bool> IsDirectoryRoute(const NConnectionID& connection);

/// Who is logged in on the connection, as its bindery knows it.
ServerResult LoggedInUser(const NConnectionID& connection, BinderyObject& user);

/// The console's error dialog for a failure in the file system.
void ReportFileError(int place, int message, int code = 0);

}  // namespace qxpagesc
