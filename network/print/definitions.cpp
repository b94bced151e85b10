#include "network/print/definitions.h"

#include <algorithm>

#include "client/common/results.h"
#include "network/directory/directory.h"
#include "network/print/bytes.h"
#include "network/store/refusal.h"
#include "platform/system/text.h"

namespace network::print {
namespace {

constexpr int kWord = 2;
constexpr int kLong = 4;
/// The first bytes of the stream, so that other contents are not taken for definitions.
constexpr std::uint32_t kSignature = 0x31464450;

void WriteFunctions(ByteWriter& writer, const std::vector<DeviceFunction>& functions) {
    writer.Number(static_cast<std::uint32_t>(functions.size()), kWord);
    for (const auto& [name, sequence] : functions) {
        writer.Text(name);
        writer.Text(sequence);
    }
}

void WriteModes(ByteWriter& writer, const std::vector<DeviceMode>& modes) {
    writer.Number(static_cast<std::uint32_t>(modes.size()), kWord);
    for (const auto& [name, functions] : modes) {
        writer.Text(name);
        writer.Number(static_cast<std::uint32_t>(functions.size()), kWord);
        for (const std::string& function : functions) writer.Text(function);
    }
}

}  // namespace

PrintDevice PrintDevice::Named(std::string name) {
    return {std::move(name), {}, {{std::string(kResetMode), {}}}};
}

PrintDefinitions PrintDefinitions::Decode(std::string_view bytes) {
    ByteReader reader(bytes);
    Require(reader.Number(kLong) == kSignature, kErrDamagedDatabase);
    PrintDefinitions definitions;
    for (std::uint32_t forms = reader.Number(kWord); forms > 0; --forms) {
        PrinterForm& form = definitions.forms.emplace_back();
        form.name = reader.Text();
        form.number = static_cast<std::uint16_t>(reader.Number(kWord));
        form.length = static_cast<std::uint16_t>(reader.Number(kWord));
        form.width = static_cast<std::uint16_t>(reader.Number(kWord));
    }
    for (std::uint32_t devices = reader.Number(kWord); devices > 0; --devices) {
        PrintDevice& device = definitions.devices.emplace_back();
        device.name = reader.Text();
        for (std::uint32_t functions = reader.Number(kWord); functions > 0; --functions) {
            DeviceFunction& function = device.functions.emplace_back();
            function.name = reader.Text();
            function.sequence = reader.Text();
        }
        for (std::uint32_t modes = reader.Number(kWord); modes > 0; --modes) {
            DeviceMode& mode = device.modes.emplace_back();
            mode.name = reader.Text();
            for (std::uint32_t steps = reader.Number(kWord); steps > 0; --steps) {
                mode.functions.push_back(reader.Text());
            }
        }
    }
    Require(reader.AtEnd(), kErrDamagedDatabase);
    return definitions;
}

std::string PrintDefinitions::Encode() const {
    ByteWriter writer;
    writer.Number(kSignature, kLong);
    writer.Number(static_cast<std::uint32_t>(forms.size()), kWord);
    for (const PrinterForm& form : forms) {
        writer.Text(form.name);
        writer.Number(form.number, kWord);
        writer.Number(form.length, kWord);
        writer.Number(form.width, kWord);
    }
    writer.Number(static_cast<std::uint32_t>(devices.size()), kWord);
    for (const PrintDevice& device : devices) {
        writer.Text(device.name);
        WriteFunctions(writer, device.functions);
        WriteModes(writer, device.modes);
    }
    return writer.Bytes();
}

const PrintDevice* PrintDefinitions::FindDevice(std::string_view name) const {
    const auto found = std::ranges::find_if(devices, [name](const PrintDevice& device) {
        return EqualsIgnoringCase(device.name, name);
    });
    return found == devices.end() ? nullptr : &*found;
}

PrintDefinitions ReadDefinitions(const Directory& directory, EntryId container) {
    directory.RequireRights(container, kDefinitionsAttribute, kAttrRead);
    const std::optional<Octet_String_T> stream =
        directory.Value<Octet_String_T>(container, kDefinitionsAttribute);
    if (!stream || stream->bytes.empty()) return {};
    return PrintDefinitions::Decode(stream->bytes);
}

void WriteDefinitions(Directory& directory, EntryId container,
                      const PrintDefinitions& definitions) {
    directory.RequireRights(container, kDefinitionsAttribute, kAttrWrite);
    directory.Set(container, kDefinitionsAttribute, {Octet_String_T{definitions.Encode()}});
}

EntryId DefinitionsServing(const Entry& printerOrQueue) {
    const ObjectClass& objectClass = *printerOrQueue.objectClass;
    Require(objectClass.IsA("Printer") || objectClass.IsA("Queue"), kErrNoSuchObject);
    return printerOrQueue.parent;
}

}  // namespace network::print
