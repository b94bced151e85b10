#include "schema/values/net_address.h"

#include <algorithm>

#include "framework/resources.h"
#include "platform/system/text.h"
#include "resources/schema/model_strings.h"

namespace {

/// By AddressType.
constexpr int kProtocolNames[] = {str::kProtocolIpx,  str::kProtocolIp,
                                  str::kProtocolSdlc, str::kProtocolEthernet,
                                  str::kProtocolOsi,  str::kProtocolAppleTalk};

using FieldSizes = std::array<std::size_t, 3>;
constexpr FieldSizes kIpxSizes = {4, 6, 2};
constexpr FieldSizes kLinkSizes = {2, 3, 5};
constexpr std::size_t kIpSize = 4;
constexpr std::size_t kHardwareAddressSize = 6;
constexpr std::string_view kAnySocket = "FFFF";
constexpr int kLargestByte = 0xFF;
constexpr int kHexadecimal = 16;

/// The first byte of an AppleTalk address.
enum AppleTalkForm : std::uint8_t { kNamed = 1, kLabelled = 2, kRange = 3 };

/// Takes an address apart from its start. What is missing reads as nothing, or as 0.
class Reader {
public:
    explicit Reader(std::string_view bytes) : rest(bytes) {}

    std::string_view Bytes(std::size_t count) {
        const std::string_view taken = rest.substr(0, count);
        rest.remove_prefix(taken.size());
        return taken;
    }
    std::uint8_t Byte() { return rest.empty() ? 0 : static_cast<std::uint8_t>(Bytes(1).front()); }
    std::uint16_t Word() {
        const std::uint8_t low = Byte();
        return static_cast<std::uint16_t>(low | Byte() << 8);
    }
    std::string Counted() { return std::string(Bytes(Byte())); }

private:
    std::string_view rest;
};

std::string Byte(int number) {
    return {static_cast<char>(number)};
}

std::string Word(std::uint16_t number) {
    return Byte(number) + Byte(number >> 8);
}

std::string Counted(std::string_view text) {
    const std::string_view kept = FirstBytes(text, kLargestByte);
    return Byte(static_cast<int>(kept.size())).append(kept);
}

Net_Address_T MakeAddress(AddressType type, std::string bytes) {
    return {static_cast<std::uint32_t>(type), std::move(bytes)};
}

const FieldSizes& SizesOf(AddressType type) {
    return type == AddressType::kIpx ? kIpxSizes : kLinkSizes;
}

/// The digits for a field of `size` bytes.
std::string PaddedField(std::string_view digits, std::size_t size) {
    const std::size_t width = 2 * size;
    if (digits.empty()) return std::string(width, 'F');
    digits = digits.substr(0, width);
    return std::string(width - digits.size(), '0').append(digits);
}

std::string FieldsText(AddressType type, const NetAddress::Fields& fields) {
    const std::string text = fields[0] + ":" + fields[1];
    const bool anySocket = type == AddressType::kIpx && EqualsIgnoringCase(fields[2], kAnySocket);
    return anySocket ? text : text + ":" + fields[2];
}

std::string IpBytes(std::string_view text) {
    std::string bytes;
    for (const std::string_view part : Split(text, '.')) {
        bytes += static_cast<char>(LeadingInteger(part));
    }
    bytes.resize(kIpSize);
    return bytes;
}

std::string IpText(std::string_view bytes) {
    Reader reader(bytes);
    std::string text = std::to_string(reader.Byte());
    for (std::size_t part = 1; part < kIpSize; ++part) text += "." + std::to_string(reader.Byte());
    return text;
}

/// The form that only servers make: a socket, one more number and a text.
std::string LabelledText(std::string_view bytes) {
    Reader reader(bytes);
    if (reader.Byte() != kLabelled) return {};
    std::string text = std::to_string(reader.Word()) + ":";
    for (int number = 0; number < 3; ++number) text += std::to_string(reader.Byte()) + ":";
    return text + reader.Counted();
}

std::string AppleTalkText(const NetAddress& address) {
    if (const auto named = address.GetAppleTalkAddress()) {
        return Format("%d:%d:%d:%s:%s:%s", int{named->network}, int{named->node},
                      int{named->socket}, named->object, named->type, named->zone);
    }
    if (const auto range = address.GetAppleTalkRange()) {
        return Format("[ %d - %d ]:%d:%s", int{range->firstNetwork}, int{range->lastNetwork},
                      int{range->hardwareType}, range->hardwareAddress);
    }
    return LabelledText(address.Value().bytes);
}

std::string WithProtocol(AddressType type, std::string_view address) {
    const auto index = static_cast<std::size_t>(type);
    if (index >= std::size(kProtocolNames)) return {};
    return ResourceString(kProtocolNames[index]).append(": ").append(address);
}

}  // namespace

NetAddress::NetAddress(AddressType type, std::string_view first, std::string_view second,
                       std::string_view third) {
    const FieldSizes& sizes = SizesOf(type);
    const Fields fields = {PaddedField(first, sizes[0]), PaddedField(second, sizes[1]),
                           PaddedField(third, sizes[2])};
    Stored() = MakeAddress(type, HexToOctet(fields[0] + fields[1] + fields[2]));
    SetString(WithProtocol(type, FieldsText(type, fields)));
}

NetAddress::NetAddress(AddressType type, std::string_view text) {
    std::string shown(text);
    if (type == AddressType::kOsi) {
        shown.insert(0, shown.size() % 2, '0');
        Stored() = MakeAddress(type, HexToOctet(shown));
    } else {
        Stored() = MakeAddress(AddressType::kIp, IpBytes(text));
    }
    SetString(WithProtocol(Type(), shown));
}

NetAddress::NetAddress(int first, int second, int third, int fourth)
    : ElemOf(MakeAddress(AddressType::kIp, {})) {
    for (const int part : {first, second, third, fourth}) {
        Stored().bytes += Byte(std::clamp(part, 0, kLargestByte));
    }
}

NetAddress::NetAddress(const AppleTalkAddress& address)
    : ElemOf(MakeAddress(AddressType::kAppleTalk,
                         Byte(kNamed) + Word(address.network) + Byte(address.node) +
                             Byte(address.socket) + Counted(address.object) +
                             Counted(address.type) + Counted(address.zone))) {}

NetAddress::NetAddress(const AppleTalkRange& range)
    : ElemOf(MakeAddress(
          AddressType::kAppleTalk,
          Byte(kRange) + Word(range.firstNetwork) + Word(range.lastNetwork) +
              Byte(range.hardwareType) +
              Counted(HexToOctet(PaddedField(range.hardwareAddress, kHardwareAddressSize))))) {}

NetAddress::Fields NetAddress::GetFields() const {
    Reader reader(Value().bytes);
    Fields fields;
    for (std::size_t index = 0; index < fields.size(); ++index) {
        fields[index] = OctetToHex(reader.Bytes(SizesOf(Type())[index]));
    }
    return fields;
}

std::string NetAddress::AddressText() const {
    switch (Type()) {
    case AddressType::kIpx:
    case AddressType::kSdlc:
    case AddressType::kEthernet: return FieldsText(Type(), GetFields());
    case AddressType::kIp: return IpText(Value().bytes);
    case AddressType::kOsi: return OctetToHex(Value().bytes);
    case AddressType::kAppleTalk: return AppleTalkText(*this);
    }
    return {};
}

std::optional<AppleTalkAddress> NetAddress::GetAppleTalkAddress() const {
    Reader reader(Value().bytes);
    if (Type() != AddressType::kAppleTalk || reader.Byte() != kNamed) return std::nullopt;
    return AppleTalkAddress{.network = reader.Word(),
                            .node = reader.Byte(),
                            .socket = reader.Byte(),
                            .object = reader.Counted(),
                            .type = reader.Counted(),
                            .zone = reader.Counted()};
}

std::optional<AppleTalkRange> NetAddress::GetAppleTalkRange() const {
    Reader reader(Value().bytes);
    if (Type() != AddressType::kAppleTalk || reader.Byte() != kRange) return std::nullopt;
    return AppleTalkRange{.firstNetwork = reader.Word(),
                          .lastNetwork = reader.Word(),
                          .hardwareType = reader.Byte(),
                          .hardwareAddress = OctetToHex(reader.Counted())};
}

std::string NetAddress::Describe() const {
    return WithProtocol(Type(), AddressText());
}

std::string OctetToHex(std::string_view bytes) {
    std::string digits;
    for (const unsigned char byte : bytes) digits += Format("%02X", int{byte});
    return digits;
}

std::string HexToOctet(std::string_view digits) {
    std::string bytes;
    for (std::size_t at = 0; at < digits.size(); at += 2) {
        bytes += static_cast<char>(ParseInteger(digits.substr(at, 2), kHexadecimal).value_or(0));
    }
    return bytes;
}
