#pragma once

// The schema that every tree has, as it is written down: each class lists only what it adds.

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "client/common/ds_constants.h"
#include "client/common/ds_values.h"

namespace network {

struct SyntaxDefinition {
    Syntax id;
    std::string_view name;
    std::uint16_t flags = 0;  ///< kSyntaxEquality and the like
};

struct AttributeDefinition {
    std::string_view name;
    Syntax syntax;
    std::uint32_t flags = 0;  ///< kAttrSingleValued and the like
    /// The limits of an attribute with kAttrSized, both included.
    std::uint32_t lower = 0;
    std::uint32_t upper = 0;
};

struct ClassDefinition {
    using Names = std::vector<std::string_view>;

    std::string_view name;
    std::uint32_t flags = 0;  ///< kClassContainer, kClassEffective
    Names superClasses;
    /// The classes that may hold it; "Top" stands for the root. If empty, the superclasses'.
    Names containment;
    /// The first is used for a name without a type. If empty, the superclasses'.
    Names naming;
    Names mandatory;
    Names optional;
};

std::span<const SyntaxDefinition> BaseSyntaxes();
std::span<const AttributeDefinition> BaseAttributes();
/// An "Alias" takes its containment and naming from the object that it stands for. The root of a
/// partition also has the attributes of "Partition".
std::span<const ClassDefinition> BaseClasses();

}  // namespace network
