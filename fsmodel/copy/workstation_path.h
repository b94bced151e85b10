#pragma once

#include <string>
#include <string_view>

#include "client/common/connection_handle.h"
#include "client/common/results.h"
#include "platform/system/export.h"

/// The path as the workstation's own file calls take it: "\\SERVER\VOLUME\DIR\FILE" or
/// "C:\DIR\FILE". Without a connection, a path that names no volume starts on the current drive.
/// With one it has to name a volume, else kErrInvalidPath: it never leads to the workstation's
/// disk.
QX_API ServerResult BuildWorkstationPath(ConnectionHandle connection, std::string_view path,
                                         std::string& output);
