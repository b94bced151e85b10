#pragma once

#include "client/common/client_version.h"
#include "platform/system/export.h"

QX_API ClientVersion QXGetLocaleVersion();
