#pragma once

// An AFP server: a server that offers files to the computers that speak that protocol.

#include "pagectl/details/class_icon.h"

namespace qxpagesa {

class MyAFP_ServerMpew : public NObjectMpew {
public:
    using NObjectMpew::NObjectMpew;

protected:
    void AddPages() override;
};

class AddAFP_ServerDlg : public NAddObjectDlg {
public:
    explicit AddAFP_ServerDlg(AddLoopRecord& loop);

protected:
    Use<NModel> AddObject() override;
};

using NVisIconDSAFP_Server = NVisIconDSClass<MyAFP_ServerMpew, AddAFP_ServerDlg>;

}  // namespace qxpagesa
