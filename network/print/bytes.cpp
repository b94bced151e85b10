/*
 * Turns numbers and length-prefixed texts into bytes and back, with all reading done through Raw,
 * which takes bytes off the front.
 */
#include "network/print/bytes.h"

#include "client/common/results.h"
#include "network/store/refusal.h"

namespace network::print {
namespace {

constexpr int kBitsPerByte = 8;

}  // namespace

// Lowest byte first: 0x0102 in two bytes is 02 01. Bytes beyond `size` are dropped.
void ByteWriter::Number(std::uint32_t value, int size) {
    for (int i = 0; i < size; ++i) written += static_cast<char>(value >> i * kBitsPerByte);
}

void ByteWriter::Text(std::string_view text, int lengthSize) {
    Number(static_cast<std::uint32_t>(text.size()), lengthSize);
    written += text;
}

std::uint32_t ByteReader::Number(int size) {
    std::uint32_t value = 0;
    int shift = 0;
    for (const unsigned char byte : Raw(size)) {
        value |= std::uint32_t{byte} << shift;
        shift += kBitsPerByte;
    }
    return value;
}

std::string ByteReader::Text(int lengthSize) {
    return std::string(Raw(Number(lengthSize)));
}

// The view points into the caller's buffer, which must outlive it.
std::string_view ByteReader::Raw(std::size_t count) {
    Require(count <= bytes.size(), kErrDamagedDatabase);
    const std::string_view taken = bytes.substr(0, count);
    bytes.remove_prefix(count);
    return taken;
}

}  // namespace network::print
