#pragma once

#include "schema/models/model_ds_details.h"

/// A distribution list of the messaging service. Its members are names and nothing more: they are
/// not told that they belong to it.
class QX_API ModelDSList final : public NModelDSDetails {
public:
    static constexpr std::string_view kClassName = classes::kList;

    explicit ModelDSList(const NModelInit& init);

    /// With a messaging server for its mailbox, the list gets a mailbox ID made from its name and
    /// becomes one of that server's users. Empty if the list could not be created; a failure to
    /// join the server is reported, and leaves the list.
    static Use<ModelDSList> AddObject(std::string_view container, std::string_view name,
                                      std::string_view mailboxLocation = {});

private:
    bool CheckSyntaxErrors() override;
};
