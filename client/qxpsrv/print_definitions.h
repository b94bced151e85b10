#pragma once

// The printer forms and print devices that serve printers and queues. They belong to a container,
// which a context names as its name context: QXPSPDFLOCATEDBANDSETCONTEXT points a context at the
// definitions for one printer or queue. Scans end with kErrNotFound.

#include <cstdint>
#include <string>
#include <string_view>

#include "client/qxnet/context.h"
#include "client/qxpsrv/internal/scans.h"
#include "client/qxpsrv/print_config.h"

/// Makes the container that holds the printer or queue the context's name context. It is asked at
/// every keystroke, so a name that cannot mean such an object fails at once, and no message is
/// shown on its behalf.
QX_API int QXPSPDFLOCATEDBANDSETCONTEXT(PrintConfigMode mode, ContextHandle context,
                                        std::string_view printerOrQueue);

QX_API int QXPSPDFGETFIRSTDEVICE(PrintConfigMode mode, ContextHandle context, ScanHandle& scan,
                                 std::string& device);
QX_API int QXPSPDFGETNEXTDEVICE(ScanHandle scan, std::string& device);
/// The device's modes, in their order.
QX_API int QXPSPDFGETFIRSTMODE(PrintConfigMode mode, ContextHandle context, std::string_view device,
                               ScanHandle& scan, std::string& name);
QX_API int QXPSPDFGETNEXTMODE(ScanHandle scan, std::string& name);
/// A form's length is in lines and its width in characters.
QX_API int QXPSPDFGETFIRSTFORM(PrintConfigMode mode, ContextHandle context, ScanHandle& scan,
                               std::string& name, std::uint16_t& number, std::uint16_t& length,
                               std::uint16_t& width);
QX_API int QXPSPDFGETNEXTFORM(ScanHandle scan, std::string& name, std::uint16_t& number,
                              std::uint16_t& length, std::uint16_t& width);
/// Ends a scan of devices, modes or forms whose first call succeeded.
QX_API int QXPSPDFENDNEXT(ScanHandle scan);
