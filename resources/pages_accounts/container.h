#pragma once

// The creation dialogs and the pages of organizations and organizational units.

#include "resources/help_context.h"
#include "resources/pagectl/field_strings.h"
#include "resources/pagectl/field_table.h"

namespace container {

inline constexpr char kCreateUnitTemplate[] = "DIALOGORGANIZATIONAL_UNIT";
inline constexpr char kCreateOrganizationTemplate[] = "DIALOGORGANIZATION";
inline constexpr char kIdentifyUnitTemplate[] = "Organizational_UnitIDENTIFY";
inline constexpr char kIdentifyOrganizationTemplate[] = "OrganizationIDENTIFY";

/// In the creation dialog.
inline constexpr int kUserDefaults = 113;

/// The two classes differ only in the attribute that names them.
constexpr std::array<Field, 5> Identification(std::string_view namingAttribute) {
    return {
        MultiValued("Other &Name:", namingAttribute, 201, {.caption = str::kNameCaption}),
        Description("&Description:", "Description", 204, {.maxLength = 1024}),
        MultiValued("&Location:", "L", 207, {.maxLength = 128}),
        MultiValued("&Telephone:", "Telephone Number", 210,
                    {.maxLength = 32, .syntax = Syntax::kTelephoneNumber}),
        MultiValued("&Fax Number:", "Facsimile Telephone Number", 213,
                    {.maxLength = 32, .syntax = Syntax::kFaxNumber}),
    };
}

inline constexpr auto kUnitIdentification = Identification("OU");
inline constexpr auto kOrganizationIdentification = Identification("O");

}  // namespace container

namespace help {

inline constexpr HelpContext kCreateOrganization{10900};
inline constexpr HelpContext kCreateUnit{11100};
inline constexpr HelpContext kOrganizationIdentification{20900};
inline constexpr HelpContext kUnitIdentification{21100};
inline constexpr HelpContext kContainerLoginScript{20001};

}  // namespace help
