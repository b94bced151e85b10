#include "pages/leaves/file_server.h"

#include "client/qxcalls/bindery.h"
#include "dirhelpers/connections.h"
#include "framework/messages.h"
#include "framework/translation/translation.h"
#include "pagectl/pages/field_page.h"
#include "pagectl/pages/list_page.h"
#include "pages/leaves/accounting_page.h"
#include "pages/leaves/error_log_page.h"
#include "pages/leaves/server_pages.h"
#include "resources/pagectl/field_help_contexts.h"
#include "resources/pagectl/field_strings.h"
#include "resources/pages_leaves/accounting.h"
#include "resources/pages_leaves/error_log.h"
#include "resources/pages_leaves/file_server.h"
#include "resources/schema/model_strings.h"
#include "resources/shared_strings.h"
#include "schema/models/server.h"

namespace qxpagesa {
namespace {

using namespace file_server;
using namespace server_pages;

/// What a supervisor's connection is granted in the bindery.
constexpr std::uint8_t kSupervisorAccess = 0x33;

class MyJWR_ServerIdentificationDialog : public IdentificationPage {
public:
    MyJWR_ServerIdentificationDialog(TWindowsObject* window, NModelDSDetails& model)
        : IdentificationPage(window, kIdentifyTemplate, model, kIdentification) {
        for (const Field& field : kAddressFields) AddField(field);
    }

protected:
    void SetupWindow() override {
        IdentificationPage::SetupWindow();
        SetItemText(kVersion, List("Version")[0]);
        SetItemText(kStatus, ServerStatusText(Model()));
    }
};

/// The charge-rate pages, in the order of the server's properties.
struct ChargePage {
    int title;
    HelpContext help;
};
constexpr ChargePage kChargePages[] = {
    {str::kBlocksReadPage, help::kBlocksRead},
    {str::kBlocksReadPage + 1, help::kBlocksWritten},
    {str::kBlocksReadPage + 2, help::kConnectTime},
    {str::kBlocksReadPage + 3, help::kDiskStorage},
    {str::kBlocksReadPage + 4, help::kServiceRequests},
};
static_assert(std::size(kChargePages) == std::size(NModAccounting::kProperties));

bool Ask(int question) {
    return ShowMessage(question, MB_YESNO | MB_ICONEXCLAMATION, str::kAccountingButton) == IDYES;
}

}  // namespace

MyJWR_ServerMpew::MyJWR_ServerMpew(TWindowsObject* parent, NModelDSDetails& object)
    : NObjectMpew(parent, object) {
    OnCommand(kAccounting, [this] { HandleAccounting(); });
}

ModelDSJWR_SERVER& MyJWR_ServerMpew::Server() const {
    return dynamic_cast<ModelDSJWR_SERVER&>(Model());
}

NModAccounting& MyJWR_ServerMpew::Accounting() const {
    return Server().Accounting();
}

bool MyJWR_ServerMpew::IsConnected() const {
    const NConnectionID* connection = Accounting().Connection();
    return connection && connection->IsValid();
}

void MyJWR_ServerMpew::AddPages() {
    Accounting().ReadChargeRates();
    AddButton(str::kAccountingButton, kAccounting);

    AddPage<MyJWR_ServerIdentificationDialog>(str::kIdentificationPage,
                                              help::kFileServerIdentification, Model());
    if (IsConnected()) {
        AddPage<NServerLog>(str::kErrorLogPage, help::kErrorLog, Server().AccountingServer());
    }
    AddNameList("Operator", list_page::kOperatorTemplate, help::kOperator);
    const std::string services = GETTRANSLATEDNAME("Supported Services", NameKind::kAttribute);
    AddPage<MyListDialog>(services, help::kSupportedServices, kSupportedServicesTemplate,
                          Model().List("Supported Services"),
                          ValueSource{.caption = services, .textLength = kMaxOwnNameLength + 1});
    AddNameList("Resource", kResourceTemplate, help::kResource);
    AddSeeAlso();
    AddNameList("User", kUserTemplate, help::kFileServerUsers,
                {classes::kUser, classes::kGroup, classes::kOrganizationalRole});
    if (Accounting().IsInstalled()) AddAccDialogs();
}

void MyJWR_ServerMpew::SetupWindow() {
    NObjectMpew::SetupWindow();
    EnableButton(kAccounting, IsConnected() && IsSupervisor());
}

bool MyJWR_ServerMpew::IsSupervisor() const {
    if (!IsConnected()) return false;
    const NConnectionID& connection = *Accounting().Connection();
    switch (connection.ConnectionType()) {
    case LoginState::kLoggedIn: {
        std::uint8_t level = 0;
        return QXGetBinderyAccessLevel(connection, level) == kSuccess && level == kSupervisorAccess;
    }
    case LoginState::kAuthenticated: return Model().IsSupervisor();
    case LoginState::kNone: return false;
    }
    return false;
}

void MyJWR_ServerMpew::HandleAccounting() {
    if (!IsConnected()) return;
    const NConnectionID& connection = *Accounting().Connection();
    // A server of the tree keeps its bindery, and so its accounting, in its bindery context.
    if (connection.ConnectionType() == LoginState::kAuthenticated &&
        DSIsBinderyEmulatorLoaded(connection) == false) {
        ShowMessage(str::kNoBinderyContext, MB_ICONSTOP, str::kConsoleName);
        return;
    }
    if (Accounting().IsInstalled()) {
        if (Ask(str::kRemoveAccountingQuestion)) RemoveAccounting();
    } else if (Ask(str::kInstallAccountingQuestion)) {
        InstallAccounting();
    }
}

void MyJWR_ServerMpew::InstallAccounting() {
    if (!Accounting().InstallAccounting()) {
        ShowMessage(str::kCannotInstallAccounting, MB_ICONSTOP, str::kAccountingButton);
        return;
    }
    AddAccDialogs();
    UpdateMpew();
}

// The pages edit the charge rates that removing frees, so none of them may be shown by then.
void MyJWR_ServerMpew::RemoveAccounting() {
    ShowDialog(0);
    const bool removed = Accounting().RemoveAccounting();
    if (!Accounting().IsInstalled()) {
        DeleteAccDialogs();
        UpdateMpew();
    }
    if (!removed) {
        ShowMessage(str::kCannotRemoveAccountingPages, MB_ICONSTOP, str::kAccountingButton);
    }
}

void MyJWR_ServerMpew::AddAccDialogs() {
    const bool supervisor = IsSupervisor();
    const auto rates = Accounting().ChargeRates();
    for (std::size_t i = 0; i < rates.size(); ++i) {
        AddPage<NAccDialog>(kChargePages[i].title, kChargePages[i].help, *rates[i], supervisor);
    }
}

void MyJWR_ServerMpew::DeleteAccDialogs() {
    for (const ChargePage& page : kChargePages) DeleteDialog(page.title);
    ShowDialog(0);
}

AddJWR_ServerDlg::AddJWR_ServerDlg(AddLoopRecord& loop)
    : NAddObjectDlg(loop, kCreateTemplate, help::kCreateFileServer) {}

Use<NModel> AddJWR_ServerDlg::AddObject() {
    return ModelDSJWR_SERVER::AddObject(ContainerName(), Name());
}

}  // namespace qxpagesa
