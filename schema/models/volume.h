#pragma once

#include "schema/models/model_ds_details.h"

class NModelFSVolume;

/// A volume's object in the directory, and the bridge to its files: the browser expands it into
/// the volume's directories once the volume's own model has been built.
class QX_API NModelDSVolume final : public NModelDSDetails {
public:
    static constexpr std::string_view kClassName = classes::kVolume;

    explicit NModelDSVolume(const NModelInit& init);
    ~NModelDSVolume() override;

    /// Without a resource name, the server's volume SYS is meant. Empty after a failure, which has
    /// been reported.
    static Use<NModelDSVolume> AddObject(std::string_view container, std::string_view name,
                                         std::string_view hostServer,
                                         std::string_view hostResource = {});

    /// The model of the volume's root, built once and kept; null if the host server or the
    /// resource name cannot be read.
    NModelFSVolume* GetFSModel();
    /// The same for the volume object of that name. Shows nothing but what reading shows.
    static Use<NModelFSVolume> GetFSModel(std::string_view volumeObject,
                                          NUpdate* dependent = nullptr);

    // For other libraries, through the registry.

    /// That of the server of a volume object.
    static std::string ServerObjectName(const NModelQueryInit& ask);
    /// That of the volume object on which a file or directory lies.
    static std::string VolumeObjectName(const NModelQueryInit& ask);

    bool ReadDetails(AttributeNames names = {}) override;
    /// Also lets go of the volume's model.
    void DeleteDetails() override;
    DsResult ReadInfo() override;

    /// The volume's entries once its model is built, and before that the directory's listing.
    int GetSubords(NList<NModelInit>& records, const NBrowserFilterPrefs* filter) override;
    int GetSubordsCount(std::size_t& count) override;

private:
    void BuildFSModel();

    Use<NModel> fsModel;
};

/// Completes a server's name that is relative to `context`: a name without a trailing dot has the
/// whole context added, and each trailing dot takes the context's leftmost container away.
[[nodiscard]] QX_API std::string MakeDSServerName(std::string_view name, std::string_view context);
