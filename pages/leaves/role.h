#pragma once

// An organizational role, such as the head of a department. Its occupants are users, who gain
// what the role may do.

#include "pagectl/details/class_icon.h"

namespace qxpagesa {

class MyOrganizational_RoleMpew : public NObjectMpew {
public:
    using NObjectMpew::NObjectMpew;

protected:
    void AddPages() override;
};

class AddOrganizational_RoleDlg : public NAddObjectDlg {
public:
    explicit AddOrganizational_RoleDlg(AddLoopRecord& loop);

protected:
    Use<NModel> AddObject() override;
};

using NVisIconDSOrganizational_Role =
    NVisIconDSClass<MyOrganizational_RoleMpew, AddOrganizational_RoleDlg>;

}  // namespace qxpagesa
