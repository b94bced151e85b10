#pragma once

#include "controls/details/mpew_dialog.h"
#include "pagectl/fields/value_list_box.h"

class EmailList;

/// An object's address and aliases in foreign mail systems. Each change goes into the list at once.
class QX_API MyEMailAddressDialog : public MpewDialog {
public:
    /// The list must outlive the page. A distribution list has aliases only.
    MyEMailAddressDialog(TWindowsObject* window, EmailList& list, bool aliasesOnly = false);

protected:
    void SetupWindow() override;

private:
    void HandleUserSet();
    void HandleUserClear();
    void HandleUserAdd();
    void HandleUserDel();
    void HandleUserList() const;
    std::optional<std::string> AskForAddress(int caption);

    EmailList& list;
    const bool aliasesOnly;
    ValueListBox aliases;
};
