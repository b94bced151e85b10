/*
 * Provides the details pages and the creation dialog for organizational units and organizations.
 * Both classes share this code, and a row of kKinds supplies what differs: templates, help, fields
 * and the function that creates the object. Register ties both dialogs to each class name, after
 * which the object's class selects the row. User templates are reached from two sides, through the
 * registered command and through a check box at creation.
 */
#include "pages/accounts/container.h"

#include <ranges>

#include "framework/messages.h"
#include "pagectl/files/trustee_paths_page.h"
#include "pages/accounts/intruder_limit.h"
#include "pages/accounts/print_devices_page.h"
#include "pages/accounts/print_jobs_page.h"
#include "pages/accounts/printer_forms_page.h"
#include "pages/accounts/user_mpew.h"
#include "print/common/print_layout_page.h"
#include "resources/browser/browser_strings.h"
#include "resources/pagectl/files.h"
#include "resources/pages_accounts/container.h"
#include "resources/pages_accounts/intruder.h"
#include "resources/print_common/print_layout.h"
#include "schema/models/containers.h"

namespace qxpagesb {

using namespace container;

namespace {

/// Which of the two classes a page belongs to.
enum Kinds : unsigned { kUnit = 1, kOrganization = 2, kBoth = kUnit | kOrganization };

}  // namespace

/// What tells the two classes apart.
struct ContainerKind {
    // A single bit, which AddPages tests against the kinds of each page.
    unsigned kind;
    std::string_view className;
    const char* createTemplate;
    HelpContext createHelp;
    const char* identifyTemplate;
    HelpContext identifyHelp;
    std::span<const Field> identification;
    Use<NModel> (*add)(std::string_view container, std::string_view name);
};

namespace {

// Gives the static AddObject of each model one common signature, so that a pointer to it fits into
// the table.
template <typename Model>
Use<NModel> Add(std::string_view container, std::string_view name) {
    return Model::AddObject(container, name);
}

// The unit has to stay first, because KindOf falls back on the first row.
const ContainerKind kKinds[] = {
    {kUnit, classes::kOrganizationalUnit, kCreateUnitTemplate, help::kCreateUnit,
     kIdentifyUnitTemplate, help::kUnitIdentification, kUnitIdentification,
     Add<ModelDSORGANIZATIONAL_UNIT>},
    {kOrganization, classes::kOrganization, kCreateOrganizationTemplate, help::kCreateOrganization,
     kIdentifyOrganizationTemplate, help::kOrganizationIdentification, kOrganizationIdentification,
     Add<ModelDSORGANIZATION>},
};

const ContainerKind& KindOf(std::string_view className) {
    const auto found = std::ranges::find(kKinds, className, &ContainerKind::className);
    // An unknown class is treated as a unit. Where that would be wrong, ask IsContainerKind first,
    // as OpenUserTemplate does.
    return found == std::end(kKinds) ? kKinds[0] : *found;
}

bool IsContainerKind(std::string_view className) {
    return std::ranges::find(kKinds, className, &ContainerKind::className) != std::end(kKinds);
}

/// Opens the details of the container's user template, which is made first if there is none. A
/// template that cannot be had has been reported.
void OpenUserTemplate(const NBrowserAddInit& request) {
    auto* const container = dynamic_cast<NModelDSDetails*>(&request.Container());
    // The cast gives null for a container without details, and the class is checked because other
    // containers have details too.
    if (!container || !IsContainerKind(container->BaseClass())) {
        ShowError(str::kNoUserDefaultsHere);
        return;
    }
    // The local holds on to the template while its details are being opened.
    const Use<NModelDSDetails> userTemplate = container->ModifyUserTemplate();
    OpenDetails<MyUserMpew>(userTemplate.Get());
}

}  // namespace

void MyContainerMpew::Register() {
    for (const ContainerKind& kind : kKinds) {
        NVisIconDSClass<MyContainerMpew, AddContainerDlg>::Register(kind.className);
        // The same command is registered once for each class, so it is offered for both.
        NSnapin::RegisterSnapinFuncs({{kOpenDefault, kind.className, OpenUserTemplate}});
    }
}

void MyContainerMpew::AddPages() {
    struct Row {
        void (MyContainerMpew::*add)();
        unsigned kinds = kBoth;
    };
    // A unit shows its print layout before its rights to files, an organization after them.
    static constexpr Row kPages[] = {
        {&MyContainerMpew::AddIdentity},
        {&MyContainerMpew::AddPostalAddress},
        {&MyContainerMpew::AddMailPages},
        {&MyContainerMpew::AddPrintJobs},
        {&MyContainerMpew::AddPrinterForms},
        {&MyContainerMpew::AddPrintDevices},
        {&MyContainerMpew::AddPrintLayout, kUnit},
        {&MyContainerMpew::AddRightsToFiles},
        {&MyContainerMpew::AddPrintLayout, kOrganization},
        {&MyContainerMpew::AddSeeAlso},
        {&MyContainerMpew::AddOwnLoginScript},
        {&MyContainerMpew::AddIntruderDetection},
    };
    // The pages are added in the order of the rows. Print layout stands there twice, but each
    // class matches just one of the two: for an organization, kind 2, the row with kUnit gives 1 &
    // 2 = 0 and is passed over.
    for (const Row& row : kPages) {
        if (row.kinds & Kind().kind) (this->*row.add)();
    }
}

const ContainerKind& MyContainerMpew::Kind() const {
    return KindOf(Model().BaseClass());
}

void MyContainerMpew::AddIdentity() {
    // The table takes only methods without arguments, so this one and those below it supply the
    // arguments of each page.
    AddIdentification(Kind().identifyTemplate, Kind().identifyHelp, Kind().identification);
}

void MyContainerMpew::AddPrintJobs() {
    AddPrintJobConfigPage(*this, Model());
}

void MyContainerMpew::AddPrinterForms() {
    AddPrinterFormsPage(*this, Model());
}

void MyContainerMpew::AddPrintDevices() {
    AddPrintDevicesPage(*this, Model());
}

void MyContainerMpew::AddPrintLayout() {
    AddPage<print_pages::PsLayoutDlg>(str::kPrintLayoutPage, help::kPrintLayout, Model(),
                                      print_pages::PsLayoutDlg::Mode::kContainer);
}

void MyContainerMpew::AddRightsToFiles() {
    AddPage<NDlgUserGroupTrusteePaths>(str::kRightsToFilesPage, help::kRightsToFiles, Model());
}

void MyContainerMpew::AddOwnLoginScript() {
    AddLoginScript(help::kContainerLoginScript);
}

void MyContainerMpew::AddIntruderDetection() {
    AddPage<IntruderLimit>(str::kIntruderDetectionPage, help::kIntruderDetection, Model());
}

AddContainerDlg::AddContainerDlg(AddLoopRecord& loop)
    : AddContainerDlg(loop, KindOf(loop.request.GetClass())) {}

AddContainerDlg::AddContainerDlg(AddLoopRecord& loop, const ContainerKind& kind)
    : NAddObjectDlg(loop, kind.createTemplate, kind.createHelp), kind(kind) {}

// The template's window does not open, and a template that could not be made keeps nothing
// from closing: the container is there.
bool AddContainerDlg::CanClose() {
    // The base must agree first; a refusal there leaves the dialog open and no user template is
    // made.
    if (!NAddObjectDlg::CanClose()) return false;
    if (!IsItemChecked(kUserDefaults)) return true;
    // If the new object has no details model, the template is left out and the dialog closes all
    // the same.
    if (auto* const made = dynamic_cast<NModelDSDetails*>(loop.newModel.Get())) {
        // The returned template is let go at once, since asking for it is enough to have it made.
        made->ModifyUserTemplate();
    }
    return true;
}

Use<NModel> AddContainerDlg::AddObject() {
    // The row chosen in the constructor decides which model class creates the object.
    return kind.add(ContainerName(), Name());
}

}  // namespace qxpagesb
