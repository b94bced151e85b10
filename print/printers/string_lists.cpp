#include "print/printers/string_lists.h"

#include "framework/resources.h"
#include "platform/classes/combo_box.h"

namespace qxprtdev {

std::vector<std::string> ResourceStrings(int first, int count) {
    std::vector<std::string> texts;
    for (int index = 0; index < count; ++index) texts.push_back(ResourceString(first + index));
    return texts;
}

void AddResourceStrings(const TComboBox& box, int first, int count) {
    for (const std::string& text : ResourceStrings(first, count)) box.AddString(text);
}

}  // namespace qxprtdev
