#include <utility>

#include "client/qxnet/names.h"
#include "client/qxnet/objects.h"
#include "dircore/model_ds.h"
#include "framework/fatal_message_dialog.h"
#include "framework/messages.h"
#include "resources/dircore/strings.h"

namespace {

constexpr std::uint32_t kSharedFlags = kContextFollowAliases | kContextTranslateStrings |
                                       kContextTypelessNames | kContextAliasTargetClass;

/// Moves a new context to the root, and reads the container at which it stood. `name` is that
/// container's even if it cannot be read.
DsResult LeaveDefaultContext(ContextHandle context, std::string& name) {
    if (context == kNoContext) return kErrContextCreation;
    QXDSGetContext(context, ContextKey::kNameContext, name);
    QXDSSetContext(context, ContextKey::kNameContext, kRootName);
    ChangeContextFlags(context, kSharedFlags);
    return QXDSReadObjectInfo(context, name, &name, nullptr);
}

}  // namespace

ContextHandle NModelDS::context = kNoContext;

void NModelDS::GenerateContext() {
    context = QXDSCreateContext();
    std::string name;
    const DsResult result = LeaveDefaultContext(context, name);
    if (result == kErrNoSuchEntry) {
        // As every other message names an object: without types.
        std::string typeless = name;
        QXDSRemoveAllTypes(context, name, typeless);
        ShowInformation({str::kDefaultContextMissing, typeless});
    } else if (result != kSuccess) {
        NFatalMsgDlg::Display(str::kDirectoryModule, str::kNoDefaultContext, 0, result);
    }
}

void NModelDS::FreeContext() {
    QXDSFreeContext(std::exchange(context, kNoContext));
}

DsResult NModelDS::SetContext(std::string_view nameContext) {
    return QXDSSetContext(context, ContextKey::kNameContext, nameContext);
}

DsResult NModelDS::SetContextScope(std::uint32_t scope) {
    return QXDSSetContext(context, ContextKey::kScope, scope);
}

DsResult NModelDS::SetContextConfidence(std::uint32_t confidence) {
    return QXDSSetContext(context, ContextKey::kConfidence, confidence);
}

std::string NModelDS::GetContextString() {
    std::string name;
    return LeaveDefaultContext(DsContext(), name) == kSuccess ? name : "";
}
