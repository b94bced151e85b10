#pragma once

// The creation dialog and the identification page of a country, which two characters name.

#include "resources/help_context.h"
#include "resources/pagectl/field_table.h"

namespace country {

inline constexpr char kCreateTemplate[] = "DIALOGCOUNTRY";
inline constexpr char kIdentifyTemplate[] = "CountryIDENTIFY";

inline constexpr int kNameLength = 2;

inline constexpr Field kIdentification[] = {
    Description("&Description:", "Description", 204, {.maxLength = 1024}),
};

}  // namespace country

namespace str {

inline constexpr int kCountryName = 703;

}  // namespace str

namespace help {

inline constexpr HelpContext kCreateCountry{10400};
inline constexpr HelpContext kCountryIdentification{20400};

}  // namespace help
