#pragma once

#include "schema/models/model_ds_details.h"

/// An address outside the directory. The groups that it joins are not changed.
class QX_API ModelDSExEntity final : public NModelDSDetails {
public:
    static constexpr std::string_view kClassName = classes::kExternalEntity;

    explicit ModelDSExEntity(const NModelInit& init);

    /// Empty after a failure, which has been reported.
    static Use<ModelDSExEntity> AddObject(std::string_view container, std::string_view name);
};
