#pragma once

#include "schema/models/model_ds_details.h"

/// A printer. Its queues list it as a device, and its print server among their servers.
class QX_API ModelDSPRINTER final : public NModelDSDetails {
public:
    static constexpr std::string_view kClassName = classes::kPrinter;

    explicit ModelDSPRINTER(const NModelInit& init);

    /// Empty after a failure, which has been reported.
    static Use<ModelDSPRINTER> AddObject(std::string_view container, std::string_view name);

    /// Takes this printer away from the print server's; answers whether that was changed.
    bool ModifyPair(std::string_view printServer);
    /// Adds this printer to the queue's devices, or takes it away.
    bool ModifyQueuePair(std::string_view queue, ChangeType change);

private:
    void UpdatePairs() override;
    void UpdatePSPairs();
    void UpdateQueuePairs();
    std::string PrintServer() const;
};
