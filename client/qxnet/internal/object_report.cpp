#include "client/qxnet/internal/object_report.h"

#include "network/directory/rights.h"

namespace qxnet {

DsObjectInfo Describe(const network::Directory& directory, const ContextState& context,
                      const network::Entry& entry) {
    if (entry.IsAlias() && (context.flags & kContextAliasTargetClass)) {
        DsObjectInfo info = Describe(directory, context, directory.Target(entry));
        info.flags = (info.flags & kObjectIsContainer) | kObjectIsAlias;
        return info;
    }
    return {.flags = (entry.IsAlias() ? kObjectIsAlias : 0) |
                     (entry.isPartitionRoot ? kObjectIsPartitionRoot : 0) |
                     (entry.IsContainer() ? kObjectIsContainer : 0),
            .subordinateCount = entry.subordinates,
            .modificationTime = entry.modified,
            .baseClass = std::string(entry.objectClass->name)};
}

AttributeReport::AttributeReport(const network::Directory& directory, const ContextState& context,
                                 const network::Entry& entry, const AttributeRequest& request,
                                 const network::Rights* rights) {
    const std::vector<std::string> names =
        request.all ? directory.AllowedAttributes(entry) : request.names;
    if (request.infoType == InfoType::kRights) {
        AddRights(rights ? *rights : network::Rights(directory, directory.GetCaller().id, entry.id),
                  names);
        return;
    }
    for (auto& [name, values] : directory.Read(entry, names, network::NameForm::kTyped, rights)) {
        const Syntax syntax = network::AttributeNamed(name).syntax;
        Pending& attribute = attributes.emplace_back(AttributeItem{std::move(name), syntax});
        if (request.infoType == InfoType::kNames) continue;
        for (DsValue& value : values) {
            attribute.values.push_back({context.FromFullNames(std::move(value), syntax), syntax});
        }
    }
}

void AttributeReport::AddRights(const network::Rights& rights, std::span<const std::string> names) {
    for (const std::string& name : names) {
        const network::AttributeDefinition* attribute = network::FindAttribute(name);
        if (!attribute || (attribute->flags & kAttrServerOnly)) continue;
        std::uint32_t held = rights.ToAttribute(attribute->name);
        if (rights.MaySee(*attribute, kAttrRead)) held |= kAttrRead | kAttrCompare;
        attributes.push_back({{std::string(attribute->name), Syntax::kInteger},
                              {{static_cast<std::int32_t>(held), Syntax::kInteger}}});
    }
}

std::size_t AttributeReport::Size() const {
    std::size_t size = 0;
    for (const auto& [head, values] : attributes) {
        size += WireSize(head);
        for (const ValueItem& value : values) size += WireSize(value);
    }
    return size;
}

std::uint32_t AttributeReport::MoveInto(Message& reply) {
    std::uint32_t count = 0;
    for (; !attributes.empty(); attributes.pop_front()) {
        auto& [head, values] = attributes.front();
        if (!reply.HasRoom(WireSize(head) + (values.empty() ? 0 : WireSize(values.front())))) break;
        const std::size_t index = reply.Items().size();
        reply.Append(head);
        ++count;
        for (; !values.empty() && reply.Append(values.front()); values.pop_front()) {
            ++reply.At<AttributeItem>(index).valueCount;
        }
        if (!values.empty()) break;
    }
    return count;
}

}  // namespace qxnet
