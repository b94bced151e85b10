#include "client/qxnet/login.h"

#include "client/qxnet/internal/call.h"
#include "network/accounts/password.h"
#include "network/accounts/workstation.h"
#include "platform/system/format.h"
#include "platform/system/time.h"

using namespace qxnet;
using network::Account;
using network::Network;

namespace {

/// The object behind the name, also behind an alias, if its class can have a password.
network::EntryId PasswordHolder(Network& network, ContextHandle context, std::string_view object) {
    const network::Entry entry =
        network.GetDirectory().Get(ContextState::Of(context).Parse(object));
    Require(entry.objectClass->Allows("Private Key"), kErrIllegalAttribute);
    return entry.id;
}

}  // namespace

std::string QXGetLoginProblem() {
    const DsResult result = ToDsResult(network::Call(__func__, Access::kRead, [](Network& network) {
        Require(!network.GetDirectory().GetCaller().loginName.IsRoot(), kErrNotLoggedIn);
    }));
    if (result == kSuccess) return {};
    if (!network::LastStoreFailure().empty()) return network::LastStoreFailure();
    if (result != kErrNotLoggedIn) return Format("The network cannot be reached (%d).", result);
    return "Nobody is logged in at this workstation. \"qxnetwork login NAME\" logs a user in.";
}

DsResult QXDSGenerateObjectKeyPair(ContextHandle context, std::string_view object,
                                   std::string_view password) {
    return ToDsResult(network::Call(__func__, Access::kWrite, [&](Network& network) {
        const network::EntryId id = PasswordHolder(network, context, object);
        network.GetDirectory().RequireRights(id, network::kAcl, kAttrWrite);
        network::Password(Account(network, id)).Renew(password, CurrentTime());
    }));
}

DsResult QXDSChangeObjectPassword(ContextHandle context, std::string_view object,
                                  std::string_view oldPassword, std::string_view newPassword) {
    return ToDsResult(network::Call(__func__, Access::kWrite, [&](Network& network) {
        const Account account(network, PasswordHolder(network, context, object));
        return ChangePassword(account, network::Workstation(network).Attempt(account, oldPassword),
                              newPassword);
    }));
}
