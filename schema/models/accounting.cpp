/*
 * Installs, detects and removes accounting on one server, and owns one charge-rate object for each
 * rate property. ReadChargeRates, InstallAccounting and RemoveAccounting each go through Connect
 * first, because the bindery calls take their handle from ConnID. The set of accounting servers
 * decides whether accounting counts as installed; the rate properties only say what is charged.
 */
#include "schema/models/accounting.h"

#include "client/qxcalls/bindery.h"
#include "platform/system/text.h"
#include "resources/schema/accounting_strings.h"
#include "resources/shared_strings.h"
#include "schema/messages.h"

namespace {

constexpr int kLocation = 500;
constexpr std::string_view kAccountServers = "ACCOUNT_SERVERS";

}  // namespace

NModAccounting::NModAccounting(std::string_view objectName, std::string_view objectTitle)
    : objectName(objectName), serverName(AnsiToOem(ToUpper(objectTitle))) {}

NModAccounting::~NModAccounting() = default;

bool NModAccounting::Connect() {
    // A connection that has turned invalid is replaced. The optional stays filled when the attempt
    // fails, so Connection() is then not null although Connect answers false.
    if (!connection || !connection->IsValid()) connection.emplace(objectName);
    return connection->IsValid();
}

bool NModAccounting::ReadChargeRates() {
    installed = Connect() && IsAccInstalled();
    if (installed) CreateChargeRates();
    return installed;
}

ConnectionHandle NModAccounting::ConnID() const {
    return connection ? connection->ConnID() : 0;
}

bool NModAccounting::IsAccInstalled() const {
    // The scan starts afresh on every call. Any result but success, a failed request included,
    // reads as not installed.
    std::uint32_t sequence = kScanStart;
    return QXScanProperty(ConnID(), serverName, BinderyType::kFileServer, kAccountServers,
                          sequence) == kSuccess;
}

bool NModAccounting::InstallAccounting() {
    if (!Connect()) return false;
    const ServerResult created =
        QXCreateProperty(ConnID(), serverName, BinderyType::kFileServer, kAccountServers,
                         PropertyKind::kSet, kSecuritySupervisorWrites);
    // A set that is already there is accepted, as is an existing member below, so an installation
    // that stopped halfway can be run again.
    if (created != kSuccess && created != kErrPropertyExists) {
        ERRORMSG(kLocation, str::kCannotCreateAccounting, created);
        return false;
    }
    // The server charges for itself.
    const ServerResult joined =
        QXAddObjectToSet(ConnID(), serverName, BinderyType::kFileServer, kAccountServers,
                         serverName, BinderyType::kFileServer);
    if (joined != kSuccess && joined != kErrMemberExists) {
        ERRORMSG(kLocation, str::kCannotInstallAccounting, joined);
        return false;
    }
    installed = true;
    CreateChargeRates();
    return true;
}

// Without its set of accounting servers the server charges nothing: only a failure to remove that
// leaves accounting installed. A charge rate that stays is reported all the same.
bool NModAccounting::RemoveAccounting() {
    if (!Connect()) return false;
    // The set must come first: if it cannot be deleted, the loop ends before any rate is touched.
    constexpr std::string_view kAll[] = {kAccountServers, "CONNECT_TIME",   "REQUESTS_MADE",
                                         "BLOCKS_READ",   "BLOCKS_WRITTEN", "DISK_STORAGE"};
    ServerResult failure = kSuccess;
    for (const std::string_view property : kAll) {
        const ServerResult result =
            QXDeleteProperty(ConnID(), serverName, BinderyType::kFileServer, property);
        // A missing property counts as removed. After CONNECT_TIME fails, say, the other four are
        // still tried, but only the first error is kept and shown.
        if (result == kSuccess || result == kErrNoSuchProperty || failure) continue;
        failure = result;
        if (property == kAccountServers) break;
    }
    if (failure) ERRORMSG(kLocation, str::kCannotRemoveAccounting, failure);
    if (failure && IsAccInstalled()) return false;
    DeleteChargeRates();
    return !failure;
}

// The pointer belongs to chargeRates and dies when that list is cleared or rebuilt.
NMChargeRate* NModAccounting::ChargeRate(std::string_view property) const {
    for (const auto& rate : chargeRates) {
        if (rate->PropertyName() == property) return rate.get();
    }
    return nullptr;
}

void NModAccounting::CreateChargeRates() {
    chargeRates.clear();
    for (const auto& [name, serviceCharge] : kProperties) {
        chargeRates.push_back(
            std::make_unique<NMChargeRate>(ConnID(), serverName, std::string(name), serviceCharge));
    }
}

void NModAccounting::DeleteChargeRates() {
    chargeRates.clear();
    installed = false;
}
