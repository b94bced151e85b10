#include "client/qxpsrv/print_definitions.h"

#include "client/qxnet/names.h"
#include "client/qxpsrv/internal/print_call.h"
#include "network/print/definitions.h"

using network::Access;
using network::Directory;
using network::EntryId;
using network::print::PrintDefinitions;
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

/// Gathers the items of the definitions of the context's container, and begins their scan.
template <typename Gather, typename... Out>
int BeginScan(std::string_view call, PrintConfigMode mode, ContextHandle context, ScanHandle& scan,
              Gather gather, Out&... out) {
    if (mode != PrintConfigMode::kDirectoryObject) return kErrInvalidParameter;
    std::string container;
    if (const DsResult result = QXDSGetContext(context, ContextKey::kNameContext, container)) {
        return result;
    }
    std::vector<PrinterForm> items;
    const int result = network::Call(call, Access::kRead, [&](network::Network& network) {
        const Directory& directory = network.GetDirectory();
        const EntryId id = directory.Get(network::Name::Parse(container)).id;
        items = gather(network::print::ReadDefinitions(directory, id));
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
    for (const auto& item : items) names.push_back({.name = item.name});
    return names;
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
    const auto modes = [device](const PrintDefinitions& definitions) {
        const network::print::PrintDevice* found = definitions.FindDevice(device);
        network::Require(found != nullptr, kErrNoSuchObject);
        return Names(found->modes);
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
