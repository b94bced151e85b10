#include "dircore/vis_icon_ds.h"

#include <algorithm>

#include "dircore/fs_init.h"
#include "dircore/model_ds.h"
#include "dircore/move/copy_ds_entry_dialog.h"
#include "dircore/rights/launch.h"
#include "framework/console_window.h"
#include "framework/messages.h"
#include "framework/snapins/snapin.h"
#include "framework/translation/translation.h"
#include "framework/view.h"
#include "resources/dircore/strings.h"

namespace {

/// What a drop does. The value is the hint that says so.
enum class Drop {
    kNothing = str::kHintNoDrop,
    kMakeTrustees = str::kHintMakeTrustees,
    kMakeTargetTrustee = str::kHintMakeTargetTrustee,
    kMoveObjects = str::kHintMoveObjects,
    kMoveFiles = str::kHintMoveFiles,
    kCopyFiles = str::kHintCopyFiles,
};

bool IsDirectoryObject(const NModel* model) {
    return model->ModelType() == NModelDS::kModelType;
}

bool HoldsObjects(const NModel* model) {
    return model->Container() && model->GetBaseClassType() != class_types::kVolume;
}

bool HoldsFiles(const NModel* model) {
    return model->GetBaseClassType() & (class_types::kDirectory | class_types::kVolume);
}

std::vector<NModel*> ModelsOf(const NSelection& objects) {
    std::vector<NModel*> models;
    for (NNode* node : objects) {
        if (NModel* model = node->GetModel()) models.push_back(model);
    }
    return models;
}

std::vector<std::string> NamesOf(const NSelection& objects) {
    std::vector<std::string> names;
    for (const NModel* model : ModelsOf(objects)) names.push_back(NameOrRoot(model->ObjectName()));
    return names;
}

Drop DropOn(const NModel* target, DragKind kind, const NSelection& objects) {
    const std::vector<NModel*> models = ModelsOf(objects);
    if (!target || models.empty()) return Drop::kNothing;

    if (IsDirectoryObject(target) && std::ranges::all_of(models, IsDirectoryObject)) {
        if (kind == DragKind::kPlain) return Drop::kMakeTrustees;
        if (kind == DragKind::kShift) return Drop::kMakeTargetTrustee;
        const bool movable = HoldsObjects(target) && std::ranges::none_of(models, HoldsObjects);
        return movable ? Drop::kMoveObjects : Drop::kNothing;
    }
    // Directory objects dropped on a directory of a volume become its trustees.
    if (target->GetBaseClassType() == class_types::kDirectory && kind == DragKind::kPlain &&
        std::ranges::all_of(models, IsDirectoryObject)) {
        return Drop::kMakeTrustees;
    }
    if (HoldsFiles(target) && std::ranges::none_of(models, IsDirectoryObject)) {
        if (kind == DragKind::kPlain) return Drop::kCopyFiles;
        if (kind == DragKind::kControl) return Drop::kMoveFiles;
    }
    return Drop::kNothing;
}

bool NeedsPartitionManager(NNode* node) {
    if (!node->IsContainer() || node->GetClass() == classes::kVolume) return false;
    const NModel* model = node->GetModel();
    return !model || !model->IsAlias();
}

Use<NModel> MakeModel(std::string_view name, const std::string& className) {
    if (className == classes::kDirectory || className == classes::kFile) {
        return NSnapin::CallSnapinFunc(kNewModel, NMFSEntryInfoInit(name, className));
    }
    return NSnapin::CallSnapinFunc(kNewModel, NZRTInit(name, className));
}

std::string TitleOf(const NModel& model) {
    if (!model.ObjectTitle().empty()) return model.ObjectTitle();
    return model.BaseClass() == classes::kTop ? std::string(kRootName)
                                              : "[" + model.BaseClass() + "]";
}

}  // namespace

NVisIconDS::NVisIconDS(const NVisIconDSInit& init) : NVisIcon(init.Info()) {
    if (!GetModel()) SetModel(MakeModel(init.GetName(), init.GetClass()).Get());
    if (!GetModel()) return;
    SetName(TitleOf(*GetModel()));
    SetDefaultBitmap(init.GetClass());
}

void NVisIconDS::SetDefaultBitmap(std::string_view className) {
    NModel* model = GetModel();
    if (className == "Root") className = classes::kTop;
    SetBitmaps(GETBITMAPBYCLASS(className, model && model->IsAlias()));
    if (model && model->GetBaseClassType() == 0)
        model->SetBaseClassType(BaseClassTypeOf(className));
}

bool NVisIconDS::IsModelContainer() const {
    return GetModel() && GetModel()->Container();
}

void NVisIconDS::Update(const NUpdateEvent& event) {
    // Deleting the node destroys this icon, so the view is taken first.
    NView* const view = GetView();
    NNode* const node = GetNode();
    switch (event.message) {
    case NUPDATE_DELETE:
        SetModel(nullptr);
        DeleteListNode();
        break;
    case NUPDATE_MODIFIED:
        if (!node || event.name.empty() || !node->AddObject(event.name, event.className)) return;
        break;
    case NUPDATE_RENAME:
        if (node) node->Collapse();
        if (GetModel()) SetName(TitleOf(*GetModel()));
        break;
    default: return;
    }
    if (view) view->Update(event);
}

bool NVisIconDS::DragDropOK(DragKind kind, const NSelection& objects) {
    const Drop drop = DropOn(GetModel(), kind, objects);
    if (auto* console = GETCONSOLEWINDOW())
        console->SetHint(ResourceString(static_cast<int>(drop)));
    return drop != Drop::kNothing;
}

bool NVisIconDS::DragDrop(DragKind kind, const NSelection& objects) {
    NModel* model = GetModel();
    if (model && !model->DoIReallyExist()) {
        ShowMessage({str::kObjectNotFound, model->ObjectName()}, MB_OK);
        return false;
    }
    switch (DropOn(model, kind, objects)) {
    case Drop::kMakeTrustees: return ACLLAUNCHDIALOG(*this, NamesOf(objects));
    case Drop::kMakeTargetTrustee: return ACLTRUSTEEPATHSLAUNCHDIALOG(*this, NamesOf(objects));
    case Drop::kMoveObjects:
    case Drop::kMoveFiles: return CopyAndDelete(objects, this);
    case Drop::kCopyFiles: return Copy(objects, this);
    case Drop::kNothing: break;
    }
    return false;
}

bool NVisIconDS::CopyAndDelete(const NSelection& objects, NVis* target) {
    if (!GetModel() || !GetModel()->DoIReallyExist() || !GetView()) return false;
    if (std::ranges::any_of(objects, NeedsPartitionManager)) {
        ShowInformation(str::kMoveWithPartitionManager);
        return false;
    }

    const NModel* proposed = target ? target->GetModel() : nullptr;
    const NVis* first = objects.size() > 1 ? objects.front()->GetVis() : nullptr;
    const Watch<NView> sourceView(first ? first->GetView() : nullptr);
    NCopyDSEntryDlg dialog(GetView(), ModelsOf(objects),
                           proposed ? NameOrRoot(proposed->ObjectName()) : "");
    const bool moved = dialog.Execute() == IDOK;
    // Rows read afresh lose their selection, which a cancelled move has no cause to take.
    if (sourceView && dialog.MovedAny())
        sourceView->Update({.message = NUPDATE_REFRESH, .name = {}, .className = {}});
    return moved;
}
