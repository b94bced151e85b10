#include "dircore/model_ds.h"

#include "client/qxnet/objects.h"
#include "dircore/contexts.h"
#include "dircore/lookup.h"
#include "framework/fatal_message_dialog.h"
#include "framework/snapins/snapin.h"
#include "framework/spinning_cursor.h"
#include "resources/dircore/strings.h"
#include "resources/shared_strings.h"

namespace {

constexpr DsResult kErrUnusableContext = -1;

DsResult ReadObjectInfo(std::string_view name, DsObjectInfo* info) {
    return QXDSReadObjectInfo(NModelDS::context, NameOrRoot(name), nullptr, info);
}

}  // namespace

NModelDS::NModelDS(const NModelInit& init) : NModel(init), container(init.IsContainer()) {
    SetModelType(kModelType);
    SetAlias(init.IsAlias());
    NModelDS::MakeTitle();
}

NModelDS::~NModelDS() = default;

Use<NModelDS> NModelDS::Open(std::string_view name, NUpdate* dependent, DsResult* result) {
    std::string storedName;
    DsObjectInfo info;
    const DsResult read = [&] {
        const auto asItIs = ScopedContextSetting::StopAtAliases(context);
        return QXDSReadObjectInfo(context, NameOrRoot(name), &storedName, &info);
    }();
    if (result) *result = read;
    if (read != kSuccess) return {};
    return NSnapin::CallSnapinFunc(kNewModel, NZRTInit(storedName, info, dependent)).As<NModelDS>();
}

DsResult NModelDS::ReadInfo() {
    DsObjectInfo info;
    if (const DsResult result = ReadObjectInfo(ObjectName(), &info)) return result;
    SetAlias(info.IsAlias());
    SetContainer(info.IsContainer());
    SetSubordCount(info.subordinateCount);
    return kSuccess;
}

NModel::Presence NModelDS::FindOnNetwork() {
    return ReadObjectInfo(ObjectName(), nullptr) >= kSuccess ? Presence::kFound : Presence::kGone;
}

bool NModelDS::Rename(std::string_view name, bool) {
    ChangeName(name);
    return true;
}

DsResult NModelDS::Remove() {
    return QXDSRemoveObject(context, ObjectName());
}

void NModelDS::MakeTitle() {
    SetObjectTitle(MakeShortName(ObjectName()));
}

DsResult NModelDS::CopyAndDelete(std::span<NMarkedNode> objects) {
    NSpinningCursor cursor;
    const std::string destination = NameOrRoot(ObjectName());
    for (NMarkedNode& object : objects) {
        cursor.Spin();
        if (!object.model) continue;
        const std::string& name = object.model->ObjectName();
        const DsResult result =
            name == destination ? kErrMoveOntoItself
                                : QXDSMoveObject(context, name, destination, MakeShortName(name));
        object.marked = result < kSuccess;
        if (object.marked) return result;
    }
    return kSuccess;
}

void NModelDS::AnnounceSubordinate(std::string_view ownName, std::string_view className) {
    const std::string fullName = JoinName(ownName, ObjectName());
    // The root goes by two names, and has a model under each.
    if (IsRootName(ObjectName())) {
        NModel* twin = AlreadyPresent(classes::kTop, ObjectName().empty() ? kRootName : "");
        if (twin) twin->NotifyDependents(NUPDATE_MODIFIED, fullName, className);
    }
    NotifyDependents(NUPDATE_MODIFIED, fullName, className);
}

int NModelDS::IsValidContext(std::string& name, bool mustBeContainer) {
    return CheckObjectOrPath(name, mustBeContainer);
}

std::string NModelDS::ResolveClass(std::string& name) {
    return ClassOfObjectOrPath(name);
}

std::string NModelDS::GetDSClass(std::string_view name) {
    DsObjectInfo info;
    if (const DsResult result = ReadObjectInfo(name, &info)) {
        NFatalMsgDlg::Display(str::kDirectoryModule, str::kUnknownObjectType, 0, result);
        return std::string(classes::kUnknown);
    }
    return info.baseClass;
}

DsResult NModelDS::IsValidDSContext(std::string_view name, bool mustBeContainer) {
    const DsContext own;
    if (UseFullNames(own, kContextFollowAliases) != kSuccess) {
        NFatalMsgDlg::Display(str::kDirectoryModule, str::kBadContext);
        return kErrUnusableContext;
    }
    DsObjectInfo info;
    if (const DsResult result = QXDSReadObjectInfo(own, NameOrRoot(name), nullptr, &info))
        return result;
    return mustBeContainer && !info.IsContainer() ? kErrUnusableContext : kSuccess;
}

NModelDSUnknown::NModelDSUnknown(const NModelInit& init) : NModelDS(init) {
    SetBaseClassType(class_types::kUnknown);
}

NModelDSBindery::NModelDSBindery(const NModelInit& init) : NModelDS(init) {
    SetBaseClassType(BaseClassTypeOf(init.GetClass()));
}

NModelDSTop::NModelDSTop(const NModelInit& init) : NModelDS(init) {
    SetContainer(true);
}
