#pragma once

#include "schema/models/model_ds_details.h"

/// A role. Each occupant is equivalent to it: occupants who come or go gain or lose that after the
/// role's own request.
class QX_API ModelDSORGANIZATIONAL_ROLE final : public NModelDSDetails {
public:
    static constexpr std::string_view kClassName = classes::kOrganizationalRole;

    explicit ModelDSORGANIZATIONAL_ROLE(const NModelInit& init);

    /// Empty after a failure, which has been reported.
    static Use<ModelDSORGANIZATIONAL_ROLE> AddObject(std::string_view container,
                                                     std::string_view name);

private:
    void UpdatePairs() override;
    bool CheckSyntaxErrors() override;
};
