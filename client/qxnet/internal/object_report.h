#pragma once

#include <deque>

#include "client/qxnet/internal/context_state.h"
#include "client/qxnet/internal/message.h"

namespace qxnet {

DsObjectInfo Describe(const network::Directory& directory, const ContextState& context,
                      const network::Entry& entry);

/// What a read or a search wants to know of an object's attributes.
struct AttributeRequest {
    InfoType infoType;
    bool all;
    std::vector<std::string> names;
};

/// Attributes on their way into one reply or several.
class AttributeReport {
public:
    AttributeReport() = default;
    /// `rights` are the caller's to the object, if they are known already.
    AttributeReport(const network::Directory& directory, const ContextState& context,
                    const network::Entry& entry, const AttributeRequest& request,
                    const network::Rights* rights = nullptr);

    bool IsEmpty() const { return attributes.empty(); }
    std::size_t Size() const;
    /// Moves as much into the reply as fits, and answers how many attributes that touched.
    std::uint32_t MoveInto(Message& reply);

private:
    struct Pending {
        AttributeItem head;
        std::deque<ValueItem> values;
    };

    void AddRights(const network::Rights& rights, std::span<const std::string> names);

    std::deque<Pending> attributes;
};

}  // namespace qxnet
