/*
 * Turns a directory value into a flat run of bytes and back. The Fields overloads give a record's
 * members as a tuple of references, and Writer and Reader both walk that tuple, recursing until
 * they reach integers, texts and lists. One table thus fixes the layout for both directions, and
 * reordering it makes bytes encoded earlier decode wrongly. The bytes carry no mark of their
 * syntax, so the decoder must be told it.
 */
#include "network/directory/value_codec.h"

#include <concepts>
#include <tuple>

#include "client/common/results.h"
#include "network/store/refusal.h"

namespace network {
namespace {

constexpr int kBitsPerByte = 8;

// Const is ignored in the match, so one overload gives Writer const references and Reader
// references it can assign through.
template <typename Value, typename Record>
concept Is = std::same_as<std::remove_const_t<Value>, Record>;

// clang-format off
auto Fields(Is<Octet_String_T> auto& v) { return std::tie(v.bytes); }
auto Fields(Is<Postal_Address_T> auto& v) { return std::tie(v[0], v[1], v[2], v[3], v[4], v[5]); }
auto Fields(Is<Fax_Number_T> auto& v) { return std::tie(v.telephoneNumber, v.bitCount, v.bits); }
auto Fields(Is<Net_Address_T> auto& v) { return std::tie(v.type, v.bytes); }
auto Fields(Is<EMail_Address_T> auto& v) { return std::tie(v.type, v.address); }
auto Fields(Is<Path_T> auto& v) { return std::tie(v.nameSpace, v.volumeName, v.path); }
auto Fields(Is<Replica_Pointer_T> auto& v) { return std::tie(v.serverName, v.typeAndState, v.number); }
auto Fields(Is<Object_ACL_T> auto& v) { return std::tie(v.attribute, v.trustee, v.rights); }
auto Fields(Is<QXDS_TimeStamp_T> auto& v) { return std::tie(v.seconds, v.replicaNumber, v.event); }
auto Fields(Is<Back_Link_T> auto& v) { return std::tie(v.remoteId, v.objectName); }
auto Fields(Is<Typed_Name_T> auto& v) { return std::tie(v.objectName, v.level, v.interval); }
auto Fields(Is<Hold_T> auto& v) { return std::tie(v.objectName, v.amount); }
// clang-format on

struct Writer {
    template <typename T>
    void operator()(const T& value) {
        // Integers pass through 32 bits, so an integral field must be no wider.
        if constexpr (std::integral<T>) {
            for (std::size_t i = 0; i < sizeof value; ++i) {
                bytes += static_cast<char>(static_cast<std::uint32_t>(value) >> i * kBitsPerByte);
            }
        } else {
            std::apply([this](const auto&... field) { ((*this)(field), ...); }, Fields(value));
        }
    }
    void operator()(const std::string& text) {
        (*this)(static_cast<std::uint32_t>(text.size()));
        bytes += text;
    }
    void operator()(const std::vector<std::string>& list) {
        (*this)(static_cast<std::uint32_t>(list.size()));
        for (const std::string& text : list) (*this)(text);
    }

    std::string bytes;
};

struct Reader {
    template <typename T>
    void operator()(T& value) {
        if constexpr (std::integral<T>) {
            value = static_cast<T>(Number(sizeof value));
        } else {
            std::apply([this](auto&... field) { ((*this)(field), ...); }, Fields(value));
        }
    }
    void operator()(std::string& text) { text = Take(Length()); }
    void operator()(std::vector<std::string>& list) {
        // Nothing is reserved from the count: each text needs at least its four length bytes, so
        // too large a count is refused in Take once the bytes run out.
        for (std::uint32_t left = Length(); left > 0; --left) (*this)(list.emplace_back());
    }

    std::uint32_t Length() { return Number(sizeof(std::uint32_t)); }

    std::uint32_t Number(std::size_t size) {
        std::uint32_t number = 0;
        int shift = 0;
        // The bytes 2C 01 00 00 give 0x2C | 0x01 << 8 = 300. Unsigned, so that a byte from 0x80 up
        // is not sign-extended over the others.
        for (const unsigned char byte : Take(size)) {
            number |= std::uint32_t{byte} << shift;
            shift += kBitsPerByte;
        }
        return number;
    }

    std::string_view Take(std::size_t size) {
        // Checked first, because remove_prefix past the end is undefined.
        Require(size <= bytes.size(), kErrDamagedDatabase);
        const std::string_view taken = bytes.substr(0, size);
        bytes.remove_prefix(size);
        return taken;
    }

    std::string_view bytes;
};

}  // namespace

std::string EncodeValue(const DsValue& value) {
    Writer writer;
    std::visit(writer, value);
    return std::move(writer.bytes);
}

DsValue DecodeValue(std::string_view bytes, Syntax syntax) {
    // Selects the alternative that the visit then fills in place.
    DsValue value = EmptyValue(syntax);
    std::visit(Reader{bytes}, value);
    return value;
}

}  // namespace network
