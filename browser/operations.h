#pragma once

#include <cstdint>

#include "browser/lists/list_node.h"

namespace qxtree {

/// What can be done with a selection, in the bits with which outside snap-ins say it.
enum Operation : std::uint32_t {
    kTrustees = 0x1,
    kDetails = 0x8,
    kMove = 0x10,
    kCopy = 0x20,
    kRename = 0x40,
    kDelete = 0x80,
    kUserTemplate = 0x100,
    kSearch = 0x200,
    kCreate = 0x400,
    /// Expanding and collapsing; the browser's own bit.
    kExpand = 0x8000'0000,
};

/// Makes a model only for a selection of one.
std::uint32_t OperationsFor(const NXList<NBrwsListNode>& selection);

}  // namespace qxtree
