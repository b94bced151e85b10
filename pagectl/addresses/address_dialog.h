/*
 * Declares the dialog that asks for one address.
 */
#pragma once

#include "framework/dialog.h"
#include "pagectl/addresses/protocols.h"

class NetList;

/// Asks for one network address, which OK adds to the list.
class QX_API NAddressDialog : public NDialog {
public:
    NAddressDialog(TWindowsObject* parent, const AddressForm& form, NetList& list);

    bool CanClose() override;

protected:
    void SetupWindow() override;

private:
    void HandleChange() const;
    bool HasFilledPair() const;
    bool CheckFilled() const;
    bool CheckNumbers() const;
    bool AddToList(const NetAddress& address) const;

    // The form is copied, but the list is the caller's and must outlive the dialog.
    const AddressForm form;
    NetList& list;
    // Parallel to form.fields, index for index.
    std::vector<NAddressEdit*> edits;
};
