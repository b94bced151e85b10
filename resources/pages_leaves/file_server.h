#pragma once

// The creation dialog and the pages of a file server, but for its error log and accounting.

#include "resources/pages_leaves/servers.h"

namespace file_server {

inline constexpr char kCreateTemplate[] = "DIALOGJWR_SERVER";
inline constexpr char kIdentifyTemplate[] = "JWR_SERVERIDENTIFY";
inline constexpr char kSupportedServicesTemplate[] = "SUPPORTED_SERVICES";

/// After those that the user describes. The server keeps its addresses itself: they are shown.
inline constexpr Field kAddressFields[] = {
    SteppedValues("Net&work Address:", "Network Address", 240, {.syntax = Syntax::kNetAddress}),
};
/// The button of the details window that installs or removes accounting.
inline constexpr int kAccounting = 502;

}  // namespace file_server

namespace str {

inline constexpr int kInstallAccountingQuestion = 673;
inline constexpr int kRemoveAccountingQuestion = 674;
inline constexpr int kAccountingButton = 675;
inline constexpr int kCannotRemoveAccountingPages = 685;
inline constexpr int kNoBinderyContext = 984;

}  // namespace str

namespace help {

inline constexpr HelpContext kCreateFileServer{10800};
inline constexpr HelpContext kFileServerIdentification{20800};
inline constexpr HelpContext kSupportedServices{20006};
inline constexpr HelpContext kFileServerUsers{20007};

}  // namespace help
