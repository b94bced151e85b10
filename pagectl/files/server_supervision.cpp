/*
 * Finds the server's object and the logged-in user's name, then asks for that user's rights to the
 * object; the first failure ends the chain and is returned with its step. Nothing is shown here,
 * so callers decide what to report.
 */
#include "pagectl/files/server_supervision.h"

#include "client/common/server_constants.h"
#include "client/qxnet/rights.h"
#include "client/qxnet/servers.h"
#include "dircore/model_ds.h"
#include "framework/who_am_i.h"

ServerSupervision ServerSupervision::Of(const NConnectionID& connection) {
    // This answer names no failed step, so it reads as a plain no.
    if (connection.ServerType() < kServerTypeDirectory) return {};
    const ContextHandle context = NModelDS::context;
    std::string server;
    if (const DsResult result = QXDSGetServerDN(context, connection, server)) {
        return {.failed = Step::kServerName, .error = result};
    }
    std::string user;
    if (const DsResult result = OURQXDSWHOAMI(context, user)) {
        return {.failed = Step::kUserName, .error = result};
    }
    std::uint32_t rights = 0;
    if (const DsResult result =
            QXDSGetEffectiveRights(context, user, server, kAllAttributesName, rights)) {
        return {.failed = Step::kRights, .error = result};
    }
    return {.supervisor = (rights & kAttrWrite) != 0};
}
