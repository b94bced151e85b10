#pragma once

// What the search dialog reads of the schema. Each answers the directory's result.

#include <string>
#include <vector>

#include "client/qxnet/schema.h"

namespace qxtree {

struct SearchProperty {
    std::string name;
    Syntax syntax = Syntax::kUnknown;
    /// kSyntaxEquality and kSyntaxOrdering of the syntax.
    std::uint16_t syntaxFlags = 0;
};

DsResult ReadClassNames(ContextHandle context, std::vector<std::string>& classNames);
/// Every property that users may see, in the order in which the directory lists them.
DsResult ReadSearchProperties(ContextHandle context, std::vector<SearchProperty>& properties);

}  // namespace qxtree
