/*
 * Gives AFP servers their property pages and their create dialog. AddPages puts together shared
 * pages from templates and attribute names, and AddObject hands the container and the typed name
 * to the model class, which makes the object.
 */
#include "pages/leaves/afp_server.h"

#include "resources/pagectl/field_help_contexts.h"
#include "resources/pages_leaves/afp_server.h"
#include "resources/pages_leaves/file_server.h"
#include "resources/pages_leaves/servers.h"
#include "schema/models/afp_server.h"

namespace qxpagesa {

using namespace afp_server;

void MyAFP_ServerMpew::AddPages() {
    AddIdentification(kIdentifyTemplate, help::kAfpServerIdentification, kIdentification);
    AddNameList("Resource", server_pages::kResourceTemplate, help::kResource);
    AddSeeAlso();
    // Passes users as its class list, where the Resource list passes none.
    AddNameList("User", server_pages::kUserTemplate, help::kFileServerUsers, {classes::kUser});
    AddNetworkAddress();
}

AddAFP_ServerDlg::AddAFP_ServerDlg(AddLoopRecord& loop)
    : NAddObjectDlg(loop, kCreateTemplate, help::kCreateAfpServer) {}

Use<NModel> AddAFP_ServerDlg::AddObject() {
    return ModelDSAFP_SERVER::AddObject(ContainerName(), Name());
}

}  // namespace qxpagesa
