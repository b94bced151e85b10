#pragma once

#include "client/qxnet/context.h"
#include "network/directory/directory.h"

namespace qxnet {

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

    /// The object that the caller means; an alias is followed if the flags say so.
    network::Entry Resolve(const network::Directory& directory, std::string_view name) const;

    std::uint32_t flags = kContextFollowAliases | kContextTranslateStrings | kContextRelativeNames;
    std::uint32_t confidence = 0;
    std::uint32_t scope = 0;
    std::string nameContextText;
    network::Name nameContext;
};

}  // namespace qxnet
