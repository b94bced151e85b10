#pragma once

// Creating the objects of the print services. Results are the directory's, or a server's for the
// queue's directory on its volume; a call that fails leaves nothing behind.

#include <cstdint>
#include <string_view>

#include "client/qxnet/context.h"
#include "platform/system/export.h"

/// How far a configuration call goes. Only the directory object is made here.
enum class PrintConfigMode : int { kDirectoryObject = 1 };

/// kErrInvalidParameter for another mode.
QX_API int QXPSCfgAddPrintServer(PrintConfigMode mode, ContextHandle context,
                                 std::string_view object);
/// With a print server, the printer becomes its printer under a number that it has not used,
/// unless `number` names one; `number` receives it. Without one, `number` is left as it is.
QX_API int QXPSCfgAddPrinter(PrintConfigMode mode, ContextHandle context,
                             std::string_view printServer, std::string_view object,
                             std::int32_t& number);
/// The queue gets a directory of its own on the volume, and its "Volume", "Host Server" and
/// "Queue Directory" say where.
QX_API int QXPSCfgAddPrintQueue(PrintConfigMode mode, ContextHandle context,
                                std::string_view object, std::string_view volume);
