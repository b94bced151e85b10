#include "pages/files/file_rights.h"

#include "client/qxcalls/connections.h"
#include "dircore/classes.h"
#include "framework/fatal_message_dialog.h"
#include "fsmodel/model_fs.h"
#include "resources/shared_strings.h"

namespace qxpagesc {

std::optional<EntryKind> KindOfClass(std::string_view className) {
    if (className == classes::kDirectory) return EntryKind::kDirectory;
    if (className == classes::kFile) return EntryKind::kFile;
    if (className == classes::kFSVolume) return EntryKind::kVolume;
    return std::nullopt;
}

std::optional<bool> IsDirectoryRoute(const NConnectionID& connection) {
    CONNECT_INFO status;
    if (QXGetConnectionStatus(connection, status) != kSuccess) return std::nullopt;
    return (status.flags & kConnectionAuthenticated) != 0;
}

ServerResult LoggedInUser(const NConnectionID& connection, BinderyObject& user) {
    std::uint16_t number = 0;
    if (const ServerResult result = QXGetConnectionNumber(connection, number)) return result;
    return QXGetConnectionInformation(connection, number, user);
}

void ReportFileError(int place, int message, int code) {
    NFatalMsgDlg::Display(str::kFileSystemModule, message, place, code);
}

}  // namespace qxpagesc
