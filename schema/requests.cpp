#include "schema/requests.h"

#include "client/qxnet/objects.h"
#include "client/qxnet/rights.h"
#include "dircore/model_ds.h"
#include "framework/messages.h"
#include "resources/schema/model_strings.h"
#include "schema/outcomes.h"

using qxschema::Check;

namespace {

enum Location {
    kAllocBuffer = 100,
    kInitBuffer = 101,
    kPutName = 102,
    kPutValue = 103,
    kAdd = 104,
    kModify = 116,
};

constexpr std::size_t kModifyRequestSize = 32768;

bool PutValue(Buf_T& request, const AttributeValue& value) {
    return DSPutAttrName(request, value.attribute) == kSuccess &&
           DSPutAttrVal(request, value.syntax, value.value) == kSuccess;
}

}  // namespace

std::optional<Buf_T> DSMakeBuf(DsOperation operation) {
    Buf_T buffer;
    std::size_t size =
        operation == DsOperation::kModifyObject ? kModifyRequestSize : kDefaultBufferSize;
    DsResult made = QXDSAllocBuf(size, buffer);
    // Half as many changes are better than none.
    while (made == kErrNotEnoughMemory && (size /= 2) > kDefaultBufferSize) {
        made = QXDSAllocBuf(size, buffer);
    }
    const int message =
        made == kErrNotEnoughMemory ? str::kOutOfMemoryAdvice : str::kCannotAllocateBuffer;
    if (!Check(made, kAllocBuffer, message)) return std::nullopt;
    const DsResult prepared = QXDSInitBuf(NModelDS::context, operation, buffer);
    if (!Check(prepared, kInitBuffer, str::kCannotAllocateBuffer)) return std::nullopt;
    return buffer;
}

DsResult DSPutAttrName(Buf_T& request, std::string_view attribute) {
    const DsResult result = QXDSPutAttrName(NModelDS::context, request, attribute);
    Check(result, kPutName, str::kRequestFailed);
    return result;
}

DsResult DSPutAttrVal(Buf_T& request, Syntax syntax, const DsValue& value) {
    const DsResult result = QXDSPutAttrVal(NModelDS::context, request, syntax, value);
    Check(result, kPutValue, str::kRequestFailed);
    return result;
}

bool DSAddObject(std::string_view object, std::string_view className,
                 const std::vector<AttributeValue>& values) {
    std::optional<Buf_T> request = DSMakeBuf(DsOperation::kAddObject);
    if (!request) return false;
    for (const AttributeValue& value : values) {
        if (!PutValue(*request, value)) return false;
    }
    return PutValue(*request, {"Object Class", Syntax::kClassName, std::string(className)}) &&
           CheckAdded(QXDSAddObject(NModelDS::context, object, *request));
}

DsResult DSPutChange(Buf_T& request, ChangeType type, std::string_view attribute, Syntax syntax,
                     std::span<const DsValue> values) {
    const ContextHandle context = NModelDS::context;
    if (const DsResult result = QXDSPutChange(context, request, type, attribute)) return result;
    for (const DsValue& value : values) {
        if (const DsResult result = QXDSPutAttrVal(context, request, syntax, value)) return result;
    }
    return kSuccess;
}

DsResult DSModifyValues(std::string_view object, ChangeType type,
                        const std::vector<AttributeValue>& values) {
    std::vector<ValueChange> changes;
    for (const AttributeValue& value : values) changes.push_back({type, value});
    return DSModifyObject(object, changes);
}

DsResult DSModifyObject(std::string_view object, std::span<const ValueChange> changes) {
    Buf_T request(kModifyRequestSize);
    DsResult result = QXDSInitBuf(NModelDS::context, DsOperation::kModifyObject, request);
    for (const auto& [type, change] : changes) {
        if (result != kSuccess) break;
        result = DSPutChange(request, type, change.attribute, change.syntax, {&change.value, 1});
    }
    return result == kSuccess ? QXDSModifyObject(NModelDS::context, object, request) : result;
}

DsResult DSModifySecurityEquiv(std::string_view subject, std::string_view equalTo,
                               ChangeType type) {
    const auto call =
        type == ChangeType::kOverwriteValue ? QXDSAddSecurityEquiv : QXDSRemSecurityEquiv;
    return call(NModelDS::context, subject, equalTo);
}

bool CheckAdded(DsResult result) {
    return Check(result, kAdd, str::kCannotCreateObject,
                 {
                     {kErrSyntaxViolation, str::kIllegalObjectName},
                     {kErrIllegalContainment, str::kIllegalObjectName},
                     {kErrIllegalName, str::kIllegalObjectName},
                     {kErrEntryAlreadyExists, str::kObjectNameTaken},
                     {kErrDnTooLong, str::kFullNameTooLong},
                     {kErrRdnTooLong, str::kFullNameTooLong},
                     {kErrNoAccess, str::kInsufficientRights},
                 });
}

bool CheckModified(std::string_view object, DsResult result) {
    if (result != kErrNoAccess) return Check(result, kModify, str::kObjectNotModified);
    ShowError(ResourceString(str::kNoRightToModifyObject).append(object), str::kErrorCaption);
    return false;
}
