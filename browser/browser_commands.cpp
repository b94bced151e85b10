/*
 * Turns a menu command into work on the selected objects. Command looks the id up in a table and
 * runs the handler, which gets its nodes from the selection helpers and ends early when they give
 * none. Most of the work is then passed on, to the node's icon or to a snap-in function found by
 * class. Commands that change the top object go through SetContext, and those that open or close a
 * branch finish with VLB_UpDatePage.
 */
#include "browser/browser.h"
#include "browser/dialogs/add_dialog.h"
#include "browser/dialogs/include_dialog.h"
#include "browser/dialogs/set_context_dialog.h"
#include "browser/dialogs/sort_dialog.h"
#include "client/qxnet/rights.h"
#include "dircore/model_ds.h"
#include "dircore/rights/launch.h"
#include "dircore/servers/connection_id.h"
#include "framework/messages.h"
#include "framework/snapins/snapin.h"
#include "framework/translation/translation.h"
#include "framework/who_am_i.h"
#include "platform/windows/input.h"
#include "resources/browser/browser_strings.h"
#include "resources/browser/commands.h"

namespace {

/// The connection reports its own failures.
bool IsServerReachable(NModel& volume) {
    // An empty server name ends the test before a connection is tried.
    const std::string server = NSnapin::CallSnapinFunc(kServerObjectName, NModelQueryInit(volume));
    return !server.empty() && NConnectionID(server).IsValid();
}

/// If not, the user is told why.
bool MayCreateIn(const std::string& container) {
    std::string user;
    if (const DsResult result = OURQXDSWHOAMI(NModelDS::context, user); result < 0) {
        // kErrNoSuchEntry is the one failure here that ends the command without a message.
        if (result != kErrNoSuchEntry) ShowMessage(str::kCannotGetLoginName, MB_OK);
        return false;
    }
    std::uint32_t rights = 0;
    const DsResult result =
        QXDSGetEffectiveRights(NModelDS::context, user, container, kEntryRightsName, rights);
    if (result < 0) {
        ShowMessage({str::kCannotReadCreateRight, result, user, container}, MB_OK);
        return false;
    }
    if (!(rights & kEntryCreate)) ShowMessage({str::kNoCreateRight, container}, MB_OK);
    return rights & kEntryCreate;
}

std::optional<std::string> ClassToCreate(NBrowser& browser, NModel& container) {
    // Under a volume or directory the new object is a directory, so the list of classes, the test
    // of the create right and the dialog are all passed over.
    if (container.GetBaseClassType() & (class_types::kVolume | class_types::kDirectory)) {
        return std::string(classes::kDirectory);
    }
    std::vector<std::string> classNames;
    if (container.ListContainable(classNames) != 0 || classNames.empty()) {
        ShowMessage(str::kNothingCanBeCreated, MB_OK, str::kBrowserCaption);
        return std::nullopt;
    }
    const std::string name = NameOrRoot(container.ObjectName());
    // The right is tested before the dialog opens, so that the user does not choose a class in
    // vain.
    if (!MayCreateIn(name)) return std::nullopt;
    return qxtree::ChooseClass(&browser, name, std::move(classNames));
}

/// The class's own creation, or else that of every class; null when no library creates objects of
/// the class.
auto* CreationOf(std::string_view className) {
    for (const std::string_view candidate :
         {className, NSnapin::kDefaultClass, NSnapin::kUnknownClass}) {
        if (auto* const add = NSnapin::GetSnapinFunc(kAddObject, candidate)) return add;
    }
    // A null pointer of the same type that the loop returns. A plain nullptr would not compile, as
    // `auto*` cannot be deduced from it.
    return decltype(NSnapin::GetSnapinFunc(kAddObject, className)){};
}

NVisIcon* IconOfDirectoryObject(NBrwsListNode* node) {
    // A null node gives null, so callers can pass OnlyValidNode's answer straight in. So does an
    // object of another model type, and the command then does nothing.
    return node && node->GetModel()->ModelType() == NModelDS::kModelType ? node->GetVis() : nullptr;
}

}  // namespace

bool NBrowser::Command(int id) {
    // Mind the names: kMove runs CopyAndDelete, while kRename runs Move. Move is virtual, so its
    // pointer in the table reaches the override of a browser of another kind.
    static constexpr std::pair<int, void (NBrowser::*)()> kHandlers[] = {
        {cmd::kBrowse, &NBrowser::Launch},
        {cmd::kCreate, &NBrowser::CreateObj},
        {cmd::kDelete, &NBrowser::DeleteObj},
        {cmd::kDetails, &NBrowser::Details},
        {cmd::kMove, &NBrowser::CopyAndDelete},
        {cmd::kCopy, &NBrowser::Copy},
        {cmd::kRename, &NBrowser::Move},
        {cmd::kTrustees, &NBrowser::TrusteesOfThisObject},
        {cmd::kRightsToOtherObjects, &NBrowser::RightsToOtherObjects},
        {cmd::kUserTemplate, &NBrowser::User_Default},
        {cmd::kSearch, &NBrowser::Search},
        {cmd::kSetContext, &NBrowser::AskForContext},
        {cmd::kSetAsContext, &NBrowser::SetAsContext},
        {cmd::kExpand, &NBrowser::Expand},
        {cmd::kCollapse, &NBrowser::Collapse},
        {cmd::kInclude, &NBrowser::Include},
        {cmd::kSortByClass, &NBrowser::Sort},
        {cmd::kPrint, &NBrowser::ShowPrintDialog},
        {cmd::kPrintSetup, &NBrowser::ShowPrintSetup},
    };
    for (const auto& [command, handler] : kHandlers) {
        if (command != id) continue;
        const WaitCursor wait;
        (this->*handler)();
        return true;
    }
    return false;
}

void NBrowser::Launch() {
    // With nothing selected the command ends silently here, before OnlySelectedNode can show its
    // message.
    if (!HasRoomForView() || !FirstSelectedNode()) return;
    NBrwsListNode* node = OnlySelectedNode();
    NModel* model = node ? RequireModel(*node) : nullptr;
    if (!model) return;
    if (!model->Container()) {
        ShowMessage(str::kLeafCannotBeBrowsed, MB_OK, str::kBrowserCaption);
        return;
    }
    if (model->GetBaseClassType() == class_types::kVolume && !IsServerReachable(*model)) return;

    // The copy carries the filter and sort order over to the new window; the context and root
    // class are then replaced.
    BRWS_PREFS launched = prefs;
    launched.context = model->ObjectName();
    launched.rootClass = model->BaseClass();
    Open(std::make_unique<NBrowser>(Console(), ResourceString(str::kBrowserCaption),
                                    std::move(launched)));
}

void NBrowser::CreateObj() {
    NBrwsListNode* node = OnlySelectedNode();
    const Use<NModel> container(node ? RequireModel(*node) : nullptr);
    if (!container) return;
    const std::optional<std::string> className = ClassToCreate(*this, *container);
    if (!className) return;
    auto* const add = CreationOf(*className);
    if (!add) {
        const std::string shown = GETTRANSLATEDNAME(*className, NameKind::kClass);
        ShowMessage({str::kClassCannotBeCreated, shown}, MB_OK | MB_ICONINFORMATION,
                    str::kBrowserCaption);
        return;
    }
    // Reached only once a class has been chosen and its creation function found, so a cancelled
    // command leaves the browsers as they were.
    FollowInEveryBrowser({node});
    add(NBrowserAddInit(*className, *container, this));
}

void NBrowser::Details() {
    if (EnterRestores()) return Show(SW_SHOWNORMAL);
    if (NBrwsListNode* node = OnlyValidNode()) node->GetVis()->Details();
}

void NBrowser::Copy() {
    const auto nodes = GetValidSelectedVis();
    if (!nodes || nodes->empty()) return;
    // The first node's icon copies the whole selection: with three objects selected it is given
    // all three, its own included. `nodes` has no value when the user gave up, and is empty when
    // there is nothing to copy.
    nodes->front()->GetVis()->Copy({nodes->begin(), nodes->end()}, nullptr);
}

void NBrowser::CopyAndDelete() {
    const auto nodes = GetValidSelectedVis();
    if (!nodes || nodes->empty()) return;
    nodes->front()->GetVis()->CopyAndDelete({nodes->begin(), nodes->end()}, nullptr);
}

void NBrowser::Move() {
    if (NBrwsListNode* node = OnlyValidNode()) node->GetVis()->Rename();
}

void NBrowser::TrusteesOfThisObject() {
    if (NVisIcon* icon = IconOfDirectoryObject(OnlyValidNode())) ACLLAUNCHDIALOG(*icon, {});
}

void NBrowser::RightsToOtherObjects() {
    if (NVisIcon* icon = IconOfDirectoryObject(OnlyValidNode())) {
        ACLTRUSTEEPATHSLAUNCHDIALOG(*icon, {});
    }
}

void NBrowser::User_Default() {
    const Use<NModel> container(SelectedOrTopModel());
    if (!container) return;
    const std::string& className = container->BaseClass();
    if (className != classes::kOrganizationalUnit && className != classes::kOrganization) {
        ShowMessage(str::kNoUserDefaultsHere, MB_OK, str::kBrowserCaption);
        return;
    }
    NSnapin::CallSnapinFunc(kOpenDefault, NBrowserAddInit(className, *container, this));
}

void NBrowser::AskForContext() {
    NModel* root = list->GetRoot() ? list->GetRoot()->GetModel() : nullptr;
    const bool onVolume = root && root->BaseClass() == classes::kDirectory;
    // When the top object is a directory, the dialog starts from the object name of its volume. If
    // that name is empty, or the top object is of another class, it starts from Context().
    const std::string volume =
        onVolume ? NSnapin::CallSnapinFunc(kVolumeObjectName, NModelQueryInit(*root)) : "";
    if (const auto chosen = qxtree::ChooseContext(this, volume.empty() ? Context() : volume)) {
        SetContext(*chosen);
    }
}

void NBrowser::SetAsContext() {
    const NXList<NBrwsListNode> nodes = SelectedNodes();
    // SetContext gets its own copy of the name, because ShowList replaces the list that this node
    // came from while the call is still running.
    if (nodes.size() == 1 && nodes.front()->IsContainer())
        SetContext(std::string(nodes.front()->GetName()));
}

// Both take effect as containers are expanded again.

void NBrowser::Include() {
    qxtree::EditFilter(this, prefs.filter);
}

void NBrowser::Sort() {
    qxtree::EditSortOrder(this, prefs.filter.sortList);
}

void NBrowser::Expand() {
    NBrwsListNode* node = FirstSelectedNode();
    if (node && RequireModel(*node)) node->Expand();
    // Updates the box at once instead of waiting for the posted message. If no row came or went,
    // rowsChanged is false and the call does nothing.
    VLB_UpDatePage();
}

void NBrowser::Collapse() {
    if (NBrwsListNode* node = FirstSelectedNode()) node->Collapse();
    VLB_UpDatePage();
}
