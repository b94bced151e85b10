#pragma once

#include <memory>

#include "client/qxnet/context.h"
#include "network/directory/directory.h"

namespace qxnet {

struct Iterations;

/// What a context handle stands for, and the translation of names that it asks for.
struct ContextState {
    /// Refuses a stale handle.
    static ContextState& Of(ContextHandle handle);

    network::NameForm Form() const;
    network::Aliases AliasRule() const;

    /// From the caller's spelling to the full name, and back.
    network::Name Parse(std::string_view name) const;
    std::string Spell(const network::Name& name) const;
    /// The same for texts, which may also be "[Public]" and the like.
    std::string ToFullName(std::string_view name) const;
    std::string FromFullName(std::string_view fullName) const;

    /// The same for the object that a value names.
    DsValue ToFullNames(DsValue value, Syntax syntax) const;
    DsValue FromFullNames(DsValue value, Syntax syntax) const;

    /// The object that the caller means; an alias is followed if the flags say so.
    network::Entry Resolve(const network::Directory& directory, std::string_view name) const;

    std::uint32_t flags = kContextFollowAliases | kContextTranslateStrings | kContextRelativeNames;
    std::uint32_t confidence = 0;
    std::uint32_t scope = 0;
    std::string nameContextText{kRootName};
    network::Name nameContext;
    /// The answers that are not yet given in full; they end with the context.
    std::shared_ptr<Iterations> iterations;
};

}  // namespace qxnet
