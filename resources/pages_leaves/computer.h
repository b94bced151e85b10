#pragma once

// The creation dialog and the identification page of a computer.

#include "resources/help_context.h"

namespace computer {

inline constexpr char kCreateTemplate[] = "DIALOGCOMPUTER";
inline constexpr char kIdentifyTemplate[] = "ComputerIDENTIFY";

// Each multi-valued edit takes three ids, from its own on.
inline constexpr int kOtherName = 201;
inline constexpr int kOwner = 204;
inline constexpr int kDescription = 207;
inline constexpr int kSerialNumber = 210;
inline constexpr int kLocation = 213;
inline constexpr int kDepartment = 216;
inline constexpr int kOrganization = 219;
inline constexpr int kServer = 222;

}  // namespace computer

namespace help {

inline constexpr HelpContext kCreateComputer{10300};
inline constexpr HelpContext kComputerIdentification{20300};

}  // namespace help
