#pragma once

// The charge-rate pages of a file server that keeps accounts, and the dialog that adds a rate.

#include "resources/help_context.h"

namespace accounting_page {

inline constexpr char kTemplate[] = "JwrAccounting";
inline constexpr int kRates = 116;
inline constexpr int kAddRate = 117;
inline constexpr int kDeleteRate = 118;

}  // namespace accounting_page

namespace add_rate {

inline constexpr char kTemplate[] = "AddChargeRate";
inline constexpr int kMultiplier = 101;
inline constexpr int kDivisor = 102;
inline constexpr int kHelp = 653;

}  // namespace add_rate

namespace str {

/// The pages' titles follow it, in the order of the server's charge-rate properties.
inline constexpr int kBlocksReadPage = 256;
inline constexpr int kNoCharge = 690;
inline constexpr int kCannotDeleteNoCharge = 691;
inline constexpr int kChargeRateInUse = 692;
inline constexpr int kNoChargeRateSelected = 693;
inline constexpr int kCannotAddChargeRate = 694;

}  // namespace str

namespace help {

/// The pages' topics follow it, in the same order as their titles.
inline constexpr HelpContext kBlocksRead{20021};
inline constexpr HelpContext kBlocksWritten{20022};
inline constexpr HelpContext kConnectTime{20023};
inline constexpr HelpContext kDiskStorage{20024};
inline constexpr HelpContext kServiceRequests{20025};
inline constexpr HelpContext kAddChargeRate{20026};

}  // namespace help
