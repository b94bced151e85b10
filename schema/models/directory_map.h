#pragma once

#include "schema/models/model_ds_details.h"

/// A directory's name in the tree.
class QX_API ModelDSDIRECTORY_MAP final : public NModelDSDetails {
public:
    static constexpr std::string_view kClassName = classes::kDirectoryMap;

    explicit ModelDSDIRECTORY_MAP(const NModelInit& init);

    /// Its "Host Server" is the volume's object. Empty after a failure, which has been reported.
    static Use<ModelDSDIRECTORY_MAP> AddObject(std::string_view container, std::string_view name,
                                               const Path_T& directory);

private:
    bool CheckSyntaxErrors() override;
};
