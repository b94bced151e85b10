#pragma once

#include "schema/models/model_ds_details.h"

class QX_API ModelDSAFP_SERVER final : public NModelDSDetails {
public:
    static constexpr std::string_view kClassName = classes::kAfpServer;

    explicit ModelDSAFP_SERVER(const NModelInit& init);

    /// Empty after a failure, which has been reported.
    static Use<ModelDSAFP_SERVER> AddObject(std::string_view container, std::string_view name);
};
