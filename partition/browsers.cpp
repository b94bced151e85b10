/*
 * Shows the directory in two controls: a list box that walks the tree context by context, and a
 * grid of replicas or of a server's partitions. The browser stores no current context; the parent
 * dialog's path label holds it, and DoubleClick merely rewrites that label, after which the dialog
 * must call DSFetch with the new text. DSFetch reads the objects, sorts and filters them, and then
 * builds the rows. In both controls row i shows entry i of the list behind it, and the lookups by
 * row depend on that.
 */
#include "partition/browsers.h"

#include <algorithm>
#include <cmath>

#include "client/common/class_names.h"
#include "partition/app_resource.h"
#include "partition/errors.h"
#include "partition/zrt.h"
#include "platform/system/text.h"
#include "platform/windows/control_messages.h"
#include "platform/windows/dialog.h"
#include "platform/windows/messages.h"
#include "platform/windows/window.h"

namespace qxrepl {
namespace {

constexpr int kGap = 2;
// DT_NOPREFIX draws an ampersand in a name as it stands, and DT_VCENTER takes effect only together
// with DT_SINGLELINE.
constexpr unsigned kOneLine = DT_NOPREFIX | DT_SINGLELINE | DT_VCENTER;

bool IsServer(const DsObjectInfo& info) {
    return info.baseClass == classes::kServer;
}

Bitmap BitmapOf(const DsObjectInfo& info) {
    return IsServer(info) ? NAppResource::Server()
                          : NAppResource::GetMonoContainerBitmap(info.baseClass);
}

// No colour of its own means that Draw falls back to the system's window text colour.
std::optional<Color> ColorOf(const DsObjectInfo& info) {
    if (IsServer(info)) return NAppResource::GetServerColor();
    if (info.IsPartitionRoot()) return NAppResource::GetPartitionColor();
    return std::nullopt;
}

/// Draws the picture centred in the height of the row, and answers where the next thing starts.
int DrawMark(DeviceContext& dc, const Bitmap& picture, const Rect& row, int left) {
    // A missing picture still takes up one gap, which is what Width counts for a picture of no
    // width.
    if (!picture) return left + kGap;
    // A picture 12 high in a row of 20 gets a margin of 4; one taller than the row starts at its
    // top instead of above it.
    const int margin = std::max(0, (row.Height() - picture.Extent().height) / 2);
    dc.DrawBitmap({left, row.top + margin}, picture);
    return left + picture.Extent().width + kGap;
}

}  // namespace

/// An entry shows the object of the same index in the browser's list.
class NVObjectBrowser::Item : public NOwnerDrawListBoxItem {
public:
    Item(const NMObject& object, bool marked)
        : NOwnerDrawListBoxItem(object.GetName(), object.GetName()),
          object(object),
          marked(marked) {}

    // In a marked list the width includes the column for the partition mark, even for an object
    // that has no mark.
    Size PictureSize() const override {
        Size size = object.GetBitmap() ? object.GetBitmap().Extent() : Size{};
        if (marked) size.width += NAppResource::PartitionRoot().Extent().width + kGap;
        return size;
    }

    /// As far as Draw reaches.
    int Width(const DeviceContext& dc) const {
        // Must add up the same steps as Draw. With a mark and a picture 16 wide each and a text of
        // 100, this is 2 + 34 + 2 + 100 + 2 = 140; Draw starts the text at 38, ends it at 138 and
        // leaves one gap.
        return kGap + PictureSize().width + kGap + dc.TextExtent(object.GetName()).width + kGap;
    }

    void Draw(DeviceContext& dc, const Rect& row, bool selected) const {
        int left = row.left + kGap;
        if (marked) {
            const Bitmap& mark = NAppResource::PartitionRoot();
            if (object.IsPartition()) DrawMark(dc, mark, row, left);
            // The column is skipped whether or not the mark was drawn, so that pictures and names
            // line up in all rows.
            left += mark.Extent().width + kGap;
        }
        left = DrawMark(dc, object.GetBitmap(), row, left);
        const std::optional<Color> color = object.GetTextColor();
        const Color ground = dc.SysColor(COLOR_WINDOW);
        // Selection overrides the object's own colour, which is otherwise fitted to the window
        // background that DrawEntire fills in.
        dc.SetTextColor(selected ? dc.SysColor(COLOR_HIGHLIGHTTEXT)
                        : color  ? Legible(*color, ground)
                                 : dc.SysColor(COLOR_WINDOWTEXT));
        if (!object.GetName().empty())
            dc.DrawText(object.GetName(), {left, row.top, row.right, row.bottom}, kOneLine);
    }

private:
    // A reference into the browser's objectList, not a copy, so a row may be used only while its
    // object is in the list.
    const NMObject& object;
    bool marked;
};

NVObjectBrowser::NVObjectBrowser(TWindowsObject* parent, int id, int pathLabel, Kind kind,
                                 NMReplicaList* replicas)
    : NOwnerDrawListBox(parent, id), pathLabel(pathLabel), kind(kind), replicas(replicas) {
    // Enter opens the selected container rather than pressing the dialog's default button.
    OnMessage(WM_GETDLGCODE, [](TMessage& message) {
        // Windows passes the pending key message in lParam, or null when it asks in general, hence
        // the test before the key is read.
        const MSG* key = FromParam<const MSG>(message.lParam);
        if (key && key->wParam == VK_RETURN) message.result = DLGC_WANTMESSAGE;
    });
    // Enter becomes a notification to the dialog, with the control's id in wParam and the handle
    // and code packed into lParam.
    OnMessage(WM_CHAR, [this](TMessage& message) {
        if (message.wParam != VK_RETURN) return DefWndProc(message);
        Parent()->Send(WM_COMMAND, GetId(), MakeLong(Handle(), kEnterNotification));
    });
    // Enter is dropped here, since WM_CHAR acts on it; other keys keep their default handling,
    // such as moving the selection.
    OnMessage(WM_KEYDOWN, [this](TMessage& message) {
        if (message.wParam != VK_RETURN) DefWndProc(message);
    });
}

std::string NVObjectBrowser::Context() const {
    return GetDlgItemText(Parent()->Handle(), pathLabel);
}

// The name has to be the text of the path label as well, because the filters and the rows take
// their context from the label. Both dialogs pass the label's own text.
bool NVObjectBrowser::DSFetch(const std::string& name) {
    objectList.Clear();
    ClearList();
    ZRT zrt;
    zrt.CreateContext();
    // Leaves and other objects that are neither container nor server never enter the list.
    const auto keep = [&](const std::string& object, const DsObjectInfo& info) {
        if (!info.IsContainer() && !IsServer(info)) return;
        objectList.AddObject({object, info.flags, ColorOf(info), BitmapOf(info), info.baseClass});
    };
    // The root has no parent context to be listed from, so it is read by itself and becomes the
    // single entry. It is given the container flag so that DoubleClick can enter it.
    if (EqualsIgnoringCase(name, ZRT::kRoot)) {
        zrt.SetNameContext("");
        DsObjectInfo info;
        zrt.ReadObjectInfo("", nullptr, &info);
        if (zrt.Status() == kSuccess)
            objectList.AddObject({std::string(ZRT::kRoot), info.flags | kContainerFlag,
                                  ColorOf(info), NAppResource::TreeRoot(), info.baseClass});
    } else {
        zrt.SetNameContext(name);
        Buf_T reply;
        zrt.AllocBuf(reply);
        IterationHandle iteration = kNoIteration;
        // One reply may hold just a part of the context. List is called again with the updated
        // handle until that is back at kNoIteration.
        do {
            zrt.List("", iteration, reply);
            std::uint32_t count = 0;
            zrt.GetObjectCount(reply, count);
            // Objects are taken from the reply one after another, without an index, so reading
            // stops at the first failure.
            for (std::uint32_t i = 0; i < count && zrt.Status() == kSuccess; ++i) {
                std::string object;
                DsObjectInfo info;
                zrt.GetObjectName(reply, object, info);
                if (zrt.Status() == kSuccess) keep(object, info);
            }
        } while (iteration != kNoIteration);
        zrt.FreeBuf(reply);
    }
    // Read while the context still exists, and after a failure too, because the dialogs show it in
    // either case.
    replicaRead = zrt.GetDefaultReplica();
    zrt.FreeContext();
    if (zrt.Status() != kSuccess) {
        NErr::ReportDSDefault(90305, zrt.Status());
        return false;
    }
    objectList.Sort();
    const std::string context = Context();
    // Servers dropped by this filter are not asked for their directory version by the next one.
    if (kind == Kind::kServerChooser) FilterReplicaObjects(context);
    FilterNonDSServers(context);
    ObjectListToBrowser();
    return true;
}

void NVObjectBrowser::FilterNonDSServers(const std::string& context) {
    // Runs backwards because a deletion shifts the later entries down: after entry 1 of three is
    // deleted, the old entry 2 sits at 1 and has already been checked.
    for (int i = objectList.GetElementCount() - 1; i >= 0; --i) {
        const NMObject& object = *objectList.GetObject(i);
        if (!object.IsServer()) continue;
        if (!ZRT::ZRTIsVersionDS(ZRT::GetContextChild(context, object.GetName())))
            objectList.Delete(i);
    }
}

void NVObjectBrowser::FilterReplicaObjects(const std::string& context) {
    // Without a ring to compare with, every server stays.
    if (!replicas) return;
    for (int i = objectList.GetElementCount() - 1; i >= 0; --i) {
        const NMObject& object = *objectList.GetObject(i);
        if (!object.IsServer()) continue;
        const int held = replicas->FindReplica(ZRT::GetContextChild(context, object.GetName()));
        // A server with a mere subordinate reference remains on offer, as one that is not in the
        // ring does.
        if (held >= 0 && replicas->GetReplica(held)->GetType() != kReplicaSubordinate)
            objectList.Delete(i);
    }
}

void NVObjectBrowser::ObjectListToBrowser() {
    StopDraw();
    ClearList();
    if (!EqualsIgnoringCase(Context(), ZRT::kRoot)) {
        // The way up goes into objectList itself, at index 0 and before the rows are made, so that
        // row and object indexes agree. At the root there is nothing above, so it is left out.
        objectList.AddObject({NAppResource::GetDotDotString(), kContainerFlag, std::nullopt,
                              NAppResource::UpLevel()},
                             0);
    }
    // A long name scrolls into view sideways.
    const DeviceContext dc(Handle());
    int widest = 0;
    for (int i = 0; i < objectList.GetElementCount(); ++i) {
        auto item = std::make_unique<Item>(*objectList.GetObject(i), kind == Kind::kPartitionTree);
        widest = std::max(widest, item->Width(dc));
        AddString(std::move(item));
    }
    TurnHorizontalScrollBarOn(widest);
    StartDraw();
}

void NVObjectBrowser::DrawEntire(DRAWITEMSTRUCT& row) {
    const auto* item = dynamic_cast<const Item*>(GetItem(row.itemId));
    // There may be no item to draw: Windows also asks an empty list box to show its focus, with
    // item -1.
    if (!item) return;
    DeviceContext& dc = row.context;
    const bool selected = row.itemState & ODS_SELECTED;
    dc.FillRect(row.area, dc.SysColor(selected ? COLOR_HIGHLIGHT : COLOR_WINDOW));
    item->Draw(dc, row.area, selected);
    if (row.itemState & ODS_FOCUS) dc.DrawFocusRect(row.area);
}

bool NVObjectBrowser::DoubleClick() {
    const NMObject* object = Selected();
    if (!object || !object->IsContainer()) return false;
    const std::string context = Context();
    std::string next;
    // Going up from a context leads to its parent, then to the empty context, then to "[Root]".
    // Going down from "[Root]" leads to the empty context first, not to a named child.
    if (EqualsIgnoringCase(context, ZRT::kRoot)) {
        next.clear();
    } else if (object->GetName() != NAppResource::GetDotDotString()) {
        next = ZRT::GetContextChild(context, object->GetName());
    } else if (context.empty()) {
        next = ZRT::kRoot;
    } else {
        next = ZRT::GetContextParent(context);
    }
    SetDlgItemText(Parent()->Handle(), pathLabel, next);
    return true;
}

std::string NVObjectBrowser::GetSelectedName() const {
    const NMObject* object = Selected();
    // The empty name stands for the root and also for no selection; ShownPartition turns it back
    // into "[Root]" for display.
    if (!object || EqualsIgnoringCase(object->GetName(), ZRT::kRoot)) return {};
    return ZRT::GetContextChild(Context(), object->GetName());
}

NVReplicaGrid::NVReplicaGrid(TWindowsObject* parent, int id, Kind kind)
    : NClub(parent, LBS_NOTIFY, id, kind == Kind::kServerPartitions ? 2 : 3, id,
            &NAppResource::Module()),
      kind(kind) {}

void NVReplicaGrid::SetupWindow() {
    NClub::SetupWindow();
    // The client width can be read only once the base class has set up the window.
    const std::vector<int> widths = ColumnWidths(kind, GetClientRect(Handle()).Width());
    for (int column = 0; column < std::ssize(widths); ++column) SetColWidth(column, widths[column]);
}

std::vector<int> NVReplicaGrid::ColumnWidths(Kind kind, int width) {
    const auto part = [](double share, int of) { return static_cast<int>(std::trunc(share * of)); };
    switch (kind) {
    case Kind::kReplicas: return {part(0.5, width), part(0.2, width), part(0.5, width)};
    // The last column takes what rounding leaves, so the widths add up to the grid: 300 gives 151,
    // 73 and 76.
    case Kind::kAbort: {
        const int a = part(0.5, width + 2);
        const int b = part(0.5, width - a - 2);
        return {a, b, width - a - b};
    }
    case Kind::kServerPartitions: {
        // For a width of 300 this is 181, the whole part of 0.6 * 302, which leaves 119 for the
        // second column.
        const int a = part(0.6, width + 2);
        return {a, width - a};
    }
    }
    return {};
}

bool NVReplicaGrid::DSFetch(const std::string& name) {
    Clear();
    const bool ofServer = kind == Kind::kServerPartitions;
    const DsResult result = ofServer ? replicaList.DSFetchServer(name) : replicaList.DSFetch(name);
    if (result != kSuccess) {
        // Indexed by Kind, so the order must follow that enum: replicas, abort, server partitions.
        constexpr long kWhere[] = {90760, 90997, 90929};
        NErr::ReportDSDefault(kWhere[static_cast<int>(kind)], result);
        return false;
    }
    ReplicaListToBrowser();
    return true;
}

void NVReplicaGrid::ReplicaListToBrowser() {
    // Drawing is held back until all rows are in and the first column has been fitted to its
    // texts.
    DisableUpdate();
    Clear();
    for (int i = 0; i < replicaList.GetElementCount(); ++i) {
        const NMReplica& replica = *replicaList.GetReplica(i);
        AddRow();
        AddString(replica.GetServerName());
        AddString(replica.GetTypeName());
        if (kind == Kind::kReplicas) AddString(replica.GetSyncUpTo());
        if (kind == Kind::kAbort) AddString(replica.GetStateName());
    }
    FitColWidth(0);
    EnableUpdate();
}

std::uint32_t NVReplicaGrid::GetReplicaType(int row) {
    const NMReplica* replica = replicaList.GetReplica(row);
    return replica ? replica->GetType() : 4;
}

std::string NVReplicaGrid::GetServerName(int row) {
    const NMReplica* replica = replicaList.GetReplica(row);
    return replica ? replica->GetServerName() : NAppResource::GetEmptyString();
}

}  // namespace qxrepl
