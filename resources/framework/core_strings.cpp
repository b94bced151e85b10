#include "resources/framework/core_strings.h"

#include "platform/resources/define.h"

namespace {

const res::Strings kStrings{
    {str::kSnapinFunctionMissing, "A snapin procedure cannot be located."},
    {str::kLoginNameInvalid,
     "Your login name, %s, is no longer valid.  It has changed or a container's name within your "
     "complete name has changed.  Exit the Tessark Administrator and Windows and then log in "
     "again."},
    {str::kNoDetails, "There are no details to show for an object of this class."},
};

}  // namespace
