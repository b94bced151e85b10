#pragma once

#include <string>

#include "client/common/file_records.h"
#include "client/common/results.h"

class NModelFSEntry;

namespace qxpagesc {

/// Whether the user may see the entry's details; if not, the user has been told why.
/// `unreadable` says that the entry cannot be read at all.
bool MayShowDetails(NModelFSEntry& entry, int unreadable);
/// Tells the user of a failure as ReportFileError does, unless the connection has told why
/// already.
void ReportUntold(int place, int message, ServerResult result);
/// Tells the user that a page cannot read the user's rights to its entry, which closes it, unless
/// the connection has told why already.
void ReportUnreadRights(int place, ServerResult result);
/// Tells the user that the entry has gone, once for all the pages that find it so on one OK.
void TellGone(int message);
/// What a page tells the user when it cannot write the entry.
struct WriteMessages {
    int unreadable;
    int noModifyRight;
    /// Of an unexpected failure, with its place.
    int cannotSave;
    int place;
};

/// Tells the user why the entry was not written, and answers the rights that the user still has
/// to it: none when it has gone.
FileRights ReportFailedWrite(NModelFSEntry& entry, ServerResult result,
                             const WriteMessages& messages, FileRights rights);
/// The caption of a details window: the class, and `name`.
std::string EntryCaption(const NModelFSEntry& entry, const std::string& name);

}  // namespace qxpagesc
