#pragma once

#include <array>
#include <cstdint>

#include "schema/values/attr_elem.h"

enum class AddressType : std::uint32_t {
    kIpx = 0,
    kIp = 1,
    kSdlc = 2,
    kEthernet = 3,  ///< Also Token-Ring.
    kOsi = 4,
    kAppleTalk = 5,
};

struct AppleTalkAddress {
    std::uint16_t network = 0;
    std::uint8_t node = 0;
    std::uint8_t socket = 0;
    std::string object;
    std::string type;
    std::string zone;
    bool operator==(const AppleTalkAddress&) const = default;
};

struct AppleTalkRange {
    std::uint16_t firstNetwork = 0;
    std::uint16_t lastNetwork = 0;
    std::uint8_t hardwareType = 0;
    /// In hexadecimal; empty stands for any.
    std::string hardwareAddress;
    bool operator==(const AppleTalkRange&) const = default;
};

/// Shown as its protocol and fields: "TCP/IP: 10.0.0.1". A text changes only what is shown.
class QX_API NetAddress final : public ElemOf<NetAddress, Net_Address_T> {
public:
    /// In hexadecimal: an IPX network, node and socket, or the three of SDLC and Ethernet.
    using Fields = std::array<std::string, 3>;

    using ElemOf::ElemOf;
    /// For IPX, SDLC and Ethernet. A short field gets zeros in front, a long one is cut, and an
    /// empty one becomes all "F", which stands for any.
    NetAddress(AddressType type, std::string_view first, std::string_view second,
               std::string_view third);
    /// An OSI address in hexadecimal; for any other type, an IP address with dots.
    NetAddress(AddressType type, std::string_view text);
    /// An IP address. Each number is held to 0..255.
    NetAddress(int first, int second, int third, int fourth);
    explicit NetAddress(const AppleTalkAddress& address);
    explicit NetAddress(const AppleTalkRange& range);

    AddressType Type() const { return static_cast<AddressType>(Value().type); }
    /// A field that the address is too short for is empty.
    Fields GetFields() const;
    /// What is shown after the protocol's name.
    std::string AddressText() const;
    /// None for an address of another form.
    std::optional<AppleTalkAddress> GetAppleTalkAddress() const;
    std::optional<AppleTalkRange> GetAppleTalkRange() const;

private:
    std::string Describe() const override;
};

/// Two upper-case digits for each byte.
QX_API std::string OctetToHex(std::string_view bytes);
/// A byte for each two digits; 0 for a pair that is not a number.
QX_API std::string HexToOctet(std::string_view digits);
