#pragma once

// A computer: a workstation or another machine that the directory records.

#include "pagectl/details/class_icon.h"

namespace qxpagesa {

class MyComputerMpew : public NObjectMpew {
public:
    using NObjectMpew::NObjectMpew;

protected:
    void AddPages() override;
};

class AddComputerDlg : public NAddObjectDlg {
public:
    explicit AddComputerDlg(AddLoopRecord& loop);

protected:
    Use<NModel> AddObject() override;
};

using NVisIconDSComputer = NVisIconDSClass<MyComputerMpew, AddComputerDlg>;

}  // namespace qxpagesa
