#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/system/export.h"

namespace network {

/// One step of a name, such as "OU=Sales".
struct NamePart {
    std::string type;  ///< The naming attribute; empty if the name did not say.
    std::string value;
};

enum class NameForm { kTyped, kTypeless };

/// The full name of an object, whether or not it exists: its own part first, then each container's.
/// The root has no parts.
class QX_API Name {
public:
    Name() = default;
    explicit Name(std::vector<NamePart> parts) : parts(std::move(parts)) {}

    /// Reads "Ann.Sales.Acme" or "CN=Ann.OU=Sales.O=Acme", where "\" escapes the next character.
    /// The text continues with `context`, less one part for each trailing dot, unless it begins
    /// with a dot or ends in "[Root]". An empty text is the root. Refuses a malformed one.
    static Name Parse(std::string_view text, const Name& context = {});

    const std::vector<NamePart>& Parts() const { return parts; }
    bool IsRoot() const { return parts.empty(); }
    /// Not for the root.
    const NamePart& Leaf() const { return parts.front(); }
    Name Parent() const;
    Name Child(NamePart part) const;

    /// The shortest text that Parse reads back as this name in `context`.
    std::string Text(NameForm form = NameForm::kTypeless, const Name& context = {}) const;

private:
    std::vector<NamePart> parts;
};

QX_API std::string PartText(const NamePart& part, NameForm form);

/// Whether the text is one of the bracketed names, which mean the same in every context.
QX_API bool IsReservedName(std::string_view text);

}  // namespace network
