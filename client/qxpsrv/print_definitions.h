#pragma once

// The printer forms and print devices that serve printers and queues. They belong to a container,
// which a context names as its name context: QXPSPDFLOCATEDBANDSETCONTEXT points a context at the
// definitions for one printer or queue. Scans end with kErrNotFound.
//
// Changing them takes the right to write the container's "Printer Control". A name that is
// taken gives kErrObjectExists, and one that names nothing kErrNoSuchObject; names are compared
// without regard to case. Functions, modes and the device definition files take any bytes as a
// sequence.
//
// A context remembers the forms and functions that it has read, and the modes whose functions it
// has scanned. A change or deletion of one of them that another workstation has changed since is
// refused with kErrDefinitionChanged, so that its change is not undone; the context's own changes
// keep what it remembers up to date.

#include <cstdint>
#include <filesystem>
#include <optional>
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
/// The device's functions, in the order in which they were added.
QX_API int QXPSPDFGETFIRSTFUNCTION(PrintConfigMode mode, ContextHandle context,
                                   std::string_view device, ScanHandle& scan, std::string& name);
QX_API int QXPSPDFGETNEXTFUNCTION(ScanHandle scan, std::string& name);
/// The mode's functions in the order in which they are sent; one may come more than once.
QX_API int QXPSPDFGETFIRSTMODEFUNCTION(PrintConfigMode mode, ContextHandle context,
                                       std::string_view device, std::string_view modeName,
                                       ScanHandle& scan, std::string& function);
QX_API int QXPSPDFGETNEXTMODEFUNCTION(ScanHandle scan, std::string& function);
/// Ends a scan of devices, functions, modes, a mode's functions or forms whose first call
/// succeeded.
QX_API int QXPSPDFENDNEXT(ScanHandle scan);

// Forms: a name of at most 12 characters, a number from 0 to 255 that no other form of the
// container has (else kErrPropertyExists), a length from 1 to 255 and a width from 1 to 999.

QX_API int QXPSPdfReadForm(PrintConfigMode mode, ContextHandle context, std::string_view name,
                           std::uint16_t& number, std::uint16_t& length, std::uint16_t& width);
QX_API int QXPSPdfAddForm(PrintConfigMode mode, ContextHandle context, std::string_view name,
                          std::uint16_t number, std::uint16_t length, std::uint16_t width);
/// Without a new name the form keeps its own.
QX_API int QXPSPdfUpdateForm(PrintConfigMode mode, ContextHandle context, std::string_view name,
                             std::optional<std::string_view> newName, std::uint16_t number,
                             std::uint16_t length, std::uint16_t width);
QX_API int QXPSPdfDeleteForm(PrintConfigMode mode, ContextHandle context, std::string_view name);

// Devices: names of devices, functions and modes have at most 32 characters, and a sequence 1
// to 256 bytes.

/// How many functions and modes the device has.
QX_API int QXPSPdfReadDevice(PrintConfigMode mode, ContextHandle context, std::string_view device,
                             std::uint16_t& functions, std::uint16_t& modes);
/// The device gets the mode "(Re-initialize)", without functions.
QX_API int QXPSPdfAddDevice(PrintConfigMode mode, ContextHandle context, std::string_view device);
/// The new name may be the device's own.
QX_API int QXPSPdfUpdateDevice(PrintConfigMode mode, ContextHandle context, std::string_view device,
                               std::string_view newName);
QX_API int QXPSPdfDeleteDevice(PrintConfigMode mode, ContextHandle context,
                               std::string_view device);

QX_API int QXPSPdfReadFunction(PrintConfigMode mode, ContextHandle context, std::string_view device,
                               std::string_view name, std::string& sequence);
QX_API int QXPSPdfAddFunction(PrintConfigMode mode, ContextHandle context, std::string_view device,
                              std::string_view name, std::string_view sequence);
/// A new name is taken by the device's modes too; without one the function keeps its own.
QX_API int QXPSPdfUpdateFunction(PrintConfigMode mode, ContextHandle context,
                                 std::string_view device, std::string_view name,
                                 std::optional<std::string_view> newName,
                                 std::string_view sequence);
/// The function leaves the device's modes too.
QX_API int QXPSPdfDeleteFunction(PrintConfigMode mode, ContextHandle context,
                                 std::string_view device, std::string_view name);

/// How many functions the mode sends.
QX_API int QXPSPdfReadMode(PrintConfigMode mode, ContextHandle context, std::string_view device,
                           std::string_view modeName, std::uint16_t& count);
/// Succeeds when the device has the mode, and fails with kErrNotFound when it has not.
QX_API int QXPSPDFSCANMODE(PrintConfigMode mode, ContextHandle context, std::string_view device,
                           std::string_view modeName);
QX_API int QXPSPdfAddMode(PrintConfigMode mode, ContextHandle context, std::string_view device,
                          std::string_view modeName);
/// Every mode but "(Re-initialize)" may be deleted.
QX_API int QXPSPdfDeleteMode(PrintConfigMode mode, ContextHandle context, std::string_view device,
                             std::string_view modeName);
/// Puts the function at the index of the mode, or at its end when the index is negative.
QX_API int QXPSPdfAddModeFunction(PrintConfigMode mode, ContextHandle context,
                                  std::string_view device, std::string_view modeName,
                                  std::string_view function, int index);
/// Removes the mode's function at the index, 0 the first.
QX_API int QXPSPDFDELETEMODEFUNCTION(PrintConfigMode mode, ContextHandle context,
                                     std::int32_t index, std::string_view device,
                                     std::string_view modeName);

// A device definition file holds one device, with its functions and modes, in a form of our own.

/// Adds the device of the file, and answers its name. Refuses a device that the container has
/// with kErrObjectExists, and a file that holds no device or one that breaks a rule above with
/// kErrBadDeviceFile; one that cannot be read gives kErrNoReadRights.
QX_API int QXPSPdfImportDevice(PrintConfigMode mode, ContextHandle context,
                               const std::filesystem::path& file, std::string& device);
/// Writes the device into the file, which it replaces; kErrNoWriteRights when that cannot be
/// done.
QX_API int QXPSPdfExportDevice(PrintConfigMode mode, ContextHandle context,
                               const std::filesystem::path& file, std::string_view device);
