#pragma once

// The printer forms and print devices that a container defines for the printers and queues in it.
// They are kept in the container's stream "Printer Control".

#include <cstdint>
#include <string>
#include <vector>

#include "network/directory/entry.h"

namespace network {
class Directory;
}

namespace network::print {

inline constexpr std::string_view kDefinitionsAttribute = "Printer Control";
/// The mode that every device has, which resets the printer.
inline constexpr std::string_view kResetMode = "(Re-initialize)";

struct PrinterForm {
    std::string name;
    std::uint16_t number = 0;
    /// In lines and in characters.
    std::uint16_t length = 0;
    std::uint16_t width = 0;
};

struct DeviceFunction {
    std::string name;
    /// The bytes that the printer is sent.
    std::string sequence;
};

/// The names of functions, in the order in which they are sent; one may come more than once.
struct DeviceMode {
    std::string name;
    std::vector<std::string> functions;
};

struct QX_API PrintDevice {
    std::string name;
    std::vector<DeviceFunction> functions;
    std::vector<DeviceMode> modes;

    /// With the mode kResetMode and nothing else.
    static PrintDevice Named(std::string name);
};

struct QX_API PrintDefinitions {
    std::vector<PrinterForm> forms;
    std::vector<PrintDevice> devices;

    /// Refuses bytes that are no such definitions with kErrDamagedDatabase.
    static PrintDefinitions Decode(std::string_view bytes);
    std::string Encode() const;

    /// Names are compared without regard to case.
    const PrintDevice* FindDevice(std::string_view name) const;
};

/// Needs the right to read the stream; a container without one defines nothing.
QX_API PrintDefinitions ReadDefinitions(const Directory& directory, EntryId container);
/// Needs the right to write the stream.
QX_API void WriteDefinitions(Directory& directory, EntryId container,
                             const PrintDefinitions& definitions);

/// The container whose definitions serve a printer or a queue: the one that holds it. Refuses
/// any other object with kErrNoSuchObject.
QX_API EntryId DefinitionsServing(const Entry& printerOrQueue);

}  // namespace network::print
