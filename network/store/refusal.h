#pragma once

#include <stdexcept>
#include <string>

#include "platform/system/export.h"

namespace network {

/// Ends a call with one of the codes of "client/common/results.h", and undoes all that it changed.
class QX_API Refusal : public std::runtime_error {
public:
    explicit Refusal(int code)
        : Refusal(code, "The network refused the request with code " + std::to_string(code) + ".") {
    }
    Refusal(int code, const std::string& message) : std::runtime_error(message), code(code) {}

    int Code() const { return code; }

private:
    int code;
};

/// The database cannot be used. The message is meant for the user and names the file.
class QX_API StoreFailure : public Refusal {
public:
    using Refusal::Refusal;
};

[[noreturn]] inline void Refuse(int code) {
    throw Refusal(code);
}

inline void Require(bool condition, int code) {
    if (!condition) Refuse(code);
}

}  // namespace network
