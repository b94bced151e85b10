#include "pages/leaves/messaging_server.h"

#include "pagectl/dialogs/input_dialog.h"
#include "pagectl/pages/field_page.h"
#include "pagectl/pages/list_page.h"
#include "pages/leaves/server_pages.h"
#include "platform/windows/input.h"
#include "resources/pagectl/field_help_contexts.h"
#include "resources/pagectl/field_strings.h"
#include "resources/pages_leaves/messaging_server.h"
#include "schema/lists/typed_lists.h"
#include "schema/models/messaging_server.h"

namespace qxpagesa {
namespace {

using namespace messaging_server;
using namespace server_pages;

class MyMSG_ServerIdentificationDialog : public IdentificationPage {
public:
    MyMSG_ServerIdentificationDialog(TWindowsObject* window, NModelDSDetails& model)
        : IdentificationPage(window, kIdentifyTemplate, model, kIdentification) {}

protected:
    void SetupWindow() override {
        IdentificationPage::SetupWindow();
        SetItemText(kStatus, ServerStatusText(Model()));
        SetItemText(kHostServer, List("Host Device")[0]);
        SetItemText(kDatabaseLocation, DatabaseLocation());
        SetItemText(kVersion, List("Version")[0]);
    }

private:
    std::string DatabaseLocation() const {
        const auto& location = List<PathList>("Messaging Database Location");
        if (location.IsEmpty()) return {};
        const Path_T path = location.Get();
        return path.volumeName + ".:" + path.path;
    }
};

/// The gateways that come to mind first; another can be typed.
constexpr std::string_view kGatewayTypes[] = {"GKVB", "SMTP", "X400", "SNADS", "PROFS"};
/// Of a gateway's type, and of its name.
constexpr int kGatewayTextLength = 9;

std::string GatewayChoices() {
    std::string choices = "/";
    for (const std::string_view type : kGatewayTypes) choices.append(type).append("/");
    return choices;
}

class GatewayEntryDialog : public QXInputComboDialog {
public:
    GatewayEntryDialog(TWindowsObject* parent, std::string& gateway)
        : QXInputComboDialog(parent, kGatewayEntryTemplate, str::kSupportedGatewaysPage, '/',
                             GatewayChoices(), gateway, nullptr, kGatewayTextLength,
                             kGatewayTextLength) {
        BindHelp(input_dialog::kHelp, help::kGatewayEntry);
    }
};

/// A gateway is added as its type and its name, each of up to 8 characters.
class SupportedGatewaysDialog : public MyListDialog {
public:
    SupportedGatewaysDialog(TWindowsObject* window, AttrList& list)
        : MyListDialog(window, kGatewaysTemplate, list, ValueSource{}) {}

protected:
    void HandleAdd() override {
        std::string gateway;
        const HWND focus = GetFocus();
        if (GatewayEntryDialog(this, gateway).Execute() == IDOK) {
            values.Add({gateway});
            SetChanged();
        }
        SetFocus(focus);
    }
};

}  // namespace

void MyMSG_ServerMpew::AddPages() {
    AddPage<MyMSG_ServerIdentificationDialog>(str::kIdentificationPage,
                                              help::kMessagingServerIdentification, Model());
    AddObjectList(*this, str::kRoutingGroupsPage, help::kMessagingServerRoutingGroups,
                  kRoutingGroupsTemplate, "Message Routing Group", {classes::kMessageRoutingGroup});
    AddPage<SupportedGatewaysDialog>(str::kSupportedGatewaysPage, help::kSupportedGateways,
                                     Model().List("Supported Gateway"));
    AddNameList("Resource", kResourceTemplate, help::kResource);
    AddSeeAlso();
    AddObjectList(*this, str::kPostmastersPage, help::kPostmasters, kPostmastersTemplate,
                  "Postmaster", {classes::kUser});
    AddNameList("User", kUserTemplate, help::kMessagingServerUsers,
                {classes::kUser, classes::kGroup, classes::kList, classes::kOrganization,
                 classes::kOrganizationalRole, classes::kOrganizationalUnit});
}

AddMSG_ServerDlg::AddMSG_ServerDlg(AddLoopRecord& loop)
    : NAddObjectDlg(loop, kCreateTemplate, help::kCreateMessagingServer) {}

Use<NModel> AddMSG_ServerDlg::AddObject() {
    return ModelDSMSG_SERVER::AddObject(ContainerName(), Name());
}

}  // namespace qxpagesa
