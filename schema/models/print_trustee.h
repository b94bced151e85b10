#pragma once

#include <string_view>

#include "client/common/results.h"

namespace qxschema {

/// Lets a print server see and read a printer or queue, and write a printer's "Status". Shows
/// nothing.
DsResult AddPrintTrustee(std::string_view target, std::string_view printServer, bool status);

/// Whether the creation by the print services succeeded; if not, tells the user why.
bool CheckPrintObjectAdded(int result);

}  // namespace qxschema
