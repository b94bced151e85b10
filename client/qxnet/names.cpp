/*
 * Spells directory names in the form that a context asks for, and strips the types from them. What
 * needs the tree runs in a DirectoryCall with read access; what only reworks text runs in a
 * LocalCall. The calls that would parse a name first let reserved names through unchanged.
 */
#include "client/qxnet/names.h"

#include "client/qxnet/internal/call.h"

using namespace qxnet;
using network::Directory;
using network::Name;

namespace {

/// Spelled as stored as far as the objects exist; below that, with the likeliest types.
Name Canonical(const Directory& directory, const Name& name, bool isLeaf) {
    if (name.IsRoot()) return name;
    // The parent is spelled first, each level by its own lookup, so a missing leaf still gets its
    // existing containers as stored.
    const Name parent = Canonical(directory, name.Parent(), false);
    if (auto entry = directory.Find(name, network::Aliases::kKeep))
        return parent.Child(entry->name);

    network::NamePart part = name.Leaf();
    // With none of it in the tree, "a.b.c" becomes "CN=a.OU=b.O=c". A lone "c" gets "O", as its
    // parent is the root. A given type stays.
    if (part.type.empty()) part.type = parent.IsRoot() ? "O" : isLeaf ? "CN" : "OU";
    return parent.Child(std::move(part));
}

}  // namespace

DsResult QXDSWhoAmI(ContextHandle context, std::string& name) {
    return DirectoryCall(__func__, context, Access::kRead,
                         [&](const Directory& directory, const ContextState& state) {
                             const Name& loginName = directory.GetCaller().loginName;
                             Require(!loginName.IsRoot(), kErrNotLoggedIn);
                             name = state.Spell(loginName);
                         });
}

DsResult QXDSCanonicalizeName(ContextHandle context, std::string_view name, std::string& fullName) {
    return DirectoryCall(
        __func__, context, Access::kRead,
        [&](const Directory& directory, const ContextState& state) {
            fullName = network::IsReservedName(name)
                           ? std::string(name)
                           : Canonical(directory, state.Parse(name), true).Text(state.Form());
        });
}

DsResult QXDSAbbreviateName(ContextHandle context, std::string_view fullName, std::string& name) {
    return LocalCall(__func__, context, [&](const ContextState& state) {
        name = network::IsReservedName(fullName)
                   ? std::string(fullName)
                   : Name::Parse(fullName).Text(state.Form(), state.nameContext);
    });
}

DsResult QXDSRemoveAllTypes(ContextHandle context, std::string_view name, std::string& typeless) {
    return LocalCall(__func__, context, [&](const ContextState&) {
        std::string text;
        std::size_t partStart = 0;
        // For "CN=A.O=B", the first "=" cuts the text back to 0, the dot sets `partStart` to 2,
        // and the next "=" cuts back to "A.", which leaves "A.B".
        for (std::size_t i = 0; i < name.size(); ++i) {
            text += name[i];
            if (name[i] == '\\') {
                // An escaped character is copied unexamined, so "\." starts no part and "\=" ends
                // no type. A backslash at the very end escapes nothing and is refused.
                Require(++i < name.size(), kErrIllegalName);
                text += name[i];
            } else if (name[i] == '.') {
                partStart = text.size();
            } else if (name[i] == '=') {
                text.resize(partStart);
            }
        }
        typeless = std::move(text);
    });
}
