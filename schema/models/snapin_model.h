#pragma once

#include "schema/models/model_ds_details.h"

/// The model of every class that an outside snap-in adds. It has no attributes.
class QX_API NModelDSSnapin final : public NModelDSDetails {
public:
    explicit NModelDSSnapin(const NModelInit& init);

    /// Creates an object that has only its class. Empty after a failure, which has been reported.
    static Use<NModel> AddObject(std::string_view container, std::string_view className,
                                 std::string_view name);

    /// The snap-in decides.
    bool CanDelete() override;
};
