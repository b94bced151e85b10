#pragma once

#include "client/qxnet/context.h"

/// Has a context read and spell full names without types, then sets and clears further flags.
/// kErrContextCreation for a context that could not be made.
QX_API DsResult UseFullNames(ContextHandle context, std::uint32_t set = 0, std::uint32_t clear = 0);

/// Gives a numeric setting of a context another value until the scope is left.
class QX_API ScopedContextSetting {
public:
    [[nodiscard]] ScopedContextSetting(ContextHandle context, ContextKey key, std::uint32_t value);
    ~ScopedContextSetting();
    ScopedContextSetting(const ScopedContextSetting&) = delete;
    ScopedContextSetting& operator=(const ScopedContextSetting&) = delete;

    /// Names mean aliases themselves, not the objects that they stand for.
    [[nodiscard]] static ScopedContextSetting StopAtAliases(ContextHandle context);

private:
    ContextHandle context;
    ContextKey key;
    std::uint32_t saved = 0;
    bool changed;
};

// The values of ContextKey::kConfidence: how recent a replica has to be to answer.
inline constexpr std::uint32_t kLowConfidence = 0;
inline constexpr std::uint32_t kMediumConfidence = 1;
inline constexpr std::uint32_t kHighConfidence = 2;
