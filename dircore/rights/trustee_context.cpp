/*
 * Sets up how trustee requests treat names: the context follows the user's alias option, and the
 * two special names get object information without a request.
 */
#include "dircore/rights/trustee_context.h"

#include "client/qxnet/objects.h"
#include "dircore/contexts.h"
#include "dircore/model_ds.h"
#include "framework/console_window.h"

namespace qxdirkit {

bool WantsTrusteesOfAliases() {
    TessarkConsoleWindow* console = GETCONSOLEWINDOW();
    // Without a console window the option counts as off.
    return console && console->Options().dereferenceAliasACL;
}

DsContext MakeTrusteeContext() {
    DsContext context(QXDSDuplicateContext(NModelDS::context));
    // A context that could not be made fails its first request, which reports it.
    UseFullNames(context, 0, WantsTrusteesOfAliases() ? kContextFollowAliases : 0);
    return context;
}

DsResult ReadTrusteeInfo(ContextHandle context, std::string_view name, DsObjectInfo& info) {
    // These two names are answered locally, so the lookup cannot fail for them. Only the base
    // class is filled in.
    if (name != kRootName && name != kPublicName) {
        return QXDSReadObjectInfo(context, name, nullptr, &info);
    }
    info.baseClass = name;
    return kSuccess;
}

}  // namespace qxdirkit
