#include "pages/files/file_entry_readable.h"

#include "framework/messages.h"
#include "fsmodel/entry_model.h"
#include "resources/shared_strings.h"

namespace qxpagesc {

bool MayShowDetails(NModelFSEntry& entry, int unreadable) {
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

std::string EntryCaption(const NModelFSEntry& entry, const std::string& name) {
    return entry.BaseClass() + ": " + name;
}

}  // namespace qxpagesc
