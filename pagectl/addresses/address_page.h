#pragma once

#include "controls/details/mpew_dialog.h"
#include "pagectl/fields/value_list_box.h"

class NetList;

/// Lists an object's network addresses, and adds and deletes them in the list at once.
class QX_API MyAddressListDialog : public MpewDialog {
public:
    /// The list must outlive the page.
    MyAddressListDialog(TWindowsObject* window, NetList& list);

protected:
    enum class Kind { kAddresses, kRestrictions };

    MyAddressListDialog(TWindowsObject* window, NetList& list, Kind kind);

    void SetupWindow() override;

private:
    void HandleUserAdd();
    void HandleUserDel();
    void HandleUserList() const;
    void ShowAddresses();

    NetList& list;
    const Kind kind;
    ValueListBox addresses;
};

/// The same for the addresses from which a user may log in, which can have wildcards.
class QX_API MyAddressRestrictionDialog : public MyAddressListDialog {
public:
    MyAddressRestrictionDialog(TWindowsObject* window, NetList& list)
        : MyAddressListDialog(window, list, Kind::kRestrictions) {}
};
