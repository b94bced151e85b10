#include "resources/shared_strings.h"

#include "platform/resources/define.h"

namespace {

const res::Strings kStrings{
    {str::kCaption, "Tessark Administrator"},
    {str::kErrorCaption, "Error"},
    {str::kUnknownObject, "Unknown Object"},
};

}  // namespace
