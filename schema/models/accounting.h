#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "dircore/servers/connection_id.h"
#include "schema/models/accounting_charge_rate.h"

/// The accounting of one server, kept in the bindery properties of the server's own object: a set
/// that says that it is installed, and a charge-rate property for each kind of use.
class QX_API NModAccounting {
public:
    struct Property {
        std::string_view name;
        bool serviceCharge;
    };
    static constexpr Property kProperties[] = {
        {"BLOCKS_READ", true},   {"BLOCKS_WRITTEN", true}, {"CONNECT_TIME", true},
        {"DISK_STORAGE", false}, {"REQUESTS_MADE", true},
    };

    /// Reads nothing yet. The title is the server's own name.
    NModAccounting(std::string_view objectName, std::string_view objectTitle);
    ~NModAccounting();

    /// Connects, and reads the charge rates if accounting is installed; answers whether it is.
    bool ReadChargeRates();
    /// 0 while there is no connection.
    ConnectionHandle ConnID() const;
    /// Null until ReadChargeRates or InstallAccounting has tried to connect.
    const NConnectionID* Connection() const { return connection ? &*connection : nullptr; }
    bool IsAccInstalled() const;
    bool IsInstalled() const { return installed; }

    /// False after a failure, which has been reported.
    bool InstallAccounting();
    /// Removes every property of accounting, whatever stops one.
    bool RemoveAccounting();

    /// In the order of kProperties; none unless accounting is installed.
    std::span<const std::unique_ptr<NMChargeRate>> ChargeRates() const { return chargeRates; }
    /// Null unless accounting is installed.
    NMChargeRate* ChargeRate(std::string_view property) const;

private:
    /// Made when it is first needed; a failure has been shown.
    bool Connect();
    void CreateChargeRates();
    void DeleteChargeRates();

    std::string objectName;
    /// In capitals, as the bindery knows it.
    std::string serverName;
    std::optional<NConnectionID> connection;
    std::vector<std::unique_ptr<NMChargeRate>> chargeRates;
    bool installed = false;
};
