#pragma once

// Opening the dialogs on trustees, as a command does or a drop of directory objects on an icon.

#include <string>
#include <vector>

#include "platform/system/export.h"

class NModel;
class NVis;

/// Whether the user may read the directory object's trustees.
QX_ENTRY bool USERHASRIGHTSTOLAUNCHACL(const NModel& model);

/// The trustees of the icon's object, with the named objects added. Answers whether the dialog for
/// a directory object was shown; any other object goes to its class's kAddTrustees.
QX_ENTRY bool ACLLAUNCHDIALOG(NVis& icon, const std::vector<std::string>& trustees);

/// Asks where to search, then shows the rights of the icon's object to others, with the named
/// objects added. False unless the icon is that of a directory object that still exists.
QX_ENTRY bool ACLTRUSTEEPATHSLAUNCHDIALOG(NVis& icon, const std::vector<std::string>& targets);
