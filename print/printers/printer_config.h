#pragma once

// The printer's configuration record as its page reads and writes it.

#include <string_view>

#include "client/common/printer_config_record.h"

class AttrList;

namespace qxprtdev {

/// The settings of a new printer of that type. Only the fields of the type are set, every other
/// byte is zero. `title` is the printer's, which names an AppleTalk printer on its network.
QXPS_PConfig PrinterDefaults(PrinterType type, std::string_view title);

/// The first value of "Printer Configuration"; the defaults of a parallel printer when there is
/// none. A value that is shorter than the record leaves the rest zero, and a longer one is cut.
QXPS_PConfig ReadConfiguration(const AttrList& list, std::string_view title);
/// Replaces the values by this one, of exactly the record's bytes.
void StoreConfiguration(AttrList& list, const QXPS_PConfig& record);

}  // namespace qxprtdev
