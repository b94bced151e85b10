#pragma once

#include "schema/models/model_ds_details.h"

/// A second name in the tree for another object.
class QX_API ModelDSALIAS final : public NModelDSDetails {
public:
    static constexpr std::string_view kClassName = classes::kAlias;

    explicit ModelDSALIAS(const NModelInit& init);

    /// Takes the name as it is given. Empty after a failure, which has been reported.
    static Use<ModelDSALIAS> AddObject(std::string_view container, std::string_view name,
                                       std::string_view aliasedObject);
    /// The same, for other libraries through the registry.
    static Use<NModel> AddObject(const NAliasInit& request) {
        return AddObject(request.Container(), request.GetName(), request.AliasedObject());
    }

    /// The class of the object that a name stands for. After a failure, which is reported, it is
    /// "Alias" and the answer false.
    static bool GetClassName(std::string_view object, std::string& className);

    /// The alias itself, not the object that it stands for.
    bool ReadDetails(AttributeNames names = {}) override;
};
