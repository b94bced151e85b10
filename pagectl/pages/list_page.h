#pragma once

#include "controls/details/mpew_dialog.h"
#include "pagectl/fields/value_list_box.h"
#include "pagectl/fields/value_source.h"

class AttrList;

/// A page that lists all values of one attribute, on a template made with res::ValueListLayout.
/// An object is listed once; a text may be added twice.
class QX_API MyListDialog : public MpewDialog {
public:
    /// The list must outlive the page.
    MyListDialog(TWindowsObject* window, ResourceName name, AttrList& list, ValueSource source);

    bool CanClose() override;

protected:
    virtual void HandleAdd();
    virtual void HandleDelete();
    void SetupWindow() override;

    AttrList& list;
    ValueSource source;
    ValueListBox values;
};
