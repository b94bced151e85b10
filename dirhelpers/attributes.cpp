#include "dirhelpers/attributes.h"

#include <algorithm>

#include "client/qxnet/objects.h"
#include "platform/system/text.h"

namespace {

/// Leaves room for the longest value that an attribute can have.
constexpr std::size_t kReplySize = 63 * 1024;

DSAttrNameNode& DSAddAttrNameToList(std::string_view name, Syntax syntax, DSAttrNameList& list) {
    const auto known = std::ranges::find_if(
        list, [&](const DSAttrNameNode& node) { return EqualsIgnoringCase(node.name, name); });
    DSAttrNameNode& node = known != list.end() ? *known : list.emplace_back(std::string(name));
    node.syntax = syntax;
    return node;
}

DsResult TakeAttribute(ContextHandle context, Buf_T& reply, DSAttrNameList& list) {
    std::string name;
    std::uint32_t count = 0;
    Syntax syntax{};
    if (const DsResult result = QXDSGetAttrName(context, reply, name, count, syntax)) return result;

    DSAttrNameNode& node = DSAddAttrNameToList(name, syntax, list);
    for (; count > 0; --count) {
        DsValue value;
        if (const DsResult result = QXDSGetAttrVal(context, reply, syntax, &value)) return result;
        node.values.push_back(std::move(value));
    }
    return kSuccess;
}

}  // namespace

DsResult DSReadObjectAttributes(ContextHandle context, std::string_view object,
                                DSAttrNameList& list,
                                std::initializer_list<std::string_view> names) {
    list.clear();
    for (const std::string_view name : names) DSAddAttrNameToList(name, Syntax::kUnknown, list);

    Buf_T request;
    DsResult result = QXDSInitBuf(context, DsOperation::kRead, request);
    for (const DSAttrNameNode& node : list) {
        if (result == kSuccess) result = QXDSPutAttrName(context, request, node.name);
    }
    if (result == kSuccess) result = DSLoadAttrValues(context, object, &request, list);
    return result == kErrNoSuchAttribute ? kSuccess : result;
}

DsResult DSLoadAttrValues(ContextHandle context, std::string_view object, const Buf_T* request,
                          DSAttrNameList& list) {
    Buf_T reply(kReplySize);
    DsIteration iteration(context, DsOperation::kRead);
    DsResult result = kSuccess;
    do {
        std::uint32_t count = 0;
        result = QXDSRead(context, object, InfoType::kValues, !request, request, iteration, &reply);
        if (result == kSuccess) result = QXDSGetAttrCount(context, reply, count);
        for (; result == kSuccess && count > 0; --count) {
            result = TakeAttribute(context, reply, list);
        }
    } while (result == kSuccess && iteration.HasMore());
    return result;
}
