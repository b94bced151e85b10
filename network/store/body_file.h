#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "platform/system/export.h"

namespace network {

class Store;

/// The bytes of one large stream, in a file of its own in the store's folder of bodies. What lies
/// past its end, or in a hole, reads as zeros. Whatever the system refuses is thrown as a
/// StoreFailure: a full disk as kErrOutOfDiskSpace, so the call that met it leaves nothing.
class QX_API BodyFile {
public:
    BodyFile(const Store& store, int descriptor) : store(store), descriptor(descriptor) {}
    BodyFile(BodyFile&& other) noexcept;
    ~BodyFile();
    BodyFile& operator=(BodyFile&&) = delete;

    /// Fills the whole buffer.
    void Read(std::uint64_t offset, std::span<char> buffer) const;
    void Write(std::uint64_t offset, std::string_view data);
    void Resize(std::uint64_t length);
    std::uint64_t Length() const;
    /// Where the next bytes that were written lie at or after `offset`, or its length if none do.
    std::uint64_t NextData(std::uint64_t offset) const;
    /// Waits until its bytes, and its name in the folder, are on the disk.
    void Sync();

private:
    [[noreturn]] void Fail(int error) const;

    const Store& store;
    int descriptor;
};

}  // namespace network
