/*
 * Drives the pages of a computer's network addresses and of a user's address restrictions through
 * their windows. A test picks a protocol, fills in the dialog that Add... opens, and reads the
 * list or what the network holds afterwards. There are two steps to saving: OK in the dialog puts
 * the address in the page's list, and Ok() on the window writes the list to the network. Stored
 * values are compared as the number of the address type, a colon and the bytes in hexadecimal.
 */
#include "pagectl/addresses/address_page.h"
#include "platform/windows/clipboard.h"
#include "platform/windows/input.h"
#include "resources/pagectl/addresses.h"
#include "schema/lists/typed_lists.h"
#include "schema/models/computer.h"
#include "tests/pagectl_pages/page_test.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAreArray;
using namespace std::string_literals;

constexpr char kAddressAttribute[] = "Network Address";
constexpr char kRestrictionAttribute[] = "Network Address Restriction";

class AddressPages : public PageTest {
protected:
    void OpenAddresses() {
        Open<ModelDSCOMPUTER>(kReception, [](TestDetails& window, NModelDSDetails& model) {
            window.AddPage<MyAddressListDialog>("Network Address", help::kNetworkAddress,
                                                model.List<NetList>(kAddressAttribute));
        });
    }
    void OpenRestrictions(const char* user = kAnn) {
        Open(user, [](TestDetails& window, NModelDSDetails& model) {
            window.AddPage<MyAddressRestrictionDialog>("Network Address Restriction",
                                                       help::kAddressRestriction,
                                                       model.List<NetList>(kRestrictionAttribute));
        });
    }
    /// Chooses the protocol and opens its dialog.
    Driver& Add(const char* protocol) { return ui.Click(protocol).Click("Add..."); }
    std::vector<std::string> Listed() const { return ui.Items(address_page::kAddresses); }
    // Counted as a difference, so that beeps from before the test do not enter into it.
    int Beeps() const { return BeepCount() - earlierBeeps; }
};

struct Typed {
    const char* protocol;
    // The control and the text for it, in the order in which they are filled in.
    std::vector<std::pair<int, const char*>> fields;
    /// As the network stores it.
    const char* stored;
};

TEST_F(AddressPages, EveryProtocolIsStoredAsTyped) {
    using namespace address_dialog;
    const Typed addresses[] = {
        {"IPX/SPX", {{kIpxNetwork, "1"}, {kIpxNode, "2"}}, "0:00000001000000000002FFFF"},
        {"TCP/IP",
         {{kIpNumber, "10"}, {kIpNumber + 1, "1"}, {kIpNumber + 2, "2"}, {kIpNumber + 3, "254"}},
         "1:0A0102FE"},
        {"Ethernet/Token-Ring",
         {{kLinkAddress, "AB"}, {kBlockId, "1"}, {kPuId, "F00D"}},
         "3:00AB000001000000F00D"},
        {"SDLC",
         {{kLinkAddress, "12"}, {kBlockId, "345"}, {kPuId, "6789"}},
         "2:00120003450000006789"},
        {"OSI", {{kOsiAddress, "ABCDE"}}, "4:0ABCDE"},
        {"AppleTalk",
         {{kDdpNetwork, "65279"},
          {kDdpNode, "253"},
          {kDdpSocket, "1"},
          {kNbpObject, "Laser"},
          {kNbpType, "LaserWriter"},
          {kNbpZone, "Floor 2"}},
         "5:01FFFEFD01054C617365720B4C6173657257726974657207466C6F6F722032"},
    };
    OpenAddresses();
    const std::vector<std::string> before = network.Values(kReception, kAddressAttribute);
    // The addresses that the computer already has are expected too, so an Add that replaced them
    // would fail the test.
    std::vector<std::string> expected = before;
    for (const Typed& address : addresses) {
        Add(address.protocol);
        EXPECT_FALSE(ui.IsEnabled("OK")) << address.protocol;
        for (const auto& [id, text] : address.fields) ui.Fill(id, text);
        ui.Screenshot(ShotName("address", address.protocol)).Click("OK");
        expected.push_back(address.stored);
    }
    // The list shows addresses in readable form and not as stored, so only their number is
    // compared here.
    EXPECT_EQ(Listed().size(), expected.size());
    ui.Screenshot("network-address-page");
    Ok();
    EXPECT_THAT(network.Values(kReception, kAddressAttribute), UnorderedElementsAreArray(expected));
}

}  // namespace

namespace {

TEST_F(AddressPages, BadInputIsRefusedAndKeepsWhatWasTyped) {
    using namespace address_dialog;
    OpenAddresses();
    Add("IPX/SPX").Click("Network").Type("g1");
    // The g is turned away with a beep as it is typed, and the 1 after it gets in.
    EXPECT_EQ(ui.Text("Network"), "1");
    EXPECT_EQ(Beeps(), 1);
    EXPECT_FALSE(ui.IsEnabled("OK"));
    ui.Fill("Node", "2").Click("OK");
    // The same address as the one just added. The dialog stays open with its fields as typed, so
    // that they can be corrected.
    Add("IPX/SPX").Fill("Network", "1").Fill("Node", "2").Click("OK");
    ui.Answer("A duplicate value").Screenshot("address-duplicate");
    EXPECT_EQ(ui.Text("Node"), "2");
    ui.Click("Cancel");
    // What is pasted is not filtered as it comes.
    SetClipboardText("G1");
    // Node 3 makes the address a new one, so OK can object only to the pasted characters.
    Add("IPX/SPX").Fill("Node", "3").Click("Network").Press("Ctrl+V").Click("OK");
    ui.Answer("invalid characters");
    EXPECT_EQ(ui.Text("Network"), "G1");
    ui.Click("Cancel");

    Add("TCP/IP").Fill(kIpNumber, "256").Fill(kIpNumber + 1, "1").Fill(kIpNumber + 2, "1");
    ui.Fill(kIpNumber + 3, "1").Click("OK").Answer("All fields must be between 0 and 255.");
    EXPECT_EQ(ui.Text(kIpNumber), "256");
    // The first field is mended before the last is emptied, which leaves the missing number as the
    // only thing wrong.
    ui.Fill(kIpNumber, "1")
        .Fill(kIpNumber + 3, "")
        .Click("OK")
        .Answer("All fields must be filled in.");
    ui.Click("Cancel");

    // A number that its field can hold is only pointed out; one that it cannot hold is refused.
    Add("AppleTalk");
    for (const char* name : {"Network", "Socket", "Object", "Type", "Zone"}) ui.Fill(name, "1");
    ui.Fill("Node", "300").Click("OK").Answer("Valid values are:[1-253]");
    EXPECT_EQ(ui.Text("Node"), "300");
    EXPECT_TRUE(ui.HasFocus("Node"));
    // 300 does not fit into the node's single byte, but 0 does. Leaving the field brings the
    // message and returns the focus, and the OK that follows still accepts the 0.
    ui.Fill("Node", "0").Press("Tab").Answer("Valid values are:[1-253]");
    EXPECT_TRUE(ui.HasFocus("Node"));
    ui.Click("OK");

    EXPECT_THAT(Listed(), Contains("AppleTalk: 1:0:1:1:1:1"));
    Ok();
    // Network 1 is stored low byte first as 0100, node 0 as 00 and socket 1 as 01. Then come three
    // names of one character, each as 0131.
    EXPECT_THAT(network.Values(kReception, kAddressAttribute),
                Contains("5:0101000001013101310131"));
}

TEST_F(AddressPages, RestrictionsStartWithWildcards) {
    using namespace address_dialog;
    OpenRestrictions();
    Add("IPX/SPX");
    EXPECT_EQ(ui.Text("Network"), "FFFFFFFF");
    // The wildcard in Network is not enough for IPX/SPX: OK waits for a change. TCP/IP and
    // AppleTalk below can be accepted as they open.
    EXPECT_FALSE(ui.IsEnabled("OK"));
    ui.Fill("Network", "1A").Screenshot("restriction-IPX").Click("OK");

    Add("TCP/IP");
    EXPECT_TRUE(ui.IsEnabled("OK"));
    ui.Click("OK");
    // Two restrictions of nothing but wildcards are the same value, so the second is refused.
    Add("TCP/IP").Click("OK").Answer("A duplicate value").Click("Cancel");

    Add("AppleTalk");
    EXPECT_EQ(ui.Text("Type"), "0");
    EXPECT_TRUE(ui.IsEnabled("OK"));
    ui.Fill("Begin", "70000").Fill("End", "20").Fill("Type", "").Fill("Address", "");
    ui.Screenshot("restriction-AppleTalk").Click("OK").Answer("Valid values are:[0-65535]");
    EXPECT_EQ(ui.Text("Begin"), "70000");
    ui.Fill("Begin", "10").Click("OK");

    Add("SDLC").Click("OK");
    Add("Ethernet/Token-Ring").Click("OK");
    Add("OSI");
    // OSI has no wildcard to start with and needs an address.
    EXPECT_EQ(ui.Text(kOsiAddress), "");
    EXPECT_FALSE(ui.IsEnabled("OK"));
    ui.Fill(kOsiAddress, "AB").Click("OK");
    ui.Screenshot("network-restriction-page");
    Ok();
    // What was not filled in is stored as FF: IPX network 1A becomes 0000001A and the rest stays
    // FF. AppleTalk's Begin 10 and End 20 are stored low byte first as 0A00 and 1400, and the
    // emptied Address becomes FF bytes again.
    EXPECT_THAT(network.Values(kAnn, kRestrictionAttribute),
                UnorderedElementsAreArray({"0:0000001AFFFFFFFFFFFFFFFF", "1:FFFFFFFF",
                                           "5:030A0014000006FFFFFFFFFFFF", "2:FFFFFFFFFFFFFFFFFFFF",
                                           "3:FFFFFFFFFFFFFFFFFFFF", "4:AB"}));
}

TEST_F(AddressPages, EachProtocolsDialogOpensItsOwnHelp) {
    const std::pair<const char*, HelpContext> protocols[] = {
        {"IPX/SPX", help::kIpxAddress},
        {"TCP/IP", help::kTcpIpAddress},
        {"Ethernet/Token-Ring", help::kEthernetAddress},
        {"SDLC", help::kSdlcAddress},
        {"OSI", help::kOsiAddress},
        {"AppleTalk", help::kAppleTalkAddress},
    };
    // Both pages must lead to the same help for a protocol, though their dialogs start with
    // different contents.
    for (const bool restrictions : {false, true}) {
        restrictions ? OpenRestrictions() : OpenAddresses();
        for (const auto& [protocol, context] : protocols) {
            SCOPED_TRACE(protocol);
            Add(protocol).Click("Help");
            EXPECT_EQ(ui.TakeHelp(), context.number);
            ui.Click("Cancel");
        }
        // The Cancel in the loop closes the protocol's dialog. This one closes the window, so that
        // the other page can be opened.
        ui.Click("Cancel");
    }
}

TEST_F(AddressPages, DeleteRemovesEverySelectedAddress) {
    network.Set(kAnn, kRestrictionAttribute,
                {Net_Address_T{1, "\x0A\x00\x00\x01"s}, Net_Address_T{1, "\x0A\x00\x00\x02"s},
                 Net_Address_T{1, "\x0A\x00\x00\x03"s}});
    OpenRestrictions();
    EXPECT_FALSE(ui.IsEnabled("Delete"));
    ui.Choose(address_page::kAddresses, "TCP/IP: 10.0.0.1")
        .Choose(address_page::kAddresses, "TCP/IP: 10.0.0.3", {.shift = true});
    ui.Click("Delete");
    EXPECT_THAT(Listed(), IsEmpty());
    // Nothing is left to be selected, so Delete is disabled again.
    EXPECT_FALSE(ui.IsEnabled("Delete"));
    Ok();
    EXPECT_THAT(network.Values(kAnn, kRestrictionAttribute), IsEmpty());
}

TEST_F(AddressPages, WithoutTheRightToModifyOnlyTheListShows) {
    network.Set(kReception, kAddressAttribute, {Net_Address_T{1, "\x0A\x00\x00\x01"s}});
    // Bob gets Read on this one attribute and no Write, so the list can be filled but not changed.
    network.Grant(kReception, "Bob.Sales.Acme", kAttrRead, kAddressAttribute);
    network.LogInAs("Bob.Sales.Acme");
    OpenAddresses();
    EXPECT_THAT(Listed(), ElementsAre("TCP/IP: 10.0.0.1"));
    for (const char* control : {"Add...", "IPX/SPX", "TCP/IP", "AppleTalk"}) {
        EXPECT_FALSE(ui.IsEnabled(control)) << control;
    }
    ui.Choose(address_page::kAddresses, "TCP/IP: 10.0.0.1");
    // An address can still be selected, but the selection alone does not enable Delete.
    EXPECT_FALSE(ui.IsEnabled("Delete"));
}

}  // namespace
