/*
 * Declares the model of a computer object, whose reading and saving come from NModelDSDetails.
 */
#pragma once

#include "schema/models/model_ds_details.h"

class QX_API ModelDSCOMPUTER final : public NModelDSDetails {
public:
    static constexpr std::string_view kClassName = classes::kComputer;

    explicit ModelDSCOMPUTER(const NModelInit& init);

    /// Empty after a failure, which has been reported.
    static Use<ModelDSCOMPUTER> AddObject(std::string_view container, std::string_view name);

private:
    // True if "Owner" or "Server" has an error; ReportRefusal then adds no general message.
    bool CheckSyntaxErrors() override;
};
