#include "pagectl/addresses/protocols.h"

#include "resources/pagectl/addresses.h"

namespace {

using namespace address_dialog;
using Type = AddressField::Type;
using Texts = AddressForm::Texts;

constexpr int kByte = 0xFF;
constexpr int kWord = 0xFFFF;

constexpr AddressField kIpxFields[] = {
    {kIpxNetwork, Type::kHexadecimal, 8, "FFFFFFFF"},
    {kIpxNode, Type::kHexadecimal, 12, "FFFFFFFFFFFF"},
};

constexpr AddressField kIpFields[] = {
    {kIpNumber, Type::kDecimal, 3, "255", kByte},
    {kIpNumber + 1, Type::kDecimal, 3, "255", kByte},
    {kIpNumber + 2, Type::kDecimal, 3, "255", kByte},
    {kIpNumber + 3, Type::kDecimal, 3, "255", kByte},
};

constexpr AddressField kUnitFields[] = {
    {kLinkAddress, Type::kHexadecimal, 4, "FFFF"},
    {kBlockId, Type::kHexadecimal, 6, "FFFFFF"},
    {kPuId, Type::kHexadecimal, 10, "FFFFFFFFFF"},
};

constexpr AddressField kOsiFields[] = {{kOsiAddress, Type::kHexadecimal, 254}};

constexpr AddressField kAppleTalkFields[] = {
    {kDdpNetwork, Type::kDecimal, 5, {}, kWord, AddressField::Range{1, 65279}},
    {kDdpNode, Type::kDecimal, 3, {}, kByte, AddressField::Range{1, 253}},
    {kDdpSocket, Type::kDecimal, 3, {}, kByte, AddressField::Range{1, 254}},
    {kNbpObject, Type::kText, 32},
    {kNbpType, Type::kText, 32},
    {kNbpZone, Type::kText, 32},
};

/// Two pairs: the range of networks, and the hardware.
constexpr AddressField kAppleTalkRangeFields[] = {
    {kRangeBegin, Type::kDecimal, 5, {}, kWord},
    {kRangeEnd, Type::kDecimal, 5, {}, kWord},
    {kHardwareType, Type::kDecimal, 2, "0", kByte, AddressField::Range{3, 6}},
    {kHardwareAddress, Type::kHexadecimal, 12, "FFFFFFFFFFFF"},
};

int Number(const std::string& text) {
    return text.empty() ? 0 : std::stoi(text);
}

NetAddress MakeIpx(const Texts& texts) {
    return {AddressType::kIpx, texts[0], texts[1], ""};
}

NetAddress MakeIp(const Texts& texts) {
    return {Number(texts[0]), Number(texts[1]), Number(texts[2]), Number(texts[3])};
}

NetAddress MakeEthernet(const Texts& texts) {
    return {AddressType::kEthernet, texts[0], texts[1], texts[2]};
}

NetAddress MakeSdlc(const Texts& texts) {
    return {AddressType::kSdlc, texts[0], texts[1], texts[2]};
}

NetAddress MakeOsi(const Texts& texts) {
    return {AddressType::kOsi, texts[0]};
}

NetAddress MakeAppleTalk(const Texts& texts) {
    return NetAddress(AppleTalkAddress{
        .network = static_cast<std::uint16_t>(Number(texts[0])),
        .node = static_cast<std::uint8_t>(Number(texts[1])),
        .socket = static_cast<std::uint8_t>(Number(texts[2])),
        .object = texts[3],
        .type = texts[4],
        .zone = texts[5],
    });
}

/// A pair that is not filled in stands for any.
NetAddress MakeAppleTalkRange(const Texts& texts) {
    AppleTalkRange range{kWord, kWord, 0, "FFFFFFFFFFFF"};
    if (!texts[0].empty() && !texts[1].empty()) {
        range.firstNetwork = static_cast<std::uint16_t>(Number(texts[0]));
        range.lastNetwork = static_cast<std::uint16_t>(Number(texts[1]));
    }
    if (!texts[2].empty() && !texts[3].empty()) {
        range.hardwareType = static_cast<std::uint8_t>(Number(texts[2]));
        range.hardwareAddress = texts[3];
    }
    return NetAddress(range);
}

AddressForm Restriction(AddressForm form, AddressForm::Ready ready) {
    form.ready = ready;
    form.startsWithWildcards = true;
    return form;
}

using Ready = AddressForm::Ready;

const AddressForm kIpxForm{kIpxTemplate, help::kIpxAddress, kIpxFields, MakeIpx};
const AddressForm kIpForm{kTcpIpTemplate, help::kTcpIpAddress, kIpFields, MakeIp,
                          str::kInvalidIpAddress};
const AddressForm kEthernetForm{kEthernetTemplate, help::kEthernetAddress, kUnitFields,
                                MakeEthernet};
const AddressForm kSdlcForm{kSdlcTemplate, help::kSdlcAddress, kUnitFields, MakeSdlc};
const AddressForm kOsiForm{kOsiTemplate, help::kOsiAddress, kOsiFields, MakeOsi};
const AddressForm kAppleTalkForm{kAppleTalkTemplate, help::kAppleTalkAddress, kAppleTalkFields,
                                 MakeAppleTalk};
const AddressForm kAppleTalkRangeForm{kAppleTalkRangeTemplate,
                                      help::kAppleTalkAddress,
                                      kAppleTalkRangeFields,
                                      MakeAppleTalkRange,
                                      0,
                                      Ready::kPairFilled,
                                      true};

}  // namespace

namespace qxwidget {

std::span<const Protocol> Protocols() {
    using namespace address_page;
    // In the order in which the page asks which button is checked.
    static const Protocol protocols[] = {
        {kIpx, kIpxForm, Restriction(kIpxForm, Ready::kAnyChanged)},
        {kSdlc, kSdlcForm, Restriction(kSdlcForm, Ready::kAtOnce)},
        {kEthernet, kEthernetForm, Restriction(kEthernetForm, Ready::kAtOnce)},
        {kOsi, kOsiForm, kOsiForm},
        {kTcpIp, kIpForm, Restriction(kIpForm, Ready::kAtOnce)},
        {kAppleTalk, kAppleTalkForm, kAppleTalkRangeForm},
    };
    return protocols;
}

}  // namespace qxwidget
