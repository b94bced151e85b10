#include "platform/resources/define.h"
#include "resources/pagectl/elements.h"
#include "resources/pages_leaves/servers.h"

using namespace res;

namespace server_pages {
namespace {

const Page kResources{kResourceTemplate, [] { return ValueListLayout("&Resources:"); }};
const Page kUsers{kUserTemplate, [] { return ValueListLayout("&Users:"); }};

const Strings kStrings{
    {str::kServerUp, "Up"},
    {str::kServerDown, "Down"},
    {str::kServerStatusUnknown, "Unknown"},
};

}  // namespace
}  // namespace server_pages
