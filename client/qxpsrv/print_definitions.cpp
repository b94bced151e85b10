#include "client/qxpsrv/print_definitions.h"

#include <fstream>
#include <iterator>

#include "client/qxnet/names.h"
#include "client/qxpsrv/internal/print_call.h"
#include "network/print/definitions.h"

using network::Access;
using network::Directory;
using network::EntryId;
using network::print::PrintDefinitions;
using network::print::PrintDevice;
using network::print::PrinterForm;

namespace {

/// Devices and modes have only a name.
qxpsrv::Scans<PrinterForm>& DefinitionScans() {
    static qxpsrv::Scans<PrinterForm> scans;
    return scans;
}

int Take(const PrinterForm& item, std::string& name) {
    name = item.name;
    return kSuccess;
}

int Take(const PrinterForm& form, std::string& name, std::uint16_t& number, std::uint16_t& length,
         std::uint16_t& width) {
    name = form.name;
    number = form.number;
    length = form.length;
    width = form.width;
    return kSuccess;
}

/// Runs `work(definitions)` on those of the context's container, as one transaction. With
/// Access::kWrite the definitions are written back unless the work refuses.
template <typename Work>
int InDefinitions(std::string_view call, PrintConfigMode mode, ContextHandle context, Access access,
                  Work work) {
    if (mode != PrintConfigMode::kDirectoryObject) return kErrInvalidParameter;
    std::string container;
    if (const DsResult result = QXDSGetContext(context, ContextKey::kNameContext, container)) {
        return result;
    }
    return network::Call(call, access, [&](network::Network& network) {
        Directory& directory = network.GetDirectory();
        const EntryId id = directory.Get(network::Name::Parse(container)).id;
        PrintDefinitions definitions = network::print::ReadDefinitions(directory, id);
        work(definitions);
        if (access == Access::kWrite) {
            network::print::WriteDefinitions(directory, id, definitions);
        }
    });
}

/// Reads the definitions; `look` does not change them.
template <typename Look>
int ReadCall(std::string_view call, PrintConfigMode mode, ContextHandle context, Look look) {
    return InDefinitions(call, mode, context, Access::kRead, look);
}

template <typename Change>
int ChangeCall(std::string_view call, PrintConfigMode mode, ContextHandle context, Change change) {
    return InDefinitions(call, mode, context, Access::kWrite, change);
}

/// Gathers the items of the definitions of the context's container, and begins their scan.
template <typename Gather, typename... Out>
int BeginScan(std::string_view call, PrintConfigMode mode, ContextHandle context, ScanHandle& scan,
              Gather gather, Out&... out) {
    std::vector<PrinterForm> items;
    const int result = ReadCall(call, mode, context, [&](const PrintDefinitions& definitions) {
        items = gather(definitions);
    });
    if (result) return result;
    PrinterForm first;
    if (const int begun = DefinitionScans().Begin(std::move(items), scan, first)) return begun;
    return Take(first, out...);
}

template <typename... Out>
int NextOfScan(ScanHandle scan, Out&... out) {
    PrinterForm next;
    if (const int result = DefinitionScans().Next(scan, next)) return result;
    return Take(next, out...);
}

template <typename Items>
std::vector<PrinterForm> Names(const Items& items) {
    std::vector<PrinterForm> names;
    for (const auto& item : items) {
        if constexpr (std::is_same_v<typename Items::value_type, std::string>) {
            names.push_back({.name = item});
        } else {
            names.push_back({.name = item.name});
        }
    }
    return names;
}

const PrintDevice& DeviceIn(const PrintDefinitions& definitions, std::string_view device) {
    const PrintDevice* found = definitions.FindDevice(device);
    network::Require(found != nullptr, kErrNoSuchObject);
    return *found;
}

const network::print::DeviceMode& ModeIn(const PrintDefinitions& definitions,
                                         std::string_view device, std::string_view modeName) {
    const network::print::DeviceMode* found = DeviceIn(definitions, device).FindMode(modeName);
    network::Require(found != nullptr, kErrNoSuchObject);
    return *found;
}

std::uint16_t Count(std::size_t count) {
    return static_cast<std::uint16_t>(count);
}

}  // namespace

int QXPSPDFLOCATEDBANDSETCONTEXT(PrintConfigMode mode, ContextHandle context,
                                 std::string_view printerOrQueue) {
    if (mode != PrintConfigMode::kDirectoryObject) return kErrInvalidParameter;
    std::string fullName;
    if (const int result = qxpsrv::FullNameIn(context, printerOrQueue, fullName)) return result;
    std::string container;
    const int result = network::Call(__func__, Access::kRead, [&](network::Network& network) {
        const Directory& directory = network.GetDirectory();
        const std::optional<network::Entry> entry = directory.Find(network::Name::Parse(fullName));
        network::Require(entry.has_value(), kErrNoSuchEntry);
        container = directory.FullName(network::print::DefinitionsServing(*entry));
    });
    if (result) return result;
    return QXDSSetContext(context, ContextKey::kNameContext, container);
}

int QXPSPDFGETFIRSTDEVICE(PrintConfigMode mode, ContextHandle context, ScanHandle& scan,
                          std::string& device) {
    return BeginScan(
        __func__, mode, context, scan,
        [](const PrintDefinitions& definitions) { return Names(definitions.devices); }, device);
}

int QXPSPDFGETNEXTDEVICE(ScanHandle scan, std::string& device) {
    return NextOfScan(scan, device);
}

int QXPSPDFGETFIRSTMODE(PrintConfigMode mode, ContextHandle context, std::string_view device,
                        ScanHandle& scan, std::string& name) {
    if (device.empty()) return kErrNotFound;
    const auto modes = [device](const PrintDefinitions& definitions) {
        return Names(DeviceIn(definitions, device).modes);
    };
    return BeginScan(__func__, mode, context, scan, modes, name);
}

int QXPSPDFGETNEXTMODE(ScanHandle scan, std::string& name) {
    return NextOfScan(scan, name);
}

int QXPSPDFGETFIRSTFORM(PrintConfigMode mode, ContextHandle context, ScanHandle& scan,
                        std::string& name, std::uint16_t& number, std::uint16_t& length,
                        std::uint16_t& width) {
    return BeginScan(
        __func__, mode, context, scan,
        [](const PrintDefinitions& definitions) { return definitions.forms; }, name, number, length,
        width);
}

int QXPSPDFGETNEXTFORM(ScanHandle scan, std::string& name, std::uint16_t& number,
                       std::uint16_t& length, std::uint16_t& width) {
    return NextOfScan(scan, name, number, length, width);
}

int QXPSPDFENDNEXT(ScanHandle scan) {
    return DefinitionScans().End(scan);
}

int QXPSPDFGETFIRSTFUNCTION(PrintConfigMode mode, ContextHandle context, std::string_view device,
                            ScanHandle& scan, std::string& name) {
    if (device.empty()) return kErrNotFound;
    const auto functions = [device](const PrintDefinitions& definitions) {
        return Names(DeviceIn(definitions, device).functions);
    };
    return BeginScan(__func__, mode, context, scan, functions, name);
}

int QXPSPDFGETNEXTFUNCTION(ScanHandle scan, std::string& name) {
    return NextOfScan(scan, name);
}

int QXPSPDFGETFIRSTMODEFUNCTION(PrintConfigMode mode, ContextHandle context,
                                std::string_view device, std::string_view modeName,
                                ScanHandle& scan, std::string& function) {
    if (device.empty() || modeName.empty()) return kErrNotFound;
    const auto steps = [&](const PrintDefinitions& definitions) {
        return Names(ModeIn(definitions, device, modeName).functions);
    };
    return BeginScan(__func__, mode, context, scan, steps, function);
}

int QXPSPDFGETNEXTMODEFUNCTION(ScanHandle scan, std::string& function) {
    return NextOfScan(scan, function);
}

int QXPSPdfReadForm(PrintConfigMode mode, ContextHandle context, std::string_view name,
                    std::uint16_t& number, std::uint16_t& length, std::uint16_t& width) {
    return ReadCall(__func__, mode, context, [&](const PrintDefinitions& definitions) {
        const PrinterForm* form = definitions.FindForm(name);
        network::Require(form != nullptr, kErrNoSuchObject);
        number = form->number;
        length = form->length;
        width = form->width;
    });
}

int QXPSPdfAddForm(PrintConfigMode mode, ContextHandle context, std::string_view name,
                   std::uint16_t number, std::uint16_t length, std::uint16_t width) {
    return ChangeCall(__func__, mode, context, [&](PrintDefinitions& definitions) {
        definitions.AddForm({std::string(name), number, length, width});
    });
}

int QXPSPdfUpdateForm(PrintConfigMode mode, ContextHandle context, std::string_view name,
                      std::optional<std::string_view> newName, std::uint16_t number,
                      std::uint16_t length, std::uint16_t width) {
    return ChangeCall(__func__, mode, context, [&](PrintDefinitions& definitions) {
        definitions.UpdateForm(name, {std::string(newName.value_or(name)), number, length, width});
    });
}

int QXPSPdfDeleteForm(PrintConfigMode mode, ContextHandle context, std::string_view name) {
    return ChangeCall(__func__, mode, context,
                      [&](PrintDefinitions& definitions) { definitions.DeleteForm(name); });
}

int QXPSPdfReadDevice(PrintConfigMode mode, ContextHandle context, std::string_view device,
                      std::uint16_t& functions, std::uint16_t& modes) {
    return ReadCall(__func__, mode, context, [&](const PrintDefinitions& definitions) {
        const PrintDevice& found = DeviceIn(definitions, device);
        functions = Count(found.functions.size());
        modes = Count(found.modes.size());
    });
}

int QXPSPdfAddDevice(PrintConfigMode mode, ContextHandle context, std::string_view device) {
    return ChangeCall(__func__, mode, context,
                      [&](PrintDefinitions& definitions) { definitions.AddDevice(device); });
}

int QXPSPdfUpdateDevice(PrintConfigMode mode, ContextHandle context, std::string_view device,
                        std::string_view newName) {
    return ChangeCall(__func__, mode, context, [&](PrintDefinitions& definitions) {
        definitions.RenameDevice(device, newName);
    });
}

int QXPSPdfDeleteDevice(PrintConfigMode mode, ContextHandle context, std::string_view device) {
    return ChangeCall(__func__, mode, context,
                      [&](PrintDefinitions& definitions) { definitions.DeleteDevice(device); });
}

int QXPSPdfReadFunction(PrintConfigMode mode, ContextHandle context, std::string_view device,
                        std::string_view name, std::string& sequence) {
    return ReadCall(__func__, mode, context, [&](const PrintDefinitions& definitions) {
        const network::print::DeviceFunction* found =
            DeviceIn(definitions, device).FindFunction(name);
        network::Require(found != nullptr, kErrNoSuchObject);
        sequence = found->sequence;
    });
}

int QXPSPdfAddFunction(PrintConfigMode mode, ContextHandle context, std::string_view device,
                       std::string_view name, std::string_view sequence) {
    return ChangeCall(__func__, mode, context, [&](PrintDefinitions& definitions) {
        definitions.Device(device).AddFunction(name, sequence);
    });
}

int QXPSPdfUpdateFunction(PrintConfigMode mode, ContextHandle context, std::string_view device,
                          std::string_view name, std::optional<std::string_view> newName,
                          std::string_view sequence) {
    return ChangeCall(__func__, mode, context, [&](PrintDefinitions& definitions) {
        definitions.Device(device).UpdateFunction(name, newName, sequence);
    });
}

int QXPSPdfDeleteFunction(PrintConfigMode mode, ContextHandle context, std::string_view device,
                          std::string_view name) {
    return ChangeCall(__func__, mode, context, [&](PrintDefinitions& definitions) {
        definitions.Device(device).DeleteFunction(name);
    });
}

int QXPSPdfReadMode(PrintConfigMode mode, ContextHandle context, std::string_view device,
                    std::string_view modeName, std::uint16_t& count) {
    return ReadCall(__func__, mode, context, [&](const PrintDefinitions& definitions) {
        count = Count(ModeIn(definitions, device, modeName).functions.size());
    });
}

int QXPSPDFSCANMODE(PrintConfigMode mode, ContextHandle context, std::string_view device,
                    std::string_view modeName) {
    if (device.empty() || modeName.empty()) return kErrNotFound;
    return ReadCall(__func__, mode, context, [&](const PrintDefinitions& definitions) {
        network::Require(DeviceIn(definitions, device).FindMode(modeName) != nullptr, kErrNotFound);
    });
}

int QXPSPdfAddMode(PrintConfigMode mode, ContextHandle context, std::string_view device,
                   std::string_view modeName) {
    return ChangeCall(__func__, mode, context, [&](PrintDefinitions& definitions) {
        definitions.Device(device).AddMode(modeName);
    });
}

int QXPSPdfDeleteMode(PrintConfigMode mode, ContextHandle context, std::string_view device,
                      std::string_view modeName) {
    return ChangeCall(__func__, mode, context, [&](PrintDefinitions& definitions) {
        definitions.Device(device).DeleteMode(modeName);
    });
}

int QXPSPdfAddModeFunction(PrintConfigMode mode, ContextHandle context, std::string_view device,
                           std::string_view modeName, std::string_view function, int index) {
    return ChangeCall(__func__, mode, context, [&](PrintDefinitions& definitions) {
        definitions.Device(device).AddModeFunction(modeName, function, index);
    });
}

int QXPSPDFDELETEMODEFUNCTION(PrintConfigMode mode, ContextHandle context, std::int32_t index,
                              std::string_view device, std::string_view modeName) {
    return ChangeCall(__func__, mode, context, [&](PrintDefinitions& definitions) {
        definitions.Device(device).DeleteModeFunction(modeName, index);
    });
}

int QXPSPdfImportDevice(PrintConfigMode mode, ContextHandle context,
                        const std::filesystem::path& file, std::string& device) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream) return kErrNoReadRights;
    const std::string bytes{std::istreambuf_iterator<char>(stream), {}};
    if (stream.bad()) return kErrNoReadRights;
    std::string name;
    const int result = ChangeCall(__func__, mode, context, [&](PrintDefinitions& definitions) {
        const PrintDevice read = PrintDevice::ReadFile(bytes);
        definitions.ImportDevice(read);
        name = read.name;
    });
    if (result == kSuccess) device = name;
    return result;
}

int QXPSPdfExportDevice(PrintConfigMode mode, ContextHandle context,
                        const std::filesystem::path& file, std::string_view device) {
    std::string bytes;
    const int result = ReadCall(__func__, mode, context, [&](const PrintDefinitions& definitions) {
        bytes = DeviceIn(definitions, device).FileBytes();
    });
    if (result) return result;
    std::ofstream stream(file, std::ios::binary | std::ios::trunc);
    stream.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    stream.close();
    return stream ? kSuccess : kErrNoWriteRights;
}
