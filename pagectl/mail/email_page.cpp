/*
 * Edits an object's foreign e-mail address and its aliases, which share one EmailList and are told
 * apart by the type of each value. SetupWindow fills the controls from the list; after that, every
 * handler that changes the list changes the controls too and calls SetChanged.
 */
#include "pagectl/mail/email_page.h"

#include "pagectl/dialogs/input_dialog.h"
#include "pagectl/mail/mail_systems.h"
#include "platform/windows/input.h"
#include "resources/pagectl/mail.h"
#include "schema/lists/typed_lists.h"

using namespace email_page;

namespace {

constexpr std::uint32_t kAddressType = 0;
constexpr std::uint32_t kAliasType = 1;

/// Removes the values of that type, and of that text unless it is none.
void DeleteOfType(EmailList& list, std::uint32_t type,
                  const std::optional<std::string>& text = std::nullopt) {
    // Counting down keeps the indexes still to be visited valid when a value is removed.
    for (std::size_t index = list.Count(); index-- > 0;) {
        const EMail_Address_T value = list.Get(index);
        if (value.type == type && (!text || value.address == *text)) list.DeleteValue(value);
    }
}

}  // namespace

MyEMailAddressDialog::MyEMailAddressDialog(TWindowsObject* window, EmailList& list,
                                           bool aliasesOnly)
    : MpewDialog(window, kTemplate), list(list), aliasesOnly(aliasesOnly), aliases(this, kAliases) {
    OnCommand(kSet, &MyEMailAddressDialog::HandleUserSet);
    OnCommand(kClear, &MyEMailAddressDialog::HandleUserClear);
    OnCommand(kAdd, &MyEMailAddressDialog::HandleUserAdd);
    OnCommand(kDelete, &MyEMailAddressDialog::HandleUserDel);
    OnChild(kAliases, LBN_SELCHANGE, &MyEMailAddressDialog::HandleUserList);
    OnChild(kAliases, LBN_DBLCLK, &MyEMailAddressDialog::HandleUserList);
}

void MyEMailAddressDialog::SetupWindow() {
    MpewDialog::SetupWindow();
    EnableItem(kDelete, false);
    std::vector<std::string> aliasTexts;
    std::optional<std::string> address;
    // Every alias is shown, but only the first value of another type goes into the address field.
    for (std::size_t index = 0; index < list.Count(); ++index) {
        const EMail_Address_T value = list.Get(index);
        if (value.type == kAliasType) {
            aliasTexts.push_back(value.address);
        } else if (!address) {
            address = value.address;
        }
    }
    aliases.ClearList();
    aliases.Add(aliasTexts);
    SetItemText(kAddress, address.value_or(""));
    if (!list.CanModify()) EnableItems({kAdd, kSet, kClear}, false);
    if (aliasesOnly) EnableItems({kAddressGroup, kAddress, kSet, kClear}, false);
}

std::optional<std::string> MyEMailAddressDialog::AskForAddress(int caption) {
    const WaitCursor wait;
    // The separator also stands at both ends: systems A and B would give ":A:B:".
    std::string choices = ":";
    for (const std::string_view system : kMailSystems) choices.append(system).append(":");
    std::string result;
    const int answer =
        QXInputComboDialog(this, kEntryTemplate, caption, ':', choices, result).Execute();
    // The caption tells which button opened the dialog, and the focus returns there after Cancel
    // as well.
    FocusItem(caption == str::kForeignEmailAddress ? kSet : kAdd);
    if (answer != IDOK) return std::nullopt;
    return result;
}

void MyEMailAddressDialog::HandleUserSet() {
    const std::optional<std::string> address = AskForAddress(str::kForeignEmailAddress);
    if (!address) return;
    // Without text to match, this removes every address, so the new one replaces them and does not
    // join them.
    DeleteOfType(list, kAddressType);
    list.Add(*address, kAddressType);
    SetItemText(kAddress, *address);
    SetChanged();
}

void MyEMailAddressDialog::HandleUserClear() {
    DeleteOfType(list, kAddressType, ItemText(kAddress));
    SetItemText(kAddress, "");
    FocusItem(kAddress);
    SetChanged();
}

void MyEMailAddressDialog::HandleUserAdd() {
    const std::optional<std::string> alias = AskForAddress(str::kForeignEmailAlias);
    // The list box decides first: an alias that it does not take is not added to the list either.
    if (!alias || !aliases.AddNew({*alias})) return;
    list.Add(*alias, kAliasType);
    SetChanged();
}

void MyEMailAddressDialog::HandleUserDel() {
    // The values must go before DeleteSelected, which removes the selected strings that name them.
    for (const std::string& alias : aliases.GetSelStrings()) {
        DeleteOfType(list, kAliasType, alias);
    }
    aliases.DeleteSelected();
    EnableItem(kDelete, false);
    aliases.Focus();
    SetChanged();
}

void MyEMailAddressDialog::HandleUserList() const {
    // Without the first test, selecting an alias would enable Delete on a list that may not be
    // changed.
    EnableItem(kDelete, list.CanModify() && aliases.GetSelCount() > 0);
}
