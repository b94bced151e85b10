/*
 * Holds the template names, identification fields and help topics shared by a computer's layouts
 * and its page code.
 */
#pragma once

// The creation dialog and the identification page of a computer.

#include "resources/help_context.h"
#include "resources/pagectl/field_table.h"

namespace computer {

inline constexpr char kCreateTemplate[] = "DIALOGCOMPUTER";
inline constexpr char kIdentifyTemplate[] = "ComputerIDENTIFY";

// Rows are in display order, not identifier order: Owner is 204 but follows Organization, 219.
// Owner and Server take W and V as mnemonics because O and S are in use. The class lists name the
// kinds of object that each of those two fields accepts.
inline constexpr Field kIdentification[] = {
    MultiValued("Other &Name:", "CN", 201),
    Description("&Description:", "Description", 207, {.maxLength = 1024}),
    MultiValued("&Location:", "L", 213, {.maxLength = 128}),
    MultiValued("De&partment:", "OU", 216),
    MultiValued("&Organization:", "O", 219),
    ObjectNames("O&wner:", "Owner", 204, {classes::kUser}),
    MultiValued("&Serial Number:", "Serial Number", 210, {.mode = EditMode::kPrintable}),
    ObjectNames("Ser&ver:", "Server", 222,
                {classes::kServer, classes::kAfpServer, classes::kPrintServer}),
};

}  // namespace computer

namespace help {

inline constexpr HelpContext kCreateComputer{10300};
inline constexpr HelpContext kComputerIdentification{20300};

}  // namespace help
