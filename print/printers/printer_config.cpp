#include "print/printers/printer_config.h"

#include <cstring>

#include "framework/resources.h"
#include "platform/system/text.h"
#include "resources/print_printers/printers.h"
#include "schema/lists/typed_lists.h"

namespace qxprtdev {
namespace {

constexpr std::uint16_t kFirstInterrupt[] = {0, 7, 4};
constexpr std::uint16_t kDefaultBufferSize = 3;
constexpr std::uint16_t kDefaultPollInterval = 15;
constexpr std::uint16_t kEightDataBits = 8;
constexpr std::uint16_t kAioNineThousandSixHundred = 14;
constexpr std::uint16_t kAioEightDataBits = 3;
constexpr char kAnyZone[] = "*";

/// As much of the text as fits, in whole characters.
template <std::size_t N>
void StoreCut(std::array<char, N>& field, std::string_view text) {
    (void)StoreFieldText(field, FirstBytes(text, N - 1));
}

}  // namespace

QXPS_PConfig PrinterDefaults(PrinterType type, std::string_view title) {
    QXPS_PConfig record;
    std::memset(&record, 0, sizeof record);
    record.printerType = type;
    record.bufferSize = kDefaultBufferSize;
    record.pollInterval = kDefaultPollInterval;
    StoreCut(record.remoteProgram, ResourceString(str::kRemoteProgram));
    switch (type) {
    case PrinterType::kParallel:
    case PrinterType::kSerial:
        record.port.connectionType = 1;
        record.port.interrupt = kFirstInterrupt[static_cast<int>(type)];
        if (type == PrinterType::kSerial) {
            record.port.baudRate = 5;
            record.port.dataBits = kEightDataBits;
        }
        break;
    case PrinterType::kAppleTalk:
        record.apple.printErrors = 1;
        StoreCut(record.apple.type, ResourceString(str::kAppleTypes));
        StoreCut(record.apple.name, title);
        StoreCut(record.apple.zone, kAnyZone);
        break;
    case PrinterType::kAio:
        record.aio.connectionType = 1;
        record.aio.hardwareType = 1;
        record.aio.baudCode = kAioNineThousandSixHundred;
        record.aio.dataBits = kAioEightDataBits;
        break;
    default: break;
    }
    return record;
}

QXPS_PConfig ReadConfiguration(const AttrList& list, std::string_view title) {
    const std::vector<DsValue> values = list.Values();
    const auto* value = values.empty() ? nullptr : std::get_if<Octet_String_T>(&values.front());
    if (!value) return PrinterDefaults(PrinterType::kParallel, title);
    QXPS_PConfig record;
    std::memset(&record, 0, sizeof record);
    std::memcpy(&record, value->bytes.data(), std::min(value->bytes.size(), sizeof record));
    return record;
}

void StoreConfiguration(AttrList& list, const QXPS_PConfig& record) {
    Octet_String_T value;
    value.bytes.assign(reinterpret_cast<const char*>(&record), sizeof record);
    list.DeleteAll();
    list.AddValue(value);
}

}  // namespace qxprtdev
