#pragma once

#include "schema/models/model_ds_details.h"

/// An organization or an organizational unit: its login script, its rules against intruders and
/// its addresses, and the user template that its new users may take their values from.
class QX_API ModelDSContainer : public NModelDSDetails {
protected:
    ModelDSContainer(const NModelInit& init, std::uint32_t classType,
                     std::span<const AttributeRow> attributes);

    /// The template user, from its own template in or above this container if the user wants.
    /// Empty after a failure, which has been reported.
    Use<NModelDSDetails> CreateTemplate(std::string_view container) override;
};

class QX_API ModelDSORGANIZATIONAL_UNIT final : public ModelDSContainer {
public:
    static constexpr std::string_view kClassName = classes::kOrganizationalUnit;

    explicit ModelDSORGANIZATIONAL_UNIT(const NModelInit& init);

    /// Empty after a failure, which has been reported.
    static Use<ModelDSORGANIZATIONAL_UNIT> AddObject(std::string_view container,
                                                     std::string_view name);
};

class QX_API ModelDSORGANIZATION final : public ModelDSContainer {
public:
    static constexpr std::string_view kClassName = classes::kOrganization;

    explicit ModelDSORGANIZATION(const NModelInit& init);

    /// At the top of the tree if the container is empty or the root. Empty after a failure, which
    /// has been reported.
    static Use<ModelDSORGANIZATION> AddObject(std::string_view container, std::string_view name);
};

class QX_API ModelDSCOUNTRY final : public NModelDSDetails {
public:
    static constexpr std::string_view kClassName = classes::kCountry;

    explicit ModelDSCOUNTRY(const NModelInit& init);

    /// Always at the top of the tree, whatever the container. Empty after a failure, which has
    /// been reported.
    static Use<ModelDSCOUNTRY> AddObject(std::string_view container, std::string_view name);
};
