#pragma once

// The dialogs that set where a printer is attached, one for each kind of port, and the one that
// restricts it to an address. Each port dialog works on a copy of the record and writes it on OK.

#include "client/common/printer_config_record.h"

class NetList;
class TWindowsObject;

namespace qxprtdev {

/// Runs the dialog of the record's type, if it has one; answers whether the record was taken.
/// A type without a port takes the record as it is.
bool RunPortDialog(TWindowsObject* parent, QXPS_PConfig& record);

/// Asks for the one IPX address that the printer is restricted to, which replaces the list's.
bool RunRestrictionDialog(TWindowsObject* parent, NetList& restriction);

}  // namespace qxprtdev
