#pragma once

#include <cerrno>
#include <system_error>
#include <unistd.h>
#include <utility>

#include "platform/system/export.h"

namespace platform_system {

inline std::error_code LastError() {
    return {errno, std::generic_category()};
}

/// The outcome of a system call that answers a negative number when it fails.
inline std::error_code Outcome(long answer) {
    return answer < 0 ? LastError() : std::error_code();
}

/// Owns a file descriptor.
class QX_API Descriptor {
public:
    explicit Descriptor(int number = -1) : number(number) {}
    Descriptor(Descriptor&& other) noexcept : number(std::exchange(other.number, -1)) {}
    Descriptor& operator=(Descriptor other) noexcept {
        std::swap(number, other.number);
        return *this;
    }
    ~Descriptor() { Close(); }

    explicit operator bool() const { return number >= 0; }
    int Get() const { return number; }

    std::error_code Close() {
        return *this ? Outcome(close(std::exchange(number, -1))) : std::error_code();
    }

private:
    int number;
};

}  // namespace platform_system
