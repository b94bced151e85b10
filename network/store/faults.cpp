/*
 * Keeps living faults in one list, in the order they were armed; For answers with the first that
 * matches the call and is due.
 */
#include "network/store/faults.h"

#include <vector>

#include "platform/system/text.h"

namespace network {
namespace {

constinit std::vector<Fault*> armed;

}  // namespace

Fault::Fault(std::string_view call, int code, FaultTiming timing)
    : call(call), code(code), timing(timing) {
    armed.push_back(this);
}

Fault::~Fault() {
    std::erase(armed, this);
}

int Fault::For(std::string_view call) {
    for (Fault* fault : armed) {
        if (fault->call != kAnyCall && !EqualsIgnoringCase(fault->call, call)) continue;
        // With after 2 and times 1, only the third matching call fails.
        if (fault->seen++ < fault->timing.after || fault->hits >= fault->timing.times) continue;
        ++fault->hits;
        return fault->code;
    }
    return 0;
}

}  // namespace network
