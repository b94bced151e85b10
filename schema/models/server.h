#pragma once

#include "schema/models/accounting.h"
#include "schema/models/model_ds_details.h"

struct CONNECT_INFO;

/// A file server's object. The server is asked before its object is made, its operators and users
/// get their rights to the object, and it is deleted only with care.
class QX_API ModelDSJWR_SERVER final : public NModelDSDetails {
public:
    static constexpr std::string_view kClassName = classes::kServer;

    explicit ModelDSJWR_SERVER(const NModelInit& init);

    /// For a server that answers, is not too old, and serves no tree of this name already; it
    /// takes the server's address and version. Empty after a failure, which has been reported.
    static Use<ModelDSJWR_SERVER> AddObject(std::string_view container, std::string_view name);

    /// Never for a directory server's own object; for one that is up or of unknown state only if
    /// the user confirms. An alias may always go.
    bool CanDelete() override;

    /// The server whose accounting goes with the object: for an alias that of the object that it
    /// stands for. In capitals, without the containers.
    std::string AccountingServer() const;
    /// That server's accounting. The charge rates that have been read from it are saved with the
    /// object, before its own values.
    NModAccounting& Accounting() { return accounting; }

    /// The text that "Version" is made of: the company, a blank, the revision, in 63 characters.
    static std::string VersionText(std::string_view company, std::string_view revision,
                                   std::string_view revisionDate);

private:
    DsResult UpdateDs(Buf_T& request) override;
    void UpdatePairs() override;

    /// Grants the trustee these entry rights to the object, with those it has, or takes them.
    bool DoACLsForUser(std::uint32_t rights, ChangeType change, std::string_view trustee);

    NModAccounting accounting;
};
