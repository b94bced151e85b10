/*
 * Lays out the two pages that list network addresses and restrictions, and the seven dialogs in
 * which one address, or an AppleTalk range, is entered. Small helpers build the parts that recur:
 * one list layout serves both pages, one unit form serves Ethernet and SDLC, and each dialog ends
 * in the same three buttons.
 */
#include "platform/resources/define.h"
#include "resources/pagectl/addresses.h"

using namespace res;

namespace {

// Help has the same id in each dialog, while OK and Cancel keep the standard Windows ids.
Element OkCancelHelp() {
    return Buttons{Default{IDOK, "OK"}, Button{IDCANCEL, "Cancel"},
                   Button{address_dialog::kHelp, "&Help"}};
}

// Two hex digits make a byte, so a 12-digit node is 6 bytes. The width asked for is two characters
// more, here 14. ES_UPPERCASE only changes the case of letters; it does not keep out a G.
Element HexEdit(int id, int digits) {
    return Edit{id}.With(ES_UPPERCASE).Chars(digits + 2).Fixed();
}

Element NumberEdit(int id, int digits) {
    return Edit{id}.Chars(digits + 2).Fixed();
}

Element AddressList(const char* label) {
    using namespace address_page;
    // WS_GROUP on the first radio button starts their group. The marked letters differ within a
    // page: AppleTalk uses P because Add has A, so a new control needs a free letter.
    return Row{
        Column{
            label,
            ListBox{kAddresses}
                .With(LBS_SORT | LBS_MULTIPLESEL | LBS_EXTENDEDSEL | WS_HSCROLL)
                .Chars(40)
                .Lines(10)
                .Wide()
                .Tall(),
        },
        Column{
            Group{"Network Protocol",
                  Column{Radio{kIpx, "&IPX/SPX"}.With(WS_GROUP), Radio{kOsi, "&OSI"},
                         Radio{kAppleTalk, "A&ppleTalk"}, Radio{kEthernet, "&Ethernet/Token-Ring"},
                         Radio{kSdlc, "&SDLC"}, Radio{kTcpIp, "&TCP/IP"}}},
            ButtonColumn{Button{kAdd, "&Add..."}, Button{kDelete, "&Delete"}},
            Space{},
        }
            .Fixed(),
    };
}

// Must stay below AddressList: this page has the same name as the list box id
// address_page::kAddresses, and declared earlier it would hide that id there.
const Page kAddresses{address_page::kAddressTemplate,
                      [] { return AddressList("&Network Addresses:"); }};
const Page kRestrictions{address_page::kRestrictionTemplate,
                         [] { return AddressList("Network Address &Restrictions:"); }};

}  // namespace

namespace address_dialog {
namespace {

const Dialog kIpx{
    kIpxTemplate, "IPX/SPX", [] {
        return Column{
            Form{{"Net&work:", HexEdit(kIpxNetwork, 8)}, {"&Node:", HexEdit(kIpxNode, 12)}},
            OkCancelHelp(),
        };
    }};

// The fields take the ids 104 to 107, counted up from kIpNumber from left to right.
const Dialog kTcpIp{
    kTcpIpTemplate, "TCP/IP", [] {
        return Column{
            Form{{"&IP Address:",
                  Row{NumberEdit(kIpNumber, 3), ".", NumberEdit(kIpNumber + 1, 3), ".",
                      NumberEdit(kIpNumber + 2, 3), ".", NumberEdit(kIpNumber + 3, 3), Space{}}}},
            OkCancelHelp(),
        };
    }};

// Only the first label differs between the two callers; the ids are the same, so both dialogs can
// be read alike.
Element UnitForm(const char* firstLabel) {
    return Form{{firstLabel, HexEdit(kLinkAddress, 4)},
                {"&BLOCKID:", HexEdit(kBlockId, 6)},
                {"&PUID:", HexEdit(kPuId, 10)}};
}

const Dialog kEthernet{kEthernetTemplate, "Ethernet/Tokenring", [] {
                           return Column{UnitForm("&SAP:"), OkCancelHelp()};
                       }};
const Dialog kSdlc{kSdlcTemplate, "SDLC", [] { return Column{UnitForm("&CUA:"), OkCancelHelp()}; }};

const Dialog kOsi{kOsiTemplate, "OSI", [] {
                      return Column{
                          "OSI &Address:",
                          Edit{kOsiAddress}.With(ES_UPPERCASE).Chars(60),
                          OkCancelHelp(),
                      };
                  }};

const Dialog kAppleTalk{
    kAppleTalkTemplate, "Apple Talk", [] {
        return Column{
            Row{
                Group{"DDP Address", Form{{"&Network:", NumberEdit(kDdpNetwork, 5)},
                                          {"N&ode:", NumberEdit(kDdpNode, 3)},
                                          {"&Socket:", NumberEdit(kDdpSocket, 3)}}},
                Group{"NBP Address", Form{{"&Object:", Edit{kNbpObject}.Chars(24)},
                                          {"Ty&pe:", Edit{kNbpType}.Chars(24)},
                                          {"&Zone:", Edit{kNbpZone}.Chars(24)}}},
            },
            OkCancelHelp(),
        };
    }};

// Has the same title as the dialog above but its own template and ids: 104 is the start of the
// range here and the DDP network there.
const Dialog kAppleTalkRange{
    kAppleTalkRangeTemplate, "Apple Talk", [] {
        return Column{
            Row{
                Group{"Network Range", Form{{"&Begin:", NumberEdit(kRangeBegin, 5)},
                                            {"&End:", NumberEdit(kRangeEnd, 5)}}},
                Group{"Hardware Address", Form{{"&Type:", NumberEdit(kHardwareType, 2)},
                                               {"&Address:", HexEdit(kHardwareAddress, 12)}}},
            },
            OkCancelHelp(),
        };
    }};

const Strings kStrings{
    {str::kValidValuesAre, "Valid values are:"},
    {str::kInvalidIpAddress,
     "The TCP/IP address is invalid.\nAll fields must be between 0 and 255."},
};

}  // namespace
}  // namespace address_dialog
