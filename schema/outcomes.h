#pragma once

#include <initializer_list>

#include "client/common/results.h"

namespace qxschema {

/// A result that the user can understand, and the string that explains it.
struct Refusal {
    DsResult result;
    int message;
};

/// Whether the result is success. If not, shows its refusal's string, or else `message` as an
/// unexpected failure at that location.
bool Check(DsResult result, int location, int message,
           std::initializer_list<Refusal> refusals = {});

}  // namespace qxschema
