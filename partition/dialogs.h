#pragma once

#include <optional>
#include <string>

#include "framework/dialog.h"
#include "partition/browsers.h"

namespace qxrepl {

/// Asks before a command that changes the directory. Executes to 1 for yes.
class NVConfirmDlg : public NDialog {
public:
    NVConfirmDlg(TWindowsObject* parent, int textId, HelpContext help);
    /// Whether the user agreed.
    static bool Ask(TWindowsObject* parent, int textId, HelpContext help);

protected:
    void SetupWindow() override;

private:
    int textId;
};

/// The partition manager's main window: one context of the tree, with the roots of partitions and
/// the servers marked, and the commands on them.
class NVParListDlg : public NDialog {
public:
    NVParListDlg(TWindowsObject* parent, std::string startContext);

protected:
    void SetupWindow() override;

private:
    /// Lists the context anew and selects its first entry.
    bool Update();
    /// Lists it anew after a command, keeping the entry that the command was given, if it is
    /// still there.
    void UpdateAfterCommand();
    void UpdateButtonStatus();
    void Navigate();
    void AddPartition();
    void DeletePartition();
    void DeleteServer();
    void Move();
    void Replicas();
    void ServerPartitions();
    void Abort();
    bool DSAddPartition(const std::string& container);
    bool DSDeletePartition(const std::string& root);
    bool DSDeleteServer(const std::string& server);

    std::string startContext;
    NVObjectBrowser& browser;
};

/// The replicas of one partition. The ring is read once; what is done here changes the list.
class NVReplListDlg : public NDialog {
public:
    NVReplListDlg(TWindowsObject* parent, std::string partition, std::string context);

protected:
    void SetupWindow() override;

private:
    void Update();
    void UpdateButtonStatus();
    void DoubleClicked();
    void AddReplica();
    void ChangeType();
    void DeleteReplica();
    void SendUpdates();
    void ReceiveUpdates();
    void ReadSynchronization();
    std::optional<int> SelectedRow() const;

    std::string partition;
    std::string context;
    NVReplicaGrid& grid;
};

/// Chooses a server for a new replica of the partition.
class NVReplAddDlg : public NDialog {
public:
    NVReplAddDlg(TWindowsObject* parent, std::string partition, NMReplicaList& replicas,
                 std::string context);

protected:
    void SetupWindow() override;
    void Ok() override;

private:
    bool Update();
    void UpdateButtonStatus();

    std::string partition;
    std::string context;
    NMReplicaList& replicas;
    std::uint32_t replicaType = kReplicaReadWrite;
    NVObjectBrowser& browser;
};

/// Makes a replica the master, read/write or read-only.
class NVReplChangeTypeDlg : public NDialog {
public:
    NVReplChangeTypeDlg(TWindowsObject* parent, std::string partition, std::string server,
                        std::uint32_t type, NMReplicaList& replicas);

protected:
    void SetupWindow() override;
    void Ok() override;

private:
    std::string partition;
    std::string server;
    std::uint32_t replicaType;
    NMReplicaList& replicas;
};

/// The partitions of which a server holds replicas.
class NVServerParDlg : public NDialog {
public:
    NVServerParDlg(TWindowsObject* parent, std::string server);

protected:
    void SetupWindow() override;

private:
    std::string server;
    NVReplicaGrid& grid;
};

/// The replicas of a partition with their states, and the abort of its pending operation.
class NVAbortParListDlg : public NDialog {
public:
    NVAbortParListDlg(TWindowsObject* parent, std::string partition);

protected:
    void SetupWindow() override;

private:
    void Update();
    void Abort();

    std::string partition;
    NVReplicaGrid& grid;
};

/// "[Root]" for the root's empty name.
std::string ShownPartition(const std::string& partition);
/// Shows one of the resource library's texts, with the exclamation mark.
void ShowNote(TWindowsObject* parent, int textId);

}  // namespace qxrepl
