#pragma once

#include "client/common/client_version.h"
#include "client/common/results.h"
#include "platform/system/export.h"

QX_API ClientVersion QXGetCallsVersion();
/// The version of the workstation's link to the network.
QX_API ServerResult QXGetRequesterVersion(ClientVersion& version);
