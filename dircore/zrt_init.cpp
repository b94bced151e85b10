#include "dircore/zrt_init.h"

#include "client/qxnet/objects.h"
#include "dircore/classes.h"
#include "dircore/contexts.h"
#include "dircore/names.h"

NZRTInit::NZRTInit(std::string_view name, const DsObjectInfo& info, NUpdate* parent)
    : NModelInit(name, info.baseClass, parent) {
    SetAlias(info.IsAlias());
    SetContainer(info.IsContainer());
}

std::string_view NZRTInit::GetTitle() const {
    const std::string_view name = GetName();
    return name.substr(0, FindSpecialChar(name, '.').value_or(name.size()));
}

void NZRTInit::CheckAlias() {
    constexpr std::uint32_t kThroughAliases = kContextFollowAliases | kContextAliasTargetClass;
    const DsContext context;
    DsObjectInfo info;
    if (UseFullNames(context, 0, kThroughAliases) != kSuccess) return;
    if (QXDSReadObjectInfo(context, GetName(), nullptr, &info) != kSuccess) return;

    SetAlias(info.baseClass == classes::kAlias);
    if (IsAlias() && ChangeContextFlags(context, kThroughAliases) == kSuccess) {
        QXDSReadObjectInfo(context, GetName(), nullptr, &info);
    }
    SetContainer(info.IsContainer());
}
