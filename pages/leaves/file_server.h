#pragma once

// A file server of the network. Besides its object it shows the server's own error log, and it
// installs, removes and edits the server's accounting.

#include "pagectl/details/class_icon.h"

class ModelDSJWR_SERVER;
class NModAccounting;

namespace qxpagesa {

class MyJWR_ServerMpew : public NObjectMpew {
public:
    MyJWR_ServerMpew(TWindowsObject* parent, NModelDSDetails& object);

protected:
    void AddPages() override;
    void SetupWindow() override;

private:
    ModelDSJWR_SERVER& Server() const;
    NModAccounting& Accounting() const;
    bool IsConnected() const;
    /// Whether the user may change the server's accounting.
    bool IsSupervisor() const;

    void HandleAccounting();
    void InstallAccounting();
    void RemoveAccounting();
    /// The charge-rate pages, at the end.
    void AddAccDialogs();
    void DeleteAccDialogs();
};

class AddJWR_ServerDlg : public NAddObjectDlg {
public:
    explicit AddJWR_ServerDlg(AddLoopRecord& loop);

protected:
    Use<NModel> AddObject() override;
};

using NVisIconDSJWR_Server = NVisIconDSClass<MyJWR_ServerMpew, AddJWR_ServerDlg>;

}  // namespace qxpagesa
