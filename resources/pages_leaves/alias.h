#pragma once

// The creation dialog and the identification page of an alias.

#include "resources/help_context.h"
#include "resources/pagectl/field_table.h"

namespace alias {

inline constexpr char kCreateTemplate[] = "DIALOGALIAS";
inline constexpr char kIdentifyTemplate[] = "AliasIDENTIFY";

// The creation dialog's own fields: the alias's name, and the object that it stands for.
inline constexpr int kAliasName = 101;
inline constexpr int kAliasedObject = 100;
inline constexpr int kBrowse = 202;

/// The object that the alias stands for, which the page shows and does not change.
constexpr Field AliasedObjectField() {
    Field field = ObjectName("Aliased &Object:", "Aliased Object Name", 201, kBrowse);
    field.options.mode = EditMode::kReadOnly;
    return field;
}

inline constexpr Field kIdentification[] = {AliasedObjectField()};

}  // namespace alias

namespace str {

/// The translation table defines it, as the attribute's name.
inline constexpr int kAliasedObjectName = 136;
inline constexpr int kCountryAliasName = 702;

}  // namespace str

namespace help {

inline constexpr HelpContext kCreateAlias{10100};
inline constexpr HelpContext kAliasIdentification{20100};

}  // namespace help
