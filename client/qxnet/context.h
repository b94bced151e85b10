#pragma once

// Directory contexts: the settings under which names are read and spelled.

#include <cstdint>
#include <string>
#include <string_view>

#include "client/common/ds_constants.h"
#include "client/common/results.h"
#include "platform/system/export.h"

using ContextHandle = std::int32_t;
/// What QXDSCreateContext and QXDSDuplicateContext answer when they fail.
inline constexpr ContextHandle kNoContext = kErrContextCreation;

enum class ContextKey {
    kFlags = 1,
    kConfidence = 2,
    kNameContext = 3,  ///< The only text: a full name, or "[Root]".
    kScope = 5,
    kLastConnection = 8,  ///< The connection to the server that answers; cannot be set.
};

/// A name that ends at an alias means its target, except to rename, move and remove.
inline constexpr std::uint32_t kContextFollowAliases = 0x01;
/// Text is in the workstation's encoding, which is the directory's too.
inline constexpr std::uint32_t kContextTranslateStrings = 0x02;
/// Names come without types: "Ann.Acme" for "CN=Ann.O=Acme". Both forms are always accepted.
inline constexpr std::uint32_t kContextTypelessNames = 0x04;
/// Names are relative to the name context, both ways. Without this flag they are full.
inline constexpr std::uint32_t kContextRelativeNames = 0x10;
/// An alias is described with its target's class and container flag.
inline constexpr std::uint32_t kContextAliasTargetClass = 0x40;

/// A new context follows aliases and has typed names, relative to the container that the user
/// logged in from.
QX_API ContextHandle QXDSCreateContext();
QX_API ContextHandle QXDSDuplicateContext(ContextHandle context);
QX_API DsResult QXDSFreeContext(ContextHandle context);
QX_API DsResult QXDSGetContext(ContextHandle context, ContextKey key, std::uint32_t& value);
QX_API DsResult QXDSGetContext(ContextHandle context, ContextKey key, std::string& value);
QX_API DsResult QXDSSetContext(ContextHandle context, ContextKey key, std::uint32_t value);
QX_API DsResult QXDSSetContext(ContextHandle context, ContextKey key, std::string_view value);

/// Owns a context and stands for its handle.
class QX_API DsContext {
public:
    /// Takes over a handle: by default that of a new context.
    explicit DsContext(ContextHandle handle = QXDSCreateContext()) : handle(handle) {}
    DsContext(DsContext&& other) noexcept;
    DsContext& operator=(DsContext&& other) noexcept;
    ~DsContext();

    bool IsValid() const { return handle != kNoContext; }
    operator ContextHandle() const { return handle; }
    /// A handle is never 0, so testing one says nothing: ask IsValid.
    explicit operator bool() const = delete;

private:
    ContextHandle handle;
};

/// Sets and clears flags of a context, leaving the others.
QX_API DsResult ChangeContextFlags(ContextHandle context, std::uint32_t set,
                                   std::uint32_t clear = 0);

/// Why the network could not be reached in the latest call, for the user; empty if it could.
QX_API std::string QXGetNetworkFailure();
/// Whether the network's database can only be read here, so that nothing can be changed.
QX_API bool QXIsNetworkReadOnly();
