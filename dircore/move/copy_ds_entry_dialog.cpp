#include "dircore/move/copy_ds_entry_dialog.h"

#include <algorithm>

#include "client/qxnet/objects.h"
#include "client/qxnet/rights.h"
#include "dircore/contexts.h"
#include "dircore/errors.h"
#include "dircore/move/moved_container.h"
#include "dircore/select/select_object.h"
#include "framework/messages.h"
#include "framework/spinning_cursor.h"
#include "framework/translation/translation.h"
#include "framework/who_am_i.h"
#include "platform/system/text.h"
#include "platform/windows/input.h"
#include "resources/dircore/dialogs.h"
#include "resources/dircore/help_contexts.h"
#include "resources/dircore/strings.h"

using namespace move_objects;

namespace {

// Where an unexpected failure is said to have happened.
constexpr int kPlaceWhoAmI = 1900;
constexpr int kPlaceMakeContext = 1903;
constexpr int kPlaceSourceRights = 1906;
constexpr int kPlaceMove = 1910;
constexpr int kPlaceMakeModel = 1911;
constexpr int kPlaceReadDestination = 1912;
constexpr int kPlaceDestinationRights = 1915;

constexpr unsigned kSpinDelaySeconds = 3;

struct Refusal {
    DsResult code;
    int message;
};

constexpr Refusal kRefusals[] = {
    {kErrNoSuchEntry, str::kObjectNotFound},
    {kErrEntryAlreadyExists, str::kMoveNameTaken},
    {kErrMoveInProgress, str::kMoveInProgress},
    {kErrNotPartitionRoot, str::kMoveNeedsPartitionRoot},
    {kErrNotLeafPartition, str::kMoveNeedsPartitionRoot},
    {kErrIllegalName, str::kMoveNameTooLong},
    {kErrDnTooLong, str::kMoveNameTooLong},
    {kErrPartitionBusy, str::kMovePartitionBusy},
    {kErrEntryIsNotLeaf, str::kMoveNotLeaf},
    {kErrInvalidRequest, str::kMoveNotThere},
    {kErrRenameNotAllowed, str::kMoveSameContainer},
    {NModelDS::kErrMoveOntoItself, str::kMoveOntoItself},
};

void ReportFailedMove(DsResult error, const NModel& object, const NModel& destination) {
    const auto* refusal = std::ranges::find(kRefusals, error, &Refusal::code);
    if (refusal != std::end(kRefusals)) {
        ShowInformation({refusal->message, object.ObjectName()});
    } else if (error == kErrIllegalContainment) {
        ShowInformation({str::kMoveIllegalContainment, destination.ObjectName(),
                         object.ObjectName(), destination.BaseClass(), object.BaseClass()});
    } else {
        ReportDirectoryError(kPlaceMove, error, str::kMoveFailed);
    }
}

bool IsContainer(const Use<NModel>& object) {
    return object && object->Container() && !object->IsAlias() &&
           object->GetBaseClassType() != class_types::kVolume;
}

}  // namespace

NCopyDSEntryDlg::NCopyDSEntryDlg(TWindowsObject* parent, HelpContext topic)
    : NCopyObjectDlg(parent, kTemplate, kHelp, topic),
      sources(this, kSources),
      destinationField(this, kDestination),
      browseButton(this, kBrowse) {
    OnCommand(kBrowse, &NCopyDSEntryDlg::HandleDestinationBrowse);
    OnChild(kSources, LBN_SELCHANGE, &NCopyDSEntryDlg::EnableControls);
    OnChild(kDestination, EN_CHANGE, &NCopyDSEntryDlg::EnableControls);

    if (const DsResult result = UseFullNames(dsContext)) {
        ReportDirectoryError(kPlaceMakeContext, result, str::kCannotGetContext);
        Refuse();
        return;
    }
    QXDSSetContext(dsContext, ContextKey::kConfidence, kHighConfidence);
    if (const DsResult result = OURQXDSWHOAMI(dsContext, userName)) {
        if (result != kErrNoSuchEntry)
            ReportDirectoryError(kPlaceWhoAmI, result, str::kCannotGetContext);
        Refuse();
    }
}

NCopyDSEntryDlg::NCopyDSEntryDlg(TWindowsObject* parent, std::span<NModel* const> models,
                                 std::string_view destination)
    : NCopyDSEntryDlg(parent, help::kMoveObjects) {
    for (NModel* model : models) objects.emplace_back(model);
    proposedDestination = destination;
}

NCopyDSEntryDlg::NCopyDSEntryDlg(TWindowsObject* parent, std::string_view objectName)
    : NCopyDSEntryDlg(parent, help::kMovePartition) {
    DsResult result = kSuccess;
    if (const Use<NModelDS> model = NModelDS::Open(objectName, nullptr, &result)) {
        objects.emplace_back(model);
        return;
    }
    ReportDirectoryError(kPlaceMakeModel, result, str::kMoveFailed);
    Refuse();
}

void NCopyDSEntryDlg::SetupWindow() {
    NCopyObjectDlg::SetupWindow();
    if (!CheckMixOfObjects()) return EndWith(IDCANCEL);

    NSpinningCursor cursor(kSpinDelaySeconds);
    for (std::size_t i = 0; i < objects.size() && AddObjectToListBox(i); ++i) cursor.Spin();
    if (sources.GetCount() == 0) {
        ShowMessage(str::kNothingToMove, MB_OK);
        return EndWith(IDCANCEL);
    }

    sources.SetSel(LB_ERR);
    EnableItem(kLeaveAlias, std::ranges::any_of(objects, IsContainer));
    destinationField.SetText(proposedDestination);
    destinationField.Focus();
    EnableControls();
}

bool NCopyDSEntryDlg::CheckMixOfObjects() const {
    const auto containers = std::ranges::count_if(objects, IsContainer);
    if (containers == 0 || objects.size() == 1) return true;
    ShowMessage(
        containers < std::ssize(objects) ? str::kMoveMixedSelection : str::kMoveSeveralContainers,
        MB_OK);
    return false;
}

bool NCopyDSEntryDlg::AddObjectToListBox(std::size_t index) {
    if (!objects[index]) return true;
    const std::string name = objects[index]->ObjectName();
    const Bitmap picture = GETBITMAPBYCLASS(objects[index]->BaseClass(), objects[index]->IsAlias());
    if (browseContext.empty()) browseContext = ParentName(name);

    const auto aliasItself = ScopedContextSetting::StopAtAliases(dsContext);
    std::uint32_t rights = 0;
    if (const DsResult result =
            QXDSGetEffectiveRights(dsContext, userName, name, kEntryRightsName, rights)) {
        if (result == kErrNoSuchEntry) {
            ShowInformation({str::kObjectNotFound, name});
        } else {
            ReportDirectoryError(kPlaceSourceRights, result, str::kCannotGetOwnRights);
        }
        return false;
    }
    if (!(rights & kEntryDelete))
        return ShowMessage({str::kMoveNeedsDeleteRight, name}, MB_OKCANCEL) == IDOK;

    sources.AddString(name, name, picture, static_cast<LPARAM>(index));
    return true;
}

void NCopyDSEntryDlg::EnableControls() {
    EnableItem(IDOK, !destinationField.IsEmpty() && sources.GetSelCount() > 0);
}

void NCopyDSEntryDlg::HandleDestinationBrowse() {
    const NFlatBrowserXfer chosen = SelectObjects(
        this, {.context = browseContext, .showContainers = true, .showRoot = true}, false);
    if (chosen.names.empty()) return;
    browseContext = chosen.context;
    destinationField.SetText(MayCreateIn(chosen.names.front()) ? chosen.names.front() : "");
    EnableControls();
}

bool NCopyDSEntryDlg::MayCreateIn(const std::string& container) const {
    std::uint32_t rights = 0;
    if (const DsResult result =
            QXDSGetEffectiveRights(dsContext, userName, container, kEntryRightsName, rights)) {
        ReportDirectoryError(kPlaceDestinationRights, result, str::kCannotGetOwnRights);
        return false;
    }
    if (!(rights & kEntryCreate)) ShowMessage({str::kMoveNeedsCreateRight, container}, MB_OK);
    return rights & kEntryCreate;
}

Use<NModelDS> NCopyDSEntryDlg::OpenDestination() const {
    // The browsers know the container by its stored name, not by what was typed or by an alias.
    std::string name = NameOrRoot(Trim(destinationField.Text()));
    DsResult result = QXDSReadObjectInfo(dsContext, name, &name, nullptr);
    if (result == kErrNoSuchEntry || result == kErrIllegalName) {
        ShowInformation({str::kObjectNotFound, name});
        return {};
    }
    Use<NModelDS> destination;
    if (result == kSuccess) destination = NModelDS::Open(name, nullptr, &result);
    if (!destination) ReportDirectoryError(kPlaceReadDestination, result, str::kMoveFailed);
    return destination && MayCreateIn(name) ? destination : nullptr;
}

bool NCopyDSEntryDlg::CanClose() {
    const WaitCursor wait;
    const Use<NModelDS> destination = CanBeClosed() ? OpenDestination() : nullptr;
    if (!destination) {
        destinationField.Focus();
        return false;
    }

    std::vector<NMarkedNode> moving;
    for (const int row : sources.GetSelIndexes()) {
        if (const Use<NModel>& object = objects[sources.GetItemData(row)])
            moving.push_back({object});
    }
    std::optional<qxdirkit::MovedContainer> container;
    if (moving.size() == 1 && IsContainer(moving.front().model)) {
        container.emplace(*moving.front().model, IsItemChecked(kLeaveAlias));
    }

    const DsResult result = destination->CopyAndDelete(moving);
    for (NMarkedNode& node : moving) {
        if (node.marked) {
            EnableControls();
            ReportFailedMove(result, *node.model, *destination);
            return false;
        }
        FinishMove(std::move(node.model), *destination);
    }
    if (container) container->LeaveAlias(*this, destination->ObjectName(), userName);
    return true;
}

void NCopyDSEntryDlg::FinishMove(Use<NModel> object, NModelDS& destination) {
    if (!object) return;
    movedAny = true;
    const int row = sources.FindExactHiddenString(object->ObjectName());
    if (row != LB_ERR) {
        objects[sources.GetItemData(row)] = nullptr;
        sources.DeleteString(row);
    }
    const std::string ownName = MakeShortName(object->ObjectName());
    destination.AnnounceSubordinate(ownName, object->BaseClass());
    // The object itself is gone from where it was; what lies below it has come along.
    NNameWatch::Tell(*object, object->ObjectName(), JoinName(ownName, destination.ObjectName()));
    object->NotifyDependents(NUPDATE_DELETE);
}
