#include "dircore/class_attributes.h"

#include "client/qxnet/schema.h"

namespace {

DsResult TakeClass(ContextHandle context, Buf_T& reply, std::vector<std::string>& attributes) {
    std::string name;
    DsClassInfo info;
    DsResult result = QXDSGetClassDef(context, reply, name, info);
    for (int list = 0; !result && list < kClassListCount; ++list) {
        std::uint32_t count = 0;
        result = QXDSGetClassItemCount(context, reply, count);
        for (; !result && count > 0; --count) {
            result = QXDSGetClassItem(context, reply, name);
            if (!result && static_cast<ClassList>(list) >= ClassList::kNaming) {
                attributes.push_back(name);
            }
        }
    }
    return result;
}

}  // namespace

DsResult ReadAttributesOfClass(ContextHandle context, std::string_view className,
                               std::vector<std::string>& attributes) {
    Buf_T request;
    DsResult result = QXDSInitBuf(context, DsOperation::kReadClassDef, request);
    if (!result) result = QXDSPutClassItem(context, request, className);
    if (result) return result;

    Buf_T reply;
    DsIteration iteration(context, DsOperation::kReadClassDef);
    do {
        std::uint32_t count = 0;
        result = QXDSReadClassDef(context, SchemaInfo::kExpandedDefinitions, /*all=*/false,
                                  &request, iteration, reply);
        if (!result) result = QXDSGetClassDefCount(context, reply, count);
        for (; !result && count > 0; --count) result = TakeClass(context, reply, attributes);
    } while (!result && iteration.HasMore());
    return result;
}

DsResult ReadAttributesOfClass(ContextHandle context, std::string_view className,
                               std::set<std::string>& attributes) {
    std::vector<std::string> inOrder;
    const DsResult result = ReadAttributesOfClass(context, className, inOrder);
    attributes.insert(inOrder.begin(), inOrder.end());
    return result;
}
