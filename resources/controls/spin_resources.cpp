#include "resources/controls/spin_resources.h"

#include "platform/resources/define.h"

namespace {

using namespace res;

const Strings kStrings{
    {str::kDateNeedsDigits, "The date or time edit field must have only numbers in it."},
    {str::kDatePartOutOfRange, "Type a number from %d to %d in this part of the date or time."},
    {str::kShortYearOutOfRange,
     "Type a number from %02d to 99 or from 00 to %02d in this part of the date."},
};

const Column kStyle{
    Form{{"ID &Value:", Edit{ids::kStyleIdName}.Chars(40)}, {"ID &Text:", Edit{ids::kStyleTitle}}},
    Buttons{Default{IDOK, "&Ok"}.Disabled(), Button{IDCANCEL, "&Cancel"}},
};
const Dialog kMultiValueStyle{"MVEBBSTYLE", "Multi-value Edit Box Control Style...",
                              [] { return kStyle; }};
const Dialog kBrowseStyle{"BROWSEBSTYLE", "Browse Button Control Style...", [] { return kStyle; }};

}  // namespace
