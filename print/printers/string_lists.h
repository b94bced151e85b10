#pragma once

// The lists of texts that follow each other among the resource strings.

#include <string>
#include <vector>

class TComboBox;

namespace qxprtdev {

/// The strings from `first` on, in their order.
std::vector<std::string> ResourceStrings(int first, int count);
/// Adds them to the box's entries.
void AddResourceStrings(const TComboBox& box, int first, int count);

}  // namespace qxprtdev
