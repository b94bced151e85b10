/*
 * Holds the checks and messages that the file system pages share. Most reports stay silent when
 * the connection has already told the user of the failure, so that one cause does not raise two
 * messages.
 */
#include "pages/files/file_entry_readable.h"

#include "dircore/servers/connection_id.h"
#include "framework/fatal_message_dialog.h"
#include "framework/messages.h"
#include "fsmodel/entry_model.h"
#include "resources/pages_files/file_pages.h"
#include "resources/shared_strings.h"

namespace qxpagesc {

bool MayShowDetails(NModelFSEntry& entry, int unreadable) {
    // Starting at 0 means that a failure which leaves the rights untouched ends in the message
    // about lacking the right to read.
    FileRights rights = 0;
    const ServerResult result = entry.GetEffectiveRights(rights);
    if (result == kErrNotFound || result == kErrInvalidPath) {
        ShowInformation(unreadable);
        return false;
    }
    if (!(rights & (kFileRightRead | kFileRightSupervisor))) {
        ShowInformation(str::kNoRightToReadObject);
        return false;
    }
    return true;
}

void TellGone(int message) {
    if (NConnectionID::TellingOnce::IsNew(message)) ShowInformation(message);
}

void ReportUntold(int place, int message, ServerResult result) {
    if (NConnectionID::HasTold(result)) return;
    NFatalMsgDlg::Display(str::kFileSystemModule, message, place, result);
}

void ReportUnreadRights(int place, ServerResult result) {
    ReportUntold(place, str::kCannotGetEntryRights, result);
}

// An entry that has gone leaves no rights. After a refusal the rights are read again, as they may
// have changed since the page opened, and count as 0 if that fails. Other failures return the
// rights passed in.
FileRights ReportFailedWrite(NModelFSEntry& entry, ServerResult result,
                             const WriteMessages& messages, FileRights rights) {
    if (NConnectionID::HasTold(result)) return rights;
    if (result == kErrBadDirectoryHandle) {
        TellGone(messages.unreadable);
        return 0;
    }
    if (result == kErrNoModifyRights) {
        ShowInformation(messages.noModifyRight);
        FileRights now = 0;
        return entry.GetEffectiveRights(now) == kSuccess ? now : 0;
    }
    NFatalMsgDlg::Display(str::kFileSystemModule, messages.cannotSave, messages.place, result);
    return rights;
}

std::string EntryCaption(const NModelFSEntry& entry, const std::string& name) {
    return entry.BaseClass() + ": " + name;
}

}  // namespace qxpagesc
