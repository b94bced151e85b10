#include "client/qxnet/context.h"

#include <map>

#include "client/qxnet/internal/call.h"
#include "network/servers/connections.h"

using namespace qxnet;
using network::Name;

namespace {

std::map<ContextHandle, ContextState> contexts;
ContextHandle lastHandle = 0;

ContextHandle Register(ContextState state) {
    state.iterations.reset();
    contexts.emplace(++lastHandle, std::move(state));
    return lastHandle;
}

std::uint32_t& NumberAt(ContextState& state, ContextKey key) {
    switch (key) {
    case ContextKey::kFlags: return state.flags;
    case ContextKey::kConfidence: return state.confidence;
    case ContextKey::kScope: return state.scope;
    default: Refuse(kErrBadKey);
    }
}

const Name& BaseOf(const ContextState& state) {
    static const Name root;
    return state.flags & kContextRelativeNames ? state.nameContext : root;
}

}  // namespace

ContextState& ContextState::Of(ContextHandle handle) {
    const auto found = contexts.find(handle);
    Require(found != contexts.end(), kErrBadContext);
    return found->second;
}

network::NameForm ContextState::Form() const {
    return flags & kContextTypelessNames ? network::NameForm::kTypeless : network::NameForm::kTyped;
}

network::Aliases ContextState::AliasRule() const {
    return flags & kContextFollowAliases ? network::Aliases::kFollow : network::Aliases::kKeep;
}

Name ContextState::Parse(std::string_view name) const {
    return Name::Parse(name, BaseOf(*this));
}

std::string ContextState::Spell(const Name& name) const {
    return name.Text(Form(), BaseOf(*this));
}

std::string ContextState::ToFullName(std::string_view name) const {
    if (network::IsReservedName(name)) return std::string(name);
    return Parse(name).Text(network::NameForm::kTyped);
}

std::string ContextState::FromFullName(std::string_view fullName) const {
    if (network::IsReservedName(fullName)) return std::string(fullName);
    return Spell(Name::Parse(fullName));
}

DsValue ContextState::ToFullNames(DsValue value, Syntax syntax) const {
    std::string* name = ObjectNameIn(value, syntax);
    try {
        // In a value, an empty name is a missing one and not the root's.
        if (name && !name->empty()) *name = ToFullName(*name);
    } catch (const network::Refusal&) {
        Refuse(kErrSyntaxViolation);
    }
    return value;
}

DsValue ContextState::FromFullNames(DsValue value, Syntax syntax) const {
    if (std::string* name = ObjectNameIn(value, syntax)) *name = FromFullName(*name);
    return value;
}

network::Entry ContextState::Resolve(const network::Directory& directory,
                                     std::string_view name) const {
    return directory.Get(Parse(name), AliasRule());
}

ContextHandle QXDSCreateContext() {
    if (network::Fault::For(__func__)) return kNoContext;
    ContextState state;
    try {
        state.nameContext =
            network::Network::Current().GetDirectory().GetCaller().loginName.Parent();
        state.nameContextText = state.nameContext.Text(network::NameForm::kTyped);
    } catch (const network::Refusal&) {
        // The context starts at the root, and the first call on it reports what is wrong.
    }
    return Register(std::move(state));
}

ContextHandle QXDSDuplicateContext(ContextHandle context) {
    ContextHandle copy = kNoContext;
    LocalCall(__func__, context, [&](const ContextState& state) { copy = Register(state); });
    return copy;
}

DsResult QXDSFreeContext(ContextHandle context) {
    return LocalCall(__func__, [&] { Require(contexts.erase(context), kErrBadContext); });
}

DsResult QXDSGetContext(ContextHandle context, ContextKey key, std::uint32_t& value) {
    if (key == ContextKey::kLastConnection) {
        return ToDsResult(network::Call(__func__, Access::kRead, [&](network::Network& network) {
            ContextState::Of(context);
            value = network.Topic<network::Connections>().Preferred();
        }));
    }
    return LocalCall(__func__, context, [&](ContextState& state) { value = NumberAt(state, key); });
}

DsResult QXDSGetContext(ContextHandle context, ContextKey key, std::string& value) {
    return LocalCall(__func__, context, [&](const ContextState& state) {
        Require(key == ContextKey::kNameContext, kErrBadKey);
        value = state.nameContextText;
    });
}

DsResult QXDSSetContext(ContextHandle context, ContextKey key, std::uint32_t value) {
    return LocalCall(__func__, context, [&](ContextState& state) { NumberAt(state, key) = value; });
}

DsResult QXDSSetContext(ContextHandle context, ContextKey key, std::string_view value) {
    return LocalCall(__func__, context, [&](ContextState& state) {
        Require(key == ContextKey::kNameContext, kErrBadKey);
        state.nameContext = Name::Parse(value);
        state.nameContextText = value.empty() ? kRootName : value;
    });
}

DsContext::DsContext(DsContext&& other) noexcept
    : handle(std::exchange(other.handle, kNoContext)) {}

DsContext& DsContext::operator=(DsContext&& other) noexcept {
    std::swap(handle, other.handle);
    return *this;
}

DsContext::~DsContext() {
    contexts.erase(handle);
}

DsResult ChangeContextFlags(ContextHandle context, std::uint32_t set, std::uint32_t clear) {
    std::uint32_t flags = 0;
    if (const DsResult result = QXDSGetContext(context, ContextKey::kFlags, flags)) return result;
    return QXDSSetContext(context, ContextKey::kFlags, (flags | set) & ~clear);
}

std::string QXGetNetworkFailure() {
    return network::LastStoreFailure();
}

bool QXIsNetworkReadOnly() {
    bool readOnly = false;
    network::Call(__func__, Access::kRead,
                  [&](network::Network& network) { readOnly = network.GetStore().IsReadOnly(); });
    return readOnly;
}
