#pragma once

struct NBrowserSortList;
class TWindowsObject;

namespace qxtree {

/// Asks in which order a browser groups the classes. False after Cancel, which leaves the order as
/// it was.
bool EditSortOrder(TWindowsObject* parent, NBrowserSortList& order);

}  // namespace qxtree
