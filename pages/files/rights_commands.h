#pragma once

namespace qxpagesc {

/// Tools > Salvage of the browser, and the trustee dialog that a drop on a directory opens.
void RegisterRightsCommands();

}  // namespace qxpagesc
