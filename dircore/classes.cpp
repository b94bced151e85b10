#include "dircore/classes.h"

#include <algorithm>

namespace {

struct KnownClass {
    std::string_view name;
    std::uint32_t type;
};

constexpr KnownClass kKnownClasses[] = {
    {classes::kCountry, class_types::kCountry},
    {classes::kOrganization, class_types::kOrganization},
    {classes::kOrganizationalUnit, class_types::kOrganizationalUnit},
    {classes::kLocality, class_types::kLocality},
    {classes::kDirectory, class_types::kDirectory},
    {classes::kFile, class_types::kFile},
    {classes::kUser, class_types::kUser},
    {classes::kVolume, class_types::kVolume},
    {classes::kGroup, class_types::kGroup},
    {classes::kServer, class_types::kServer},
    {classes::kAfpServer, class_types::kAfpServer},
    {classes::kPrintServer, class_types::kPrintServer},
    {classes::kPrinter, class_types::kPrinter},
    {classes::kQueue, class_types::kQueue},
    {classes::kProfile, class_types::kProfile},
    {classes::kComputer, class_types::kComputer},
    {classes::kOrganizationalRole, class_types::kOrganizationalRole},
    {classes::kDirectoryMap, class_types::kDirectoryMap},
    {classes::kBinderyObject, class_types::kBinderyObject},
    {classes::kBinderyQueue, class_types::kBinderyQueue},
    {classes::kAlias, class_types::kAlias},
    {classes::kMessageRoutingGroup, class_types::kMessageRoutingGroup},
    {classes::kMessagingServer, class_types::kMessagingServer},
    {classes::kExternalEntity, class_types::kExternalEntity},
    {classes::kList, class_types::kList},
};

}  // namespace

std::uint32_t BaseClassTypeOf(std::string_view className) {
    const auto* known = std::ranges::find(kKnownClasses, className, &KnownClass::name);
    return known == std::end(kKnownClasses) ? 0 : known->type;
}
