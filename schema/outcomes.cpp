#include "schema/outcomes.h"

#include <algorithm>

#include "framework/messages.h"
#include "schema/messages.h"

bool qxschema::Check(DsResult result, int location, int message,
                     std::initializer_list<Refusal> refusals) {
    if (result == kSuccess) return true;
    const auto refusal = std::ranges::find(refusals, result, &Refusal::result);
    if (refusal != refusals.end()) {
        ShowError(refusal->message);
    } else {
        ERRORMSG(location, message, result);
    }
    return false;
}
