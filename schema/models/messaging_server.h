#pragma once

#include "schema/models/model_ds_details.h"

class QX_API ModelDSMSG_SERVER final : public NModelDSDetails {
public:
    static constexpr std::string_view kClassName = classes::kMessagingServer;

    explicit ModelDSMSG_SERVER(const NModelInit& init);

    /// Empty after a failure, which has been reported.
    static Use<ModelDSMSG_SERVER> AddObject(std::string_view container, std::string_view name);

    /// Asks the user, and once more if the server is up.
    bool CanDelete() override;
};
