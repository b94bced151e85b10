#pragma once

// A print queue: its details window, its creation dialog and its icon. A queue is either one that
// a server of the tree holds on a volume, or one that stands for a queue of an older server.

#include "client/common/connection_handle.h"
#include "pagectl/details/class_icon.h"

namespace qxspool {

class MyQueueMpew : public NObjectMpew {
public:
    using NObjectMpew::NObjectMpew;

protected:
    void AddPages() override;
};

class AddQueueDlg : public NAddObjectDlg {
public:
    explicit AddQueueDlg(AddLoopRecord& loop);

protected:
    void SetupWindow() override;
    Use<NModel> AddObject() override;

private:
    void ChooseKind(bool onVolume);
    void Browse();
    Use<NModel> AddOnVolume();
    Use<NModel> AddReference();

    TEdit place;
    bool onVolume = true;
    ConnectionHandle connection = kNoConnection;
};

using NVisIconDSQueue = NVisIconDSClass<MyQueueMpew, AddQueueDlg>;

}  // namespace qxspool
