#pragma once

#include "schema/models/model_ds_details.h"

/// A print server. Its printers name it in turn, and it gets rights to them and their queues.
class QX_API ModelDSPRINT_SERVER final : public NModelDSDetails {
public:
    static constexpr std::string_view kClassName = classes::kPrintServer;

    explicit ModelDSPRINT_SERVER(const NModelInit& init);

    /// Empty after a failure, which has been reported.
    static Use<ModelDSPRINT_SERVER> AddObject(std::string_view container, std::string_view name);

    /// Makes the printer this server's under the number, or takes it away; answers whether the
    /// printer was changed.
    bool ModifyPair(std::string_view printer, std::uint32_t number, ChangeType change);
    /// Adds this server to the queue's, unless it is there; answers whether the queue was changed.
    bool ModifyQueuePair(std::string_view queue);

private:
    void UpdatePairs() override;
};
