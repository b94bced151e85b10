#include "resources/controls/details_strings.h"

#include "platform/resources/define.h"

namespace {

const res::Strings kStrings{
    {str::kOk, "OK"},
    {str::kCancel, "Cancel"},
    {str::kHelp, "Help"},
    {str::kDiscardChanges, "Discard all changes?"},
    {str::kCloseDetails, "Close Details"},
};

}  // namespace
