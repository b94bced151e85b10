/*
 * Extends the directory browser so that it can go on from a Volume object into the volume's
 * directories. The tree is the switch between the two modes: while it exists, the lists are filled
 * from its current level, and otherwise from directory objects. The base drives the dialog and
 * calls the overrides; these must keep three things in step, namely the context, which names the
 * volume object, the path text, and the tree's current level. EnterVolume and LeaveVolume change
 * tree and path together. On OK, ReturnSelection turns the selected rows into models for the
 * caller.
 */
#include "pagectl/files/fs_flat_browser.h"

#include <algorithm>
#include <memory>
#include <ranges>
#include <string>
#include <vector>

#include "client/qxnet/objects.h"
#include "controls/lists/list_box_icon_text.h"
#include "dircore/names.h"
#include "dircore/select/change_context.h"
#include "dircore/zrt_init.h"
#include "framework/fatal_message_dialog.h"
#include "framework/name_layout.h"
#include "framework/snapins/snapin.h"
#include "framework/translation/translation.h"
#include "fsmodel/volume_model.h"
#include "pagectl/files/model_tree.h"
#include "pagectl/files/same_tree.h"
#include "platform/system/text.h"
#include "platform/system/text_order.h"
#include "platform/windows/input.h"
#include "resources/dircore/dialogs.h"
#include "schema/models/volume.h"

namespace {

enum Place { kPlaceReturnSeveral = 131, kPlaceReturnOne = 134 };

constexpr char kPathSeparator = '\\';
constexpr char kVolumeSeparator = ':';

// Sorts by title, then moves directories to the front. Files alpha and gamma with directories
// Delta and Beta are first ordered alpha, Beta, Delta, gamma, and end as Beta, Delta, alpha,
// gamma. Each row carries a bare pointer to its element, so the list must be refilled once the
// tree has collapsed the level that owns those elements.
void AddElements(NListBoxIconText& list, const NModelTreeElement::Children& elements,
                 const std::function<bool(const NModelTreeElement&)>& wanted) {
    // Directories first, as the browser shows them, and each kind as the language orders names.
    std::vector<NModelTreeElement*> shown;
    for (const auto& element : elements) {
        if (wanted(*element)) shown.push_back(element.get());
    }
    const std::vector<std::size_t> order = OrderIgnoringCase(
        shown.size(), [&](std::size_t i) -> std::string_view { return shown[i]->Title(); });
    // An empty order leaves the elements in the sequence in which they were listed.
    if (!order.empty()) {
        std::vector<NModelTreeElement*> ordered;
        ordered.reserve(order.size());
        for (const std::size_t index : order) ordered.push_back(shown[index]);
        shown = std::move(ordered);
    }
    // The partition must be stable, or it would undo the order by name within each kind.
    std::ranges::stable_partition(shown, &NModelTreeElement::IsDirectory);
    // Put into the list together, not one message at a time.
    std::vector<std::unique_ptr<NOwnerDrawListBox::Item>> rows;
    rows.reserve(shown.size());
    for (NModelTreeElement* element : shown) {
        rows.push_back(std::make_unique<NIconTextItem>(element->Name(), element->Title(),
                                                       GETBITMAPBYCLASS(element->ClassName()),
                                                       ToParam(element)));
    }
    list.InsertStrings(std::move(rows), -1);
}

/// "MAIN_DATA:" for the object MAIN_DATA.Acme.
std::string VolumePath(std::string_view volumeObject) {
    return MakeShortName(volumeObject) + kVolumeSeparator;
}

// The name is both the object to read and the place for the name that comes back, so the caller's
// context can be rewritten by this test. An object that cannot be read counts as no volume.
bool IsVolumeObject(ContextHandle context, std::string& name) {
    DsObjectInfo info;
    return QXDSReadObjectInfo(context, NameOrRoot(name), &name, &info) == kSuccess &&
           info.baseClass == classes::kVolume;
}

}  // namespace

NDlgFSFlatBrowser::NDlgFSFlatBrowser(TWindowsObject* parent, NFSFlatBrowserXfer& transfer,
                                     bool multiple, FSBrowseOptions fsOptions,
                                     SelectOptions options)
    : NDlgDSFlatBrowser(parent, transfer, multiple, std::move(options)),
      transfer(transfer),
      fsOptions(fsOptions) {}

NDlgFSFlatBrowser::~NDlgFSFlatBrowser() = default;

void NDlgFSFlatBrowser::SetupWindow() {
    const WaitCursor wait;
    // The volume is entered before the base sets up the window, so that the overrides already find
    // the tree if the base calls them.
    if (IsVolumeObject(dsContext, context)) {
        if (fsOptions.fileSystem) {
            EnterVolume();
            // Only what follows the first backslash is walked, since the volume itself comes from
            // the context. "SYS_VOL:\PUBLIC" gives "PUBLIC"; a path without a backslash stays at
            // the root.
            const std::size_t start = transfer.path.find(kPathSeparator);
            if (start != std::string::npos)
                WalkDown(std::string_view(transfer.path).substr(start + 1));
        } else {
            // A volume that cannot be entered is no place to browse, so the dialog starts in the
            // container that holds it.
            context = ParentName(context);
        }
    }
    NDlgDSFlatBrowser::SetupWindow();
    // The template fits the labels' own texts; those given may be longer.
    using namespace select_object;
    for (const auto& [label, control] :
         {std::pair{kSelectionLabel, kSelection}, std::pair{kObjectsLabel, kObjects},
          std::pair{kNavigationLabel, kNavigation}}) {
        Rect bounds = GetWindowBounds(Item(label));
        // A label is widened to its control but never narrowed: one 60 wide above a list 150 wide
        // becomes 150, and one 200 wide stays.
        bounds.right = std::max(bounds.right, bounds.left + GetWindowBounds(Item(control)).Width());
        MoveWindow(Item(label), bounds);
    }
}

// The context must already name the Volume object, since both the model and the path are made from
// it. If the model cannot be had, the tree still exists with an empty root, and the dialog counts
// as inside the volume.
void NDlgFSFlatBrowser::EnterVolume() {
    tree = std::make_unique<NModelTree>(NModelDSVolume::GetFSModel(context), contextFilter,
                                        nameFilter);
    path = VolumePath(context);
}

void NDlgFSFlatBrowser::LeaveVolume() {
    tree.reset();
    path.clear();
}

// Needs a tree. For "PUBLIC\TOOLS" it enters PUBLIC and then looks for TOOLS among its
// directories; if that is missing, tree and path both stay at PUBLIC. The path takes the title as
// listed, not the spelling asked for.
void NDlgFSFlatBrowser::WalkDown(std::string_view rest) {
    for (const auto part : std::views::split(rest, kPathSeparator)) {
        const std::string_view name(part.begin(), part.end());
        const auto& children = tree->Current().NavChildren();
        const auto found = std::ranges::find_if(children, [&](const auto& element) {
            return element->IsDirectory() && EqualsIgnoringCase(element->Title(), name);
        });
        if (found == children.end()) return;
        tree->Enter(**found);
        // The element found is still alive after Enter, because its parent keeps the list that
        // owns it.
        path.append(1, kPathSeparator).append((*found)->Title());
    }
}

bool NDlgFSFlatBrowser::OffersVolume(const std::string& name, const DsObjectInfo& info) const {
    // The test of the tree reads two directory objects for a volume, so it comes last and is
    // skipped when any server will do.
    return info.baseClass == classes::kVolume &&
           (fsOptions.anyServer || IsInSameTree(JoinName(name, context)));
}

DsResult NDlgFSFlatBrowser::GetNavListItems() {
    if (InVolume()) {
        tree->SetNavigationPattern(contextFilter);
        AddElements(navigationList, tree->Current().NavChildren(),
                    [](const NModelTreeElement& element) { return element.IsDirectory(); });
        InsertSpecialEntry(navigationList, kUpLevelName);
        // Listing errors inside a volume were shown when the level was expanded, so none is handed
        // to the base.
        return kSuccess;
    }
    const DsResult result =
        ListObjects(navigationList, contextFilter, [this](const auto& name, const auto& info) {
            return info.IsContainer() || (fsOptions.fileSystem && OffersVolume(name, info));
        });
    // The way up is added even after a failed listing, so that the user can still leave this
    // context.
    if (!IsRootName(context)) InsertSpecialEntry(navigationList, kUpLevelName);
    return result;
}

DsResult NDlgFSFlatBrowser::GetSelListItems() {
    if (InVolume()) {
        tree->SetSelectionPattern(nameFilter);
        AddElements(objectList, tree->Current().SelChildren(),
                    [this](const NModelTreeElement& element) {
                        // The caller's classes are applied only inside a volume; outside,
                        // OffersVolume alone decides.
                        return options.classes.empty() || FoundInFilter(element.ClassName());
                    });
        return kSuccess;
    }
    return ListObjects(objectList, nameFilter, [this](const auto& name, const auto& info) {
        return OffersVolume(name, info);
    });
}

void NDlgFSFlatBrowser::NavListSelChange() {
    const int index = navigationList.GetSelIndex();
    if (index == LB_ERR) return;
    const std::string shown = navigationList.GetString(index);
    if (shown == kUpLevelName) {
        // At the volume's root, the base takes the context up from the volume's object.
        if (InVolume() && !tree->Leave()) LeaveVolume();
    } else if (InVolume()) {
        tree->Enter(*FromParam<NModelTreeElement>(navigationList.GetItemData(index)));
    } else if (fsOptions.fileSystem && ClassOfEntry(navigationList, index) == classes::kVolume) {
        // With no tree yet, this step goes to the base and moves the context to the volume, which
        // EnterVolume then reads.
        AlterPath(shown);
        EnterVolume();
        // The base names the volume's root by the same step.
        path.clear();
    }
    NDlgDSFlatBrowser::NavListSelChange();
}

// Inside a volume only the path changes, while the context goes on naming the volume. From an
// empty path, "SYS" gives "SYS:", then "PUBLIC" gives "SYS:\PUBLIC", and going up gives "SYS:"
// again. At "SYS:" there is no backslash to cut at, so going up changes nothing.
void NDlgFSFlatBrowser::AlterPath(std::string_view part) {
    if (InVolume()) {
        if (path.empty()) {
            if (part != kUpLevelName) path = std::string(part) + kVolumeSeparator;
        } else if (part != kUpLevelName) {
            path.append(1, kPathSeparator).append(part);
        } else if (const std::size_t last = path.rfind(kPathSeparator); last != path.npos) {
            path.erase(last);
        }
        return;
    }
    if (!path.empty()) return path.clear();
    NDlgDSFlatBrowser::AlterPath(part);
}

void NDlgFSFlatBrowser::PutCurrentContext() {
    const std::string shown = NameOrRoot(context);
    // In the directory PUBLIC of SYS.Acme this shows "SYS:\PUBLIC SYS.Acme".
    ShowFullName(Item(select_object::kContext), path.empty() ? shown : path + ' ' + shown);
}

void NDlgFSFlatBrowser::ChangeContext() {
    const std::string former = context;
    if (NFlatBrowserChangeContext(this, context).Execute() != IDOK) return;
    const WaitCursor wait;
    // The old tree belongs to the former context, so it goes before the new context is examined.
    LeaveVolume();
    if (fsOptions.fileSystem && IsVolumeObject(dsContext, context)) EnterVolume();
    if (!BuildSubList(former)) LeaveVolume();
}

bool NDlgFSFlatBrowser::ReturnSelection() {
    transfer.path = path;
    transfer.names.clear();
    transfer.classes.clear();
    transfer.models.clear();
    const std::vector<int> selected = objectList.GetSelIndexes();
    for (const int index : std::views::reverse(selected)) {
        Use<NModel> model = ChosenModel(index);
        // One model that cannot be made refuses the whole selection, and the models gathered so
        // far are released. Thus the caller never finds a null model in the list.
        if (!model) {
            const int place = selected.size() > 1 ? kPlaceReturnSeveral : kPlaceReturnOne;
            NFatalMsgDlg::Display(str::kDirectoryModule, str::kCannotReturnSelection, place, -1);
            transfer.models.clear();
            return false;
        }
        transfer.names.push_back(model->ObjectName());
        transfer.classes.push_back(model->BaseClass());
        transfer.models.push_back(std::move(model));
    }
    return true;
}

// Gives the model of a row in the object list, or null. Inside a volume it comes from the element
// behind the row. Outside, the row is a Volume object, which becomes the root of its file system
// when volumes can be entered, and otherwise a model of the object itself.
Use<NModel> NDlgFSFlatBrowser::ChosenModel(int index) {
    if (InVolume()) {
        return Use<NModel>(FromParam<NModelTreeElement>(objectList.GetItemData(index))->GetModel());
    }
    const std::string name = JoinName(objectList.GetString(index), context);
    if (fsOptions.fileSystem) return NModelDSVolume::GetFSModel(name);
    return NSnapin::CallSnapinFunc(kNewModel, NZRTInit(name, classes::kVolume));
}
