#pragma once

// A message routing group: the messaging servers that exchange mail directly, and its postmaster
// general.

#include "pagectl/details/class_icon.h"
#include "pages/accounts/group_dialog.h"

namespace qxpagesb {

class MyMsgPipeMpew : public NObjectMpew {
public:
    using NObjectMpew::NObjectMpew;

protected:
    void AddPages() override;
};

/// Creates a group with its postmaster general, whom the user must choose first: only that
/// enables Create.
class AddMsgPipeDlg : public NAddObjectDlg {
public:
    explicit AddMsgPipeDlg(AddLoopRecord& loop);

protected:
    Use<NModel> AddObject() override;
    bool CanBeClosed() override;
    bool IsFilledIn() const override { return false; }

private:
    void HandlePMGeneralBrowse();

    TEdit postmaster;
};

/// The messaging servers of a routing group.
class MsgPipeDialog : public LiveListDialog {
public:
    MsgPipeDialog(TWindowsObject* window, NModelDSDetails& group);

protected:
    /// The list box is disabled too where the servers may not be changed.
    void SetupWindow() override;
};

using NVisIconDSMsgPipe = NVisIconDSClass<MyMsgPipeMpew, AddMsgPipeDlg>;

}  // namespace qxpagesb
