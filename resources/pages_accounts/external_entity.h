#pragma once

// The creation dialog and the identification page of an external entity.

#include "resources/help_context.h"
#include "resources/pagectl/field_table.h"

namespace external_entity {

inline constexpr char kCreateTemplate[] = "DIALOGEXENTITY";
inline constexpr char kIdentifyTemplate[] = "ExEntityIDENTIFY";

inline constexpr Field kIdentification[] = {
    SingleValued("&External Name:", "External Name", 201,
                 {.maxLength = 254, .syntax = Syntax::kOctetString}),
    Description("&Description:", "Description", 207, {.maxLength = 1024}),
};

}  // namespace external_entity

namespace help {

inline constexpr HelpContext kCreateExternalEntity{12300};
inline constexpr HelpContext kExternalEntityIdentification{16004};

}  // namespace help
