/*
 * Ties the layouts in address_templates.cpp to the code that works with them, through shared
 * template names and control ids. Control ids are unique only within one page or dialog: 104 is
 * the Ethernet choice on the pages and also the first field of each dialog.
 */
#pragma once

// The templates, controls, strings and help topics of network addresses.

#include "resources/help_context.h"

namespace address_page {

inline constexpr char kAddressTemplate[] = "NETWORKADDRESS";
inline constexpr char kRestrictionTemplate[] = "NETWORKRESTRICTIONS";
// Both pages use these ids, as one function lays them out.
inline constexpr int kIpx = 101;
inline constexpr int kOsi = 102;
inline constexpr int kAppleTalk = 103;
inline constexpr int kEthernet = 104;
inline constexpr int kSdlc = 105;
inline constexpr int kTcpIp = 106;
inline constexpr int kAdd = 120;
inline constexpr int kDelete = 121;
inline constexpr int kAddresses = 122;

}  // namespace address_page

namespace address_dialog {

// Shared by the seven dialogs, so none of them may give 140 to another control.
inline constexpr int kHelp = 140;

inline constexpr char kIpxTemplate[] = "IPX_SPX";
inline constexpr int kIpxNetwork = 104;
inline constexpr int kIpxNode = 106;

inline constexpr char kTcpIpTemplate[] = "TCPIP";
/// The four numbers follow each other.
inline constexpr int kIpNumber = 104;

inline constexpr char kEthernetTemplate[] = "TR_ETHERNET";
inline constexpr char kSdlcTemplate[] = "SDLC";
/// The SAP, or the CUA.
inline constexpr int kLinkAddress = 104;
// Lower than kBlockId, yet shown after it: the order on screen comes from UnitForm and not from
// the ids.
inline constexpr int kPuId = 105;
inline constexpr int kBlockId = 106;

inline constexpr char kOsiTemplate[] = "OSI";
inline constexpr int kOsiAddress = 104;

inline constexpr char kAppleTalkTemplate[] = "APPLETALK_ADDRESS";
inline constexpr int kDdpNetwork = 104;
inline constexpr int kDdpNode = 105;
inline constexpr int kDdpSocket = 106;
inline constexpr int kNbpObject = 109;
inline constexpr int kNbpType = 110;
inline constexpr int kNbpZone = 111;

inline constexpr char kAppleTalkRangeTemplate[] = "APPLETALK_RESTRICTION";
inline constexpr int kRangeBegin = 104;
inline constexpr int kRangeEnd = 105;
inline constexpr int kHardwareType = 107;
inline constexpr int kHardwareAddress = 108;

}  // namespace address_dialog

namespace str {

// The translation table defines these two, as the attributes' names.
inline constexpr int kNetworkAddressPage = 188;
inline constexpr int kAddressRestrictionPage = 189;

// These two are worded in address_templates.cpp; adding the pair above to its table would define
// that pair twice.
inline constexpr int kValidValuesAre = 697;
inline constexpr int kInvalidIpAddress = 707;

}  // namespace str

namespace help {

// None of these eight names a file, so HelpContext's default, kConsoleHelpFile, applies to them
// all.
inline constexpr HelpContext kNetworkAddress{20014};
inline constexpr HelpContext kIpxAddress{20015};
inline constexpr HelpContext kSdlcAddress{20016};
inline constexpr HelpContext kEthernetAddress{20017};
inline constexpr HelpContext kTcpIpAddress{20018};
inline constexpr HelpContext kOsiAddress{20019};
inline constexpr HelpContext kAppleTalkAddress{20020};
inline constexpr HelpContext kAddressRestriction{20027};

}  // namespace help
