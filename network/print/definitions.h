#pragma once

// The printer forms and print devices that a container defines for the printers and queues in it.
// They are kept in the container's stream "Printer Control".

#include <cstdint>
#include <optional>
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

// The limits of what is kept, in characters and in bytes.
inline constexpr std::size_t kLongestFormName = 12;
inline constexpr std::uint16_t kHighestFormNumber = 255;
inline constexpr std::uint16_t kLongestForm = 255;
inline constexpr std::uint16_t kWidestForm = 999;
inline constexpr std::size_t kLongestDefinitionName = 32;
inline constexpr std::size_t kLongestSequence = 256;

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

// What follows refuses a name that is taken with kErrObjectExists, one that names nothing with
// kErrNoSuchObject, and an empty or overlong name, a number out of range or a sequence that is
// empty or overlong with kErrInvalidParameter. Names are compared without regard to case.

struct QX_API PrintDevice {
    std::string name;
    std::vector<DeviceFunction> functions;
    /// The first is kResetMode, which cannot be deleted.
    std::vector<DeviceMode> modes;

    /// With the mode kResetMode and nothing else.
    static PrintDevice Named(std::string name);

    const DeviceFunction* FindFunction(std::string_view name) const;
    const DeviceMode* FindMode(std::string_view name) const;
    DeviceMode& Mode(std::string_view name);

    void AddFunction(std::string_view name, std::string_view sequence);
    /// Renaming it renames it in every mode too.
    void UpdateFunction(std::string_view name, std::optional<std::string_view> newName,
                        std::string_view sequence);
    /// Removes it from every mode too.
    void DeleteFunction(std::string_view name);
    void AddMode(std::string_view name);
    void DeleteMode(std::string_view name);
    /// At the index, or at the end for a negative one; a function may come more than once.
    void AddModeFunction(std::string_view mode, std::string_view function, int index);
    void DeleteModeFunction(std::string_view mode, int index);

    /// The device alone, as a file keeps it, which `ReadFile` reads back whole or refuses with
    /// kErrBadDeviceFile.
    std::string FileBytes() const;
    static PrintDevice ReadFile(std::string_view bytes);
};

struct QX_API PrintDefinitions {
    std::vector<PrinterForm> forms;
    std::vector<PrintDevice> devices;

    /// Refuses bytes that are no such definitions with kErrDamagedDatabase.
    static PrintDefinitions Decode(std::string_view bytes);
    std::string Encode() const;

    const PrinterForm* FindForm(std::string_view name) const;
    const PrintDevice* FindDevice(std::string_view name) const;
    PrintDevice& Device(std::string_view name);

    void AddForm(const PrinterForm& form);
    /// Keeps the name without a new one.
    void UpdateForm(std::string_view name, const PrinterForm& changed);
    void DeleteForm(std::string_view name);
    /// With its mode kResetMode.
    void AddDevice(std::string_view name);
    /// The device may keep its own name.
    void RenameDevice(std::string_view name, std::string_view newName);
    void DeleteDevice(std::string_view name);
    /// As it was read from a file, unless the container has a device of its name.
    void ImportDevice(const PrintDevice& device);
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
