#pragma once

// What dropping directory objects on an icon opens. Each answers whether the user chose OK.

#include <string>
#include <vector>

#include "platform/system/export.h"

class NVis;

/// The trustees of the icon's object, with the named objects added.
QX_ENTRY bool ACLLAUNCHDIALOG(NVis& icon, const std::vector<std::string>& trustees);
/// The rights of the icon's object to others, with the named objects added.
QX_ENTRY bool ACLTRUSTEEPATHSLAUNCHDIALOG(NVis& icon, const std::vector<std::string>& targets);
