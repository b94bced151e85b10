#pragma once

// Creating the objects of the print services. Results are the directory's, or a server's for the
// queue's directory on its volume; a call that fails leaves nothing behind.

#include <cstdint>
#include <string>
#include <string_view>

#include "client/common/ds_values.h"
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

/// What a queue's attributes are asked by.
enum class PrintQueueAttribute : int {
    /// Of a queue that refers to one of an older server: "SERVER\QUEUE".
    kServerAndQueue = 8,
    /// The server that holds the queue; a queue that refers to one of an older server has none.
    kHostServer = 9,
    /// Its trustees.
    kAccessControl = 37,
};

/// The attribute's first value as a text: kErrNoSuchAttribute if there is none.
QX_API int QXPSCfgGetFirstPrintQueueAttr(PrintConfigMode mode, ContextHandle context,
                                         std::string_view queue, PrintQueueAttribute attribute,
                                         std::string& value);
/// Adds a value to the queue's attribute: only kAccessControl takes one here.
QX_API int QXPSCfgAddPrintQueueAttr(PrintConfigMode mode, ContextHandle context,
                                    std::string_view queue, PrintQueueAttribute attribute,
                                    const Object_ACL_T& value);
/// A queue object that stands for the queue of an older server, whose queue directory it gives.
QX_API int QXPSCfgAddPrintQueueReference(PrintConfigMode mode, ContextHandle context,
                                         std::string_view object, std::string_view queueDirectory,
                                         std::string_view serverAndQueue);
