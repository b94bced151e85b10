#pragma once

// Who is to hear of the entries that appear in a directory.

#include "framework/use.h"

class NModel;
class NModelFSDirectory;

namespace qxpagesc {

/// The model whose dependents show what the directory holds: for a volume's root the volume's
/// object, below which the browser shows it, else the directory itself.
Use<NModel> HolderOfEntries(NModelFSDirectory& directory);

}  // namespace qxpagesc
