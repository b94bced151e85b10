#pragma once

#include <string_view>

#include "client/common/results.h"
#include "client/qxnet/context.h"

/// The answer of DSObjCmp when the second name stands for another object, or for none.
inline constexpr DsResult kOtherObject = -1;

/// Whether two names stand for one object, as its server sees it: kSuccess, kOtherObject, or the
/// failure to find the first.
DsResult DSObjCmp(ContextHandle context, std::string_view first, std::string_view second);
