/*
 * Shows a NetList in a list box and lets the user add and delete entries. One class serves both
 * addresses and restrictions; the kind picks the template and which of a protocol's two forms is
 * opened. The NetList holds the data and the list box only mirrors it, so each change must reach
 * both and then be marked with SetChanged.
 */
#include "pagectl/addresses/address_page.h"

#include <algorithm>

#include "pagectl/addresses/address_dialog.h"
#include "platform/windows/input.h"
#include "resources/pagectl/addresses.h"
#include "schema/lists/typed_lists.h"

using namespace address_page;

MyAddressListDialog::MyAddressListDialog(TWindowsObject* window, NetList& list)
    : MyAddressListDialog(window, list, Kind::kAddresses) {}

MyAddressListDialog::MyAddressListDialog(TWindowsObject* window, NetList& list, Kind kind)
    : MpewDialog(window, kind == Kind::kAddresses ? kAddressTemplate : kRestrictionTemplate),
      list(list),
      kind(kind),
      addresses(this, kAddresses) {
    OnCommand(kAdd, &MyAddressListDialog::HandleUserAdd);
    OnCommand(kDelete, &MyAddressListDialog::HandleUserDel);
    OnChild(kAddresses, LBN_SELCHANGE, &MyAddressListDialog::HandleUserList);
    OnChild(kAddresses, LBN_DBLCLK, &MyAddressListDialog::HandleUserList);
}

void MyAddressListDialog::SetupWindow() {
    MpewDialog::SetupWindow();
    EnableItem(kDelete, false);
    // One protocol is checked from the start, so that Add has a form to open.
    CheckItem(kIpx);
    ShowAddresses();
    // Delete is not in this list because HandleUserList asks CanModify each time before enabling
    // it.
    if (!list.CanModify()) {
        EnableItems({kAdd, kIpx, kOsi, kAppleTalk, kEthernet, kSdlc, kTcpIp}, false);
    }
}

void MyAddressListDialog::ShowAddresses() {
    addresses.ClearList();
    addresses.Add(list.Strings());
}

void MyAddressListDialog::HandleUserAdd() {
    const auto protocols = qxwidget::Protocols();
    const auto chosen = std::ranges::find_if(protocols, [this](const qxwidget::Protocol& protocol) {
        return IsItemChecked(protocol.button);
    });
    if (chosen == protocols.end()) return;
    const AddressForm& form = kind == Kind::kAddresses ? chosen->address : chosen->restriction;
    // By the time this returns IDOK, the dialog has put the address into the list itself, so only
    // the display is left to update.
    if (NAddressDialog(this, form, list).Execute() == IDOK) {
        ShowAddresses();
        // The list was filled anew, and nothing in it is selected.
        HandleUserList();
        SetChanged();
    }
    FocusItem(kAdd);
}

void MyAddressListDialog::HandleUserDel() {
    // The entries are deleted by their text, which must be read before DeleteSelected takes the
    // selected lines out of the box.
    for (const std::string& address : addresses.GetSelStrings()) list.DeleteAttr(address);
    addresses.DeleteSelected();
    EnableItem(kDelete, false);
    // A disabled button gets no keystrokes, so the focus may not stay on Delete.
    addresses.Focus();
    SetChanged();
}

void MyAddressListDialog::HandleUserList() const {
    EnableItem(kDelete, list.CanModify() && addresses.GetSelCount() > 0);
}
