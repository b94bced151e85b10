#pragma once

#include "schema/models/model_ds_details.h"

class QX_API ModelDSMSGPIPE final : public NModelDSDetails {
public:
    static constexpr std::string_view kClassName = classes::kMessageRoutingGroup;

    explicit ModelDSMSGPIPE(const NModelInit& init);

    /// Empty after a failure, which has been reported.
    static Use<ModelDSMSGPIPE> AddObject(std::string_view container, std::string_view name,
                                         std::string_view owner);

    /// Asks the user.
    bool CanDelete() override;

private:
    bool CheckSyntaxErrors() override;
};
