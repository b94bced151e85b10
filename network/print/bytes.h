#pragma once

// The little-endian bytes in which the print services keep their records in a stream.

#include <cstdint>
#include <string>
#include <string_view>

namespace network::print {

class ByteWriter {
public:
    void Number(std::uint32_t value, int size);
    /// After its length in `lengthSize` bytes.
    void Text(std::string_view text, int lengthSize = 2);
    void Raw(std::string_view bytes) { written += bytes; }

    const std::string& Bytes() const { return written; }

private:
    std::string written;
};

/// Refuses, with kErrDamagedDatabase, to read beyond the end.
class ByteReader {
public:
    explicit ByteReader(std::string_view bytes) : bytes(bytes) {}

    std::uint32_t Number(int size);
    std::string Text(int lengthSize = 2);
    std::string_view Raw(std::size_t count);
    bool AtEnd() const { return bytes.empty(); }

private:
    std::string_view bytes;
};

}  // namespace network::print
