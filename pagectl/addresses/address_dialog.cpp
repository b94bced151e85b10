/*
 * Builds one edit for each field of an AddressForm and adds the address typed there to the
 * caller's list. The form's Ready rule decides when OK is enabled, at first in SetupWindow and
 * then on each change of an edit. OK leads to CanClose, which checks the fields, makes the address
 * and adds it; a failure at any step keeps the dialog open.
 */
#include "pagectl/addresses/address_dialog.h"

#include <algorithm>

#include "platform/windows/dialog.h"
#include "resources/pagectl/addresses.h"
#include "resources/schema/model_strings.h"
#include "resources/shared_strings.h"
#include "schema/lists/typed_lists.h"
#include "schema/messages.h"

NAddressDialog::NAddressDialog(TWindowsObject* parent, const AddressForm& form, NetList& list)
    : NDialog(parent, form.templateName), form(form), list(list) {
    for (const AddressField& field : form.fields) {
        // Edits are added in the order of the fields, so an index into one fits the other.
        edits.push_back(&MakeChild<NAddressEdit>(field));
        OnChild(field.id, EN_CHANGE, &NAddressDialog::HandleChange);
    }
    BindHelp(address_dialog::kHelp, form.help);
}

void NAddressDialog::SetupWindow() {
    NDialog::SetupWindow();
    if (form.startsWithWildcards) {
        for (std::size_t i = 0; i < edits.size(); ++i) edits[i]->SetText(form.fields[i].wildcard);
    }
    // Decided after the wildcards are in, so that a pair filled by them counts, and so that this
    // has the last word over any HandleChange they set off.
    const bool ready = form.ready == AddressForm::Ready::kAtOnce ||
                       (form.ready == AddressForm::Ready::kPairFilled && HasFilledPair());
    EnableItem(IDOK, ready);
}

void NAddressDialog::HandleChange() const {
    switch (form.ready) {
    case AddressForm::Ready::kAllTyped:
        // OK is only ever switched on here. A field that is emptied again is caught by
        // CheckFilled.
        if (std::ranges::all_of(edits, &NAddressEdit::IsModified)) EnableItem(IDOK);
        break;
    case AddressForm::Ready::kAnyChanged:
    case AddressForm::Ready::kAtOnce: EnableItem(IDOK); break;
    case AddressForm::Ready::kPairFilled: EnableItem(IDOK, HasFilledPair()); break;
    }
}

bool NAddressDialog::HasFilledPair() const {
    // Pairs are the edits 0 and 1, 2 and 3, and so on. With five edits the last has no partner and
    // is not looked at.
    for (std::size_t i = 0; i + 1 < edits.size(); i += 2) {
        if (!edits[i]->IsEmpty() && !edits[i + 1]->IsEmpty()) return true;
    }
    return false;
}

// Adding comes last because it changes the list: once this returns true, the address is in it.
bool NAddressDialog::CanClose() {
    // The edits refuse characters that were pasted and not typed.
    if (!CheckFilled() || !NDialog::CanClose() || !CheckNumbers()) return false;
    AddressForm::Texts texts;
    for (const NAddressEdit* edit : edits) texts.push_back(edit->Text());
    return AddToList(form.make(texts));
}

bool NAddressDialog::CheckFilled() const {
    // No message is needed, since HandleChange keeps OK disabled until a pair is filled.
    if (form.ready == AddressForm::Ready::kPairFilled) return HasFilledPair();
    if (std::ranges::none_of(edits, &NAddressEdit::IsEmpty)) return true;
    SHOWMSG(Handle(), str::kAllFieldsRequired, 0, MB_ICONSTOP);
    return false;
}

/// A number that its field cannot hold would be stored as another one.
bool NAddressDialog::CheckNumbers() const {
    const auto tooLarge = std::ranges::find_if_not(edits, &NAddressEdit::CanBeStored);
    if (tooLarge == edits.end()) return true;
    // Without a message of its own, the form leaves it to the edit to name the valid range and
    // take the focus.
    if (form.tooLargeMessage == 0) {
        (*tooLarge)->ReportRange();
        return false;
    }
    SHOWMSG(Handle(), form.tooLargeMessage, 0, MB_ICONSTOP);
    (*tooLarge)->Focus();
    return false;
}

bool NAddressDialog::AddToList(const NetAddress& address) const {
    if (list.GetIndex(address.GetString())) {
        SHOWMSG(Handle(), str::kDuplicateValue, 0, MB_ICONSTOP);
        return false;
    }
    if (list.Add(address)) return true;
    SHOWMSG(Handle(), str::kOperationMayFail, 0, MB_ICONSTOP);
    return false;
}
