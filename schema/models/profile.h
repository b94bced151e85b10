#pragma once

#include "schema/models/model_ds_details.h"

/// A login script that several users share.
class QX_API ModelDSPROFILE final : public NModelDSDetails {
public:
    static constexpr std::string_view kClassName = classes::kProfile;

    explicit ModelDSPROFILE(const NModelInit& init);

    /// Empty after a failure, which has been reported.
    static Use<ModelDSPROFILE> AddObject(std::string_view container, std::string_view name,
                                         std::string_view loginScript = {});
};
