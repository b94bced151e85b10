#pragma once

// What the user may not read is told in a note on its page, so that an empty list or field is not
// taken for one with nothing in it: a printer that serves no queue, a group without members. The
// directory leaves such an attribute out of a read, so the page asks the effective rights that the
// model read with it; a listing of its own is refused with kErrNoAccess instead.

#include "client/common/results.h"
#include "platform/classes/dialog.h"
#include "schema/lists/attr_list.h"

/// Whether a listing that ended with `result` was refused for want of rights.
constexpr bool IsUnreadable(int result) {
    return IsResult(result, kErrNoAccess);
}

/// Shows the page's note `note` exactly when `unreadable`, and answers it.
inline bool ShowUnreadable(const TDialog& page, int note, bool unreadable) {
    page.ShowItem(note, unreadable);
    return unreadable;
}

/// For a page that shows one attribute.
inline bool ShowUnreadable(const TDialog& page, int note, const AttrList& list) {
    return ShowUnreadable(page, note, !list.CanRead());
}
