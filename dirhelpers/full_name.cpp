#include "dirhelpers/full_name.h"

#include "dircore/names.h"

DSNameParts DSRemoveNameFromFullName(std::string_view fullName) {
    const std::string leaf = MakeShortName(fullName.substr(fullName.starts_with('.') ? 1 : 0));
    const auto equals = FindSpecialChar(leaf, '=');
    return {ParentName(fullName), equals ? leaf.substr(*equals + 1) : leaf, leaf};
}
