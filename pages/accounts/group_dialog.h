#pragma once

#include "pagectl/pages/list_page.h"

class NModelDSDetails;
class PairList;

namespace qxpagesb {

/// Lists the objects that a paired attribute names, on a template made with res::ValueListLayout.
/// Adding and deleting change the list and its partner at once, and only where the user has the
/// rights to the other object; the model keeps the other side in step when it is written.
class GroupDialog : public MyListDialog {
public:
    /// Of the object's attribute. Browsing starts in the object's container, and offers objects of
    /// those classes.
    GroupDialog(TWindowsObject* window, ResourceName name, NModelDSDetails& object,
                std::string_view attribute, const ClassFilter& classes = {});

    /// The list holds the changes already.
    bool CanClose() override { return true; }

protected:
    void HandleAdd() override;
    void HandleDelete() override;

private:
    void Add(const std::string& name);
    void Delete(int index);
    /// The partner of the list may have changed on another page.
    void WMShowWindow(TMessage& message);

    PairList& pairs;
};

}  // namespace qxpagesb
