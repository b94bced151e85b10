#pragma once

#include "schema/models/model_ds_details.h"

/// A print queue, with its directory on a volume.
class QX_API ModelDSQUEUE final : public NModelDSDetails {
public:
    static constexpr std::string_view kClassName = classes::kQueue;

    explicit ModelDSQUEUE(const NModelInit& init);

    /// Makes the queue's directory on the volume too. Empty after a failure, which has been
    /// reported.
    static Use<ModelDSQUEUE> AddObject(std::string_view container, std::string_view name,
                                       std::string_view volume);
};
