#pragma once

#include "framework/dialog.h"
#include "pagectl/fields/value_list_box.h"
#include "pagectl/fields/value_source.h"

class AttrList;

/// Lists all values of an attribute. OK replaces them with the entries, in the list's order.
class QX_API NMvedBox : public NDialog {
public:
    NMvedBox(TWindowsObject* parent, AttrList& list, ValueSource source);

    bool CanClose() override;

protected:
    void SetupWindow() override;

private:
    void HandleAdd();
    void HandleDelete();
    void OfferOk();

    AttrList& list;
    ValueSource source;
    ValueListBox values;
};
