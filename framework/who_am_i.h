#pragma once

#include <string>

#include "client/qxnet/context.h"

/// The name of the user who is logged in, as the directory has it now. If that object has been
/// renamed or is gone, the user is told to log in again and the answer is kErrNoSuchEntry.
QX_API DsResult OURQXDSWHOAMI(ContextHandle context, std::string& name);
