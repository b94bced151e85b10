#pragma once

// Lets a test make client calls fail. Only code inside the process can arm a fault: no file,
// variable or option does.

#include <limits>
#include <string>
#include <string_view>

#include "platform/system/export.h"

namespace network {

struct FaultTiming {
    /// How many matching calls succeed first.
    int after = 0;
    /// How many fail then.
    int times = std::numeric_limits<int>::max();
};

/// While it lives, calls of that name answer `code` and do nothing.
class QX_API Fault {
public:
    static constexpr std::string_view kAnyCall = "*";

    /// The name is the client function's, such as "QXDSRead", in any case.
    [[nodiscard]] Fault(std::string_view call, int code, FaultTiming timing = {});
    ~Fault();
    Fault(const Fault&) = delete;
    Fault& operator=(const Fault&) = delete;

    /// How many calls it has made fail.
    int Hits() const { return hits; }

    /// The code that this call has to fail with, or 0. Ask once for each call.
    static int For(std::string_view call);

private:
    std::string call;
    int code;
    FaultTiming timing;
    int seen = 0;
    int hits = 0;
};

}  // namespace network
