#pragma once

#include "client/common/results.h"
#include "platform/system/export.h"

/// Explains the errors that mean the same everywhere, and answers whether this is one of them.
QX_ENTRY bool HANDLEGENERICDSERROR(DsResult error);

/// Explains the error if it can, and else shows it as an unexpected failure at that place.
QX_API void ReportDirectoryError(int place, DsResult error, int message);
