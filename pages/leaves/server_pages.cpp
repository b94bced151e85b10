#include "pages/leaves/server_pages.h"

#include "framework/resources.h"
#include "pagectl/pages/list_page.h"
#include "resources/pages_leaves/servers.h"
#include "schema/lists/typed_lists.h"

namespace qxpagesa {
namespace {

enum Status { kDown = 1, kUp = 2 };

}  // namespace

std::string ServerStatusText(NModelDSDetails& server) {
    switch (server.List<IntList>("Status").Get()) {
    case kUp: return ResourceString(str::kServerUp);
    case kDown: return ResourceString(str::kServerDown);
    default: return ResourceString(str::kServerStatusUnknown);
    }
}

void AddObjectList(NObjectMpew& window, const UiText& title, HelpContext help, ResourceName name,
                   std::string_view attribute, const ClassFilter& classes) {
    NModelDSDetails& model = window.Model();
    window.AddPage<MyListDialog>(title, help, std::move(name), model.List(attribute),
                                 ValueSource::Objects(model.GetParentContextString(), classes));
}

}  // namespace qxpagesa
