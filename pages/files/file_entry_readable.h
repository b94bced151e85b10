#pragma once

#include <string>

class NModelFSEntry;

namespace qxpagesc {

/// Whether the user may see the entry's details; if not, the user has been told why.
/// `unreadable` says that the entry cannot be read at all.
bool MayShowDetails(NModelFSEntry& entry, int unreadable);
/// The caption of a details window: the class, and `name`.
std::string EntryCaption(const NModelFSEntry& entry, const std::string& name);

}  // namespace qxpagesc
