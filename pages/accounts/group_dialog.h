#pragma once

#include "pagectl/pages/list_page.h"

class NModelDSDetails;
class PairList;

namespace qxpagesb {

/// A page of names on a template made with res::ValueListLayout that changes its list at once, so
/// that another page on the same list sees the change when it is shown again. A name is listed
/// once.
class LiveListDialog : public MyListDialog {
public:
    /// The list must outlive the page.
    LiveListDialog(TWindowsObject* window, ResourceName name, AttrList& list, ValueSource source);

    /// The list holds the changes already.
    bool CanClose() override { return true; }

protected:
    void HandleAdd() override;
    void HandleDelete() override;
    /// Each answers whether the list took the change. If not, the user has been told why.
    virtual bool AddName(const std::string& name);
    virtual bool DeleteName(const std::string& name);

private:
    void WMShowWindow(TMessage& message);
};

/// Lists the objects that a paired attribute names. Adding and deleting change the list and its
/// partner at once, and only where the user has the rights to the other object; the model keeps
/// the other side in step when it is written.
class GroupDialog : public LiveListDialog {
public:
    /// Of the object's attribute. Browsing starts in the object's container, and offers objects of
    /// those classes.
    GroupDialog(TWindowsObject* window, ResourceName name, NModelDSDetails& object,
                std::string_view attribute, const ClassFilter& classes = {});

protected:
    bool AddName(const std::string& name) override;
    bool DeleteName(const std::string& name) override;

private:
    PairList& pairs;
};

}  // namespace qxpagesb
