#include "client/qxnet/buffer.h"

#include "client/qxnet/internal/answer.h"

using namespace qxnet;

namespace {

void Put(Message& request, Item item) {
    Require(request.Append(std::move(item)), kErrBufferFull);
    request.lastValueRefused = false;
}

DsResult PutName(std::string_view call, ContextHandle context, Buf_T& request,
                 std::string_view name) {
    return LocalCall(call, context, [&](const ContextState&) {
        Message& message = Message::Of(request);
        Require(message.Operation() && message.Operation() != DsOperation::kModifyObject,
                kErrBadVerb);
        Put(message, NameItem{std::string(name)});
    });
}

}  // namespace

Buf_T::Buf_T(std::size_t size) : message(std::make_unique<Message>(size)) {}
Buf_T::Buf_T(Buf_T&&) noexcept = default;
Buf_T& Buf_T::operator=(Buf_T&&) noexcept = default;
Buf_T::~Buf_T() = default;

DsResult QXDSAllocBuf(std::size_t size, Buf_T& buffer) {
    return LocalCall(__func__, [&] { Message::Allocate(buffer, size); });
}

DsResult QXDSFreeBuf(Buf_T& buffer) {
    return LocalCall(__func__, [&] { Message::Free(buffer); });
}

DsResult QXDSInitBuf(ContextHandle context, DsOperation operation, Buf_T& buffer) {
    return LocalCall(__func__, context,
                     [&](const ContextState&) { Message::Of(buffer).Reset(operation); });
}

DsResult QXDSPutAttrName(ContextHandle context, Buf_T& request, std::string_view attribute) {
    return PutName(__func__, context, request, attribute);
}

DsResult QXDSPutClassItem(ContextHandle context, Buf_T& request, std::string_view name) {
    return PutName(__func__, context, request, name);
}

DsResult QXDSPutChange(ContextHandle context, Buf_T& request, ChangeType type,
                       std::string_view attribute) {
    return LocalCall(__func__, context, [&](const ContextState&) {
        Put(Message::Of(request, DsOperation::kModifyObject),
            ChangeItem{type, std::string(attribute)});
    });
}

DsResult QXDSPutAttrVal(ContextHandle context, Buf_T& request, Syntax syntax,
                        const DsValue& value) {
    return LocalCall(__func__, context, [&](const ContextState&) {
        Message& message = Message::Of(request);
        const bool takesValues = message.Operation() == DsOperation::kAddObject ||
                                 message.Operation() == DsOperation::kModifyObject;
        Require(takesValues && !message.Items().empty(), kErrBadVerb);
        Require(HasSyntax(value, syntax), kErrBadSyntax);
        message.lastValueRefused = true;
        Put(message, ValueItem{value, syntax});
    });
}

DsResult qxnet::GetRecordCount(std::string_view call, ContextHandle context, Buf_T& reply,
                               std::uint32_t& count) {
    return LocalCall(call, context,
                     [&](const ContextState&) { count = Message::Of(reply).recordCount; });
}

DsResult QXDSGetObjectCount(ContextHandle context, Buf_T& reply, std::uint32_t& count) {
    return GetRecordCount(__func__, context, reply, count);
}

DsResult QXDSGetObjectName(ContextHandle context, Buf_T& reply, std::string& name,
                           std::uint32_t& attributeCount, DsObjectInfo& info) {
    return LocalCall(__func__, context, [&](const ContextState&) {
        ObjectItem object = Message::Of(reply).SkipTo<ObjectItem>();
        name = std::move(object.name);
        attributeCount = object.attributeCount;
        info = std::move(object.info);
    });
}

DsResult QXDSGetAttrCount(ContextHandle context, Buf_T& reply, std::uint32_t& count) {
    return GetRecordCount(__func__, context, reply, count);
}

DsResult QXDSGetAttrName(ContextHandle context, Buf_T& reply, std::string& attribute,
                         std::uint32_t& valueCount, Syntax& syntax) {
    return LocalCall(__func__, context, [&](const ContextState&) {
        AttributeItem item = Message::Of(reply).SkipTo<AttributeItem>();
        attribute = std::move(item.name);
        valueCount = item.valueCount;
        syntax = item.syntax;
    });
}

DsResult QXDSComputeAttrValSize(ContextHandle context, Buf_T& reply, Syntax syntax,
                                std::uint32_t& size) {
    return LocalCall(__func__, context, [&](const ContextState&) {
        const ValueItem& item = Message::Of(reply).Peek<ValueItem>();
        Require(HasSyntax(item.value, syntax), kErrBadSyntax);
        size = WireSize(item);
    });
}

DsResult QXDSGetAttrVal(ContextHandle context, Buf_T& reply, Syntax syntax, DsValue* value) {
    return LocalCall(__func__, context, [&](const ContextState&) {
        ValueItem item = Message::Of(reply).Take<ValueItem>();
        if (!value) return;
        Require(HasSyntax(item.value, syntax), kErrBadSyntax);
        *value = std::move(item.value);
    });
}
