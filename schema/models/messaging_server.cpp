/*
 * Describes a messaging server, creates one with a fixed version text, and guards its deletion
 * with questions. Before the second question the status is read from the directory into a working
 * copy, so the lists of the model being deleted are left alone.
 */
#include "schema/models/messaging_server.h"

#include "framework/messages.h"
#include "resources/pages_leaves/servers.h"
#include "resources/schema/class_strings.h"
#include "resources/schema/mail_strings.h"
#include "resources/schema/model_strings.h"
#include "schema/mail/mail_lists.h"
#include "schema/models/attribute_table.h"

namespace {

using namespace qxschema;

// The value of "Status" that CanDelete takes to mean a running server.
constexpr std::int32_t kStatusUp = 2;
// Written as "Version" on each server created here.
constexpr std::string_view kVersion = "KVB 4.10";

/// Besides those that the identification page describes.
constexpr AttributeRow kOthers[] = {
    Multi<DistList>("Operator"),
    Multi<CiList>("Supported Gateway"),
    Multi<DistList>("Resource"),
    Multi<DistList>("See Also"),
    Single<IntList>("Status"),
    Multi<MBLocList>("User"),
    Single<CiList>("Version"),
    Multi<NetList>("Network Address"),
    Single<DistList>("Host Device"),
    Single<PathList>("Messaging Database Location"),
    Multi<MSPipeList>("Message Routing Group"),
    Multi<PMasterList>("Postmaster"),
};

constexpr auto kAttributes = WithFields(server_pages::kIdentification, kOthers);

// True for Yes alone; any other answer counts as a refusal.
bool Ask(int question) {
    return ShowMessage(question, MB_YESNO | MB_ICONEXCLAMATION, str::kConsoleName) == IDYES;
}

}  // namespace

ModelDSMSG_SERVER::ModelDSMSG_SERVER(const NModelInit& init)
    : NModelDSDetails(init, class_types::kMessagingServer, kAttributes) {}

Use<ModelDSMSG_SERVER> ModelDSMSG_SERVER::AddObject(std::string_view container,
                                                    std::string_view name) {
    return Create<ModelDSMSG_SERVER>(
        container, name, {{"Version", Syntax::kCaseIgnoreString, std::string(kVersion)}});
}

// An alias goes without a question, as the server itself stays.
bool ModelDSMSG_SERVER::CanDelete() {
    if (IsAlias()) return true;
    if (!Ask(str::kConfirmDeleteMessagingServer)) return false;
    const Use<ModelDSMSG_SERVER> server = WorkingCopy().As<ModelDSMSG_SERVER>();
    // If the copy cannot be made or the status cannot be read, the server counts as not up and the
    // first answer decides.
    const bool isUp = server && server->ReadDetails({"Status"}) &&
                      server->List<IntList>("Status").Get() == kStatusUp;
    // With status 2 the second answer decides; with any other status no second question is shown.
    return !isUp || Ask(str::kDeleteActiveServer);
}
