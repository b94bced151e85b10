#include "platform/system/waiting.h"

#include <utility>
#include <vector>

namespace {

// Never destroyed: a library may give its step as the program starts, in any order.
std::vector<std::function<void()>>& Steps() {
    static auto* steps = new std::vector<std::function<void()>>;
    return *steps;
}

}  // namespace

void OnWaitingForUser(std::function<void()> step) {
    Steps().push_back(std::move(step));
}

void WaitingForUser() {
    for (const std::function<void()>& step : Steps()) step();
}
