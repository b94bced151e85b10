#pragma once

#include "framework/node.h"

class TWindowsObject;

namespace qxtree {

/// Lists the objects that no longer exist, and answers whether to go on with the others. With none
/// left, the user can only cancel.
bool ContinueWithout(TWindowsObject* parent, const NSelection& notFound, bool othersRemain);

}  // namespace qxtree
