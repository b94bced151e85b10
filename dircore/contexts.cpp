#include "dircore/contexts.h"

DsResult UseFullNames(ContextHandle context, std::uint32_t set, std::uint32_t clear) {
    if (context == kNoContext) return kErrContextCreation;
    return ChangeContextFlags(context, set | kContextTranslateStrings | kContextTypelessNames,
                              clear | kContextRelativeNames);
}

ScopedContextSetting::ScopedContextSetting(ContextHandle context, ContextKey key,
                                           std::uint32_t value)
    : context(context),
      key(key),
      changed(QXDSGetContext(context, key, saved) == kSuccess &&
              QXDSSetContext(context, key, value) == kSuccess) {}

ScopedContextSetting::~ScopedContextSetting() {
    if (changed) QXDSSetContext(context, key, saved);
}

ScopedContextSetting ScopedContextSetting::StopAtAliases(ContextHandle context) {
    std::uint32_t flags = 0;
    QXDSGetContext(context, ContextKey::kFlags, flags);
    return {context, ContextKey::kFlags, flags & ~kContextFollowAliases};
}
