#include "print/queues/queue_window.h"

#include "client/common/server_constants.h"
#include "client/qxcalls/bindery.h"
#include "client/qxcalls/connections.h"
#include "client/qxpsrv/print_config.h"
#include "dircore/classes.h"
#include "dircore/select/select_object.h"
#include "framework/messages.h"
#include "print/common/names_page.h"
#include "print/queues/job_list_page.h"
#include "print/queues/queue_pages.h"
#include "print/queues/server_queue_dialog.h"
#include "resources/pagectl/field_strings.h"
#include "resources/print_queues/queues.h"
#include "schema/models/print_queue.h"

namespace qxspool {
namespace {

constexpr auto kConfigMode = PrintConfigMode::kDirectoryObject;

/// The "SERVER\QUEUE" of a queue that stands for one of an older server; none for a queue of its
/// own. What cannot be read counts as a queue of its own.
std::optional<std::string> ReferenceOf(std::string_view queue) {
    std::string text;
    const int result = QXPSCfgGetFirstPrintQueueAttr(kConfigMode, NModelDS::context, queue,
                                                     PrintQueueAttribute::kHostServer, text);
    if (result == kSuccess && !text.empty()) return std::nullopt;
    if (result != kSuccess && result != kErrNoSuchAttribute) return std::nullopt;
    text.clear();
    QXPSCfgGetFirstPrintQueueAttr(kConfigMode, NModelDS::context, queue,
                                  PrintQueueAttribute::kServerAndQueue, text);
    return text;
}

/// Everybody in the tree may find the object and read it; a grant that the object has already is
/// no failure.
int GrantRootRights(std::string_view queue) {
    const Object_ACL_T grants[] = {
        {std::string(kEntryRightsName), std::string(kRootName), kEntryBrowse},
        {std::string(kAllAttributesName), std::string(kRootName), kAttrRead},
    };
    for (const Object_ACL_T& grant : grants) {
        const int result = QXPSCfgAddPrintQueueAttr(kConfigMode, NModelDS::context, queue,
                                                    PrintQueueAttribute::kAccessControl, grant);
        if (result != kSuccess && result != kErrDuplicateAcl && result != kErrDuplicateValue) {
            return result;
        }
    }
    return kSuccess;
}

std::string TextOf(const PropertySegment& segment) {
    const auto end = std::ranges::find(segment, 0);
    return {segment.begin(), end};
}

}  // namespace

void MyQueueMpew::AddPages() {
    using namespace print_names_page;
    const std::optional<std::string> reference = ReferenceOf(Model().ObjectName());
    if (reference) {
        AddPage<QIdentificationDlg>(str::kIdentificationPage, help::kQueueIdentification,
                                    queue_identification::kReferenceTemplate, Model(), reference);
        return;
    }
    AddPage<QIdentificationDlg>(str::kIdentificationPage, help::kQueueIdentification,
                                queue_identification::kTemplate, Model(), std::nullopt);
    AddPage<QConnectionDlg>(str::kAssignmentsPage, help::kQueueAssignments, Model());
    AddPage<PrintNamesPage>(str::kOperatorPage, help::kQueueOperators, kQueueOperatorPage, Model());
    AddPage<PrintNamesPage>(str::kUsersPage, help::kQueueUsers, kQueueUserPage, Model());
    AddPage<QJobListDlg>(str::kJobListPage, help::kJobList, Model());
}

AddQueueDlg::AddQueueDlg(AddLoopRecord& loop)
    : NAddObjectDlg(loop, create_queue::kTemplate, help::kCreateQueue),
      place(this, create_queue::kPlace, 257) {
    using namespace create_queue;
    OnChild(kDirectoryQueue, BN_CLICKED, [this] { ChooseKind(true); });
    OnChild(kReference, BN_CLICKED, [this] { ChooseKind(false); });
    OnCommand(kBrowse, &AddQueueDlg::Browse);
}

void AddQueueDlg::SetupWindow() {
    NAddObjectDlg::SetupWindow();
    CheckItem(create_queue::kDirectoryQueue);
    CheckItem(create_queue::kReference, false);
    SetItemText(create_queue::kPlaceLabel, ResourceString(str::kQueueVolumeLabel));
}

void AddQueueDlg::ChooseKind(bool volume) {
    using namespace create_queue;
    onVolume = volume;
    CheckItem(kDirectoryQueue, volume);
    CheckItem(kReference, !volume);
    SetItemText(kPlaceLabel,
                ResourceString(volume ? str::kQueueVolumeLabel : str::kServerAndQueueLabel));
    if (!volume) CheckItem(create_object::kDefineProperties, false);
    EnableItem(create_object::kDefineProperties, volume);
    nameEdit.SetText("");
    place.SetText("");
    nameEdit.Focus();
}

void AddQueueDlg::Browse() {
    if (!onVolume) {
        std::string chosen;
        if (SQBrowseDlg(this, chosen, connection).Execute() != IDOK) return;
        if (nameEdit.IsEmpty()) {
            nameEdit.SetText(chosen.substr(chosen.find('\\') + 1));
            nameEdit.SetModified();
        }
        place.SetText(chosen);
        place.SetModified();
        EnableItem(IDOK);
        return;
    }
    const std::optional<std::string> volume = SelectObject(
        this, {.context = ContainerName(), .classes = {std::string(classes::kVolume)}});
    if (!volume || volume->empty()) return;
    place.SetText(*volume);
    place.SetModified();
    if (IsFilledIn()) EnableItem(IDOK);
}

Use<NModel> AddQueueDlg::AddObject() {
    return onVolume ? AddOnVolume() : AddReference();
}

Use<NModel> AddQueueDlg::AddOnVolume() {
    return ModelDSQUEUE::AddObject(ContainerName(), Name(), place.Text());
}

Use<NModel> AddQueueDlg::AddReference() {
    const std::string serverAndQueue = place.Text();
    const std::size_t slash = serverAndQueue.find('\\');
    const auto refuse = [] {
        ShowWarning(str::kCannotCreateObject, str::kErrorCaption);
        return nullptr;
    };
    if (slash == std::string::npos || slash + 1 == serverAndQueue.size()) return refuse();

    // The server that the text names, whatever the chooser was left at.
    ConnectionHandle server = kNoConnection;
    if (QXGetConnectionHandle(serverAndQueue.substr(0, slash), server) != kSuccess) {
        ShowWarning(str::kCannotFindQueueServer, str::kErrorCaption);
        return nullptr;
    }
    PropertySegment directory{};
    if (QXReadPropertyValue(server, serverAndQueue.substr(slash + 1), BinderyType::kQueue,
                            "Q_DIRECTORY", 1, directory) != kSuccess) {
        return refuse();
    }
    const std::string object = Name() + "." + ContainerName();
    if (QXPSCfgAddPrintQueueReference(kConfigMode, NModelDS::context, object, TextOf(directory),
                                      serverAndQueue) != kSuccess) {
        return refuse();
    }
    // The object is there now, so the browsers hear of it even if the grant fails.
    if (GrantRootRights(object) != kSuccess) {
        ShowWarning(str::kCannotGrantQueueRights, str::kErrorCaption);
    }
    return NModelDSDetails::GetModel<ModelDSQUEUE>(object);
}

}  // namespace qxspool
