#pragma once

#include <string>
#include <string_view>

#include "controls/grid/club.h"
#include "controls/lists/owner_draw_list_box.h"
#include "partition/object_list.h"
#include "partition/replica_list.h"

namespace qxrepl {

/// What a browser tells its dialog, beside selection changes and double clicks, when Enter is
/// pressed in it.
inline constexpr int kEnterNotification = 1134;

/// The objects of one context of the tree, which the dialog's path label names, with the way up
/// and down. The label reads "[Root]" for the root alone, and is empty for what lies below it.
class NVObjectBrowser : public NOwnerDrawListBox {
public:
    enum class Kind {
        /// Containers and the servers of the directory; the roots of partitions are marked.
        kPartitionTree,
        /// Containers and the servers of the directory that hold no replica of the partition
        /// yet, or only a subordinate reference.
        kServerChooser,
    };

    NVObjectBrowser(TWindowsObject* parent, int id, int pathLabel, Kind kind,
                    NMReplicaList* replicas = nullptr);

    /// Lists the context; false after a failure, which has been shown.
    bool DSFetch(const std::string& context);
    const std::string& ReplicaRead() const { return replicaRead; }
    /// Goes into the selected container, or up; false when nothing changed.
    bool DoubleClick();
    /// The full name of the selected entry; empty for the root itself.
    std::string GetSelectedName() const;
    const NMObject* GetObject(int index) const { return objectList.GetObject(index); }
    const NMObject* Selected() const { return GetObject(GetSelIndex()); }
    /// The index of the entry of that name, or -1.
    int FindObject(std::string_view name) const { return objectList.FindObject(name); }

protected:
    void DrawEntire(DRAWITEMSTRUCT& row) override;

private:
    class Item;

    std::string Context() const;
    void FilterNonDSServers(const std::string& context);
    void FilterReplicaObjects(const std::string& context);
    void ObjectListToBrowser();

    int pathLabel;
    Kind kind;
    NMReplicaList* replicas;
    NMObjectList objectList;
    std::string replicaRead;
};

/// A grid of replicas, or of a server's partitions, that shows its list row for row.
class QX_API NVReplicaGrid : public NClub {
public:
    enum class Kind { kReplicas, kAbort, kServerPartitions };

    NVReplicaGrid(TWindowsObject* parent, int id, Kind kind);

    /// Reads the partition's ring, or the server's partitions; false after a failure, which has
    /// been shown.
    bool DSFetch(const std::string& name);
    /// Fills the rows anew from the list, which the dialogs change.
    void ReplicaListToBrowser();
    NMReplicaList& List() { return replicaList; }
    std::string GetMaster() const { return replicaList.GetMaster(); }
    /// 4 when there is no such row.
    std::uint32_t GetReplicaType(int row);
    std::string GetServerName(int row);

    /// The widths of the columns in a grid that is `width` wide.
    static std::vector<int> ColumnWidths(Kind kind, int width);

protected:
    void SetupWindow() override;

private:
    Kind kind;
    NMReplicaList replicaList;
};

}  // namespace qxrepl
