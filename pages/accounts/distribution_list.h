#pragma once

// A distribution list: objects that mail can be sent to together, with an owner and, if it has a
// mailbox, a messaging server that lists it.

#include "pagectl/details/class_icon.h"

namespace qxpagesb {

class MyListMpew : public NObjectMpew {
public:
    using NObjectMpew::NObjectMpew;

protected:
    void AddPages() override;
};

/// Only the name must be given; the mailbox location, chosen from the messaging servers, may
/// stay empty. Create follows the name alone.
class AddListDlg : public NAddObjectDlg {
public:
    explicit AddListDlg(AddLoopRecord& loop);

protected:
    Use<NModel> AddObject() override;
    bool CanBeClosed() override;
    bool IsFilledIn() const override { return !nameEdit.IsEmpty(); }
    void WMCommand(TMessage& message) override;

private:
    void HandleMailboxLocationBrowse();

    TEdit mailboxLocation;
};

using NVisIconDSList = NVisIconDSClass<MyListMpew, AddListDlg>;

}  // namespace qxpagesb
