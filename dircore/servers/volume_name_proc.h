#pragma once

#include <string>

class NModel;

/// Two exports of qxschema, which answer a full name, or nothing if they cannot tell:
/// GETDSSERVERNAME that of a volume object's server, and GETDSVOLUMENAME that of the object of the
/// volume on which a directory lies.
using VolumeNameProc = std::string(NModel& model);
