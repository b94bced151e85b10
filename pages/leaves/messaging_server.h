#pragma once

// A server of the messaging service: where it runs, where it keeps its mail, and whom it serves.

#include "pagectl/details/class_icon.h"

namespace qxpagesa {

class MyMSG_ServerMpew : public NObjectMpew {
public:
    using NObjectMpew::NObjectMpew;

protected:
    void AddPages() override;
};

class AddMSG_ServerDlg : public NAddObjectDlg {
public:
    explicit AddMSG_ServerDlg(AddLoopRecord& loop);

protected:
    Use<NModel> AddObject() override;
};

using NVisIconDSMSG_Server = NVisIconDSClass<MyMSG_ServerMpew, AddMSG_ServerDlg>;

}  // namespace qxpagesa
