#pragma once

// A group, whose members the model keeps in step with the users' memberships.

#include "pagectl/details/class_icon.h"

namespace qxpagesb {

class MyGroupMpew : public NObjectMpew {
public:
    using NObjectMpew::NObjectMpew;

protected:
    void AddPages() override;
};

class AddGroupDlg : public NAddObjectDlg {
public:
    explicit AddGroupDlg(AddLoopRecord& loop);

protected:
    Use<NModel> AddObject() override;
};

using NVisIconDSGroup = NVisIconDSClass<MyGroupMpew, AddGroupDlg>;

}  // namespace qxpagesb
