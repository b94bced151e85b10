#pragma once

// Requests to the directory, on the shared context.

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "client/qxnet/buffer.h"

/// A value for one of an object's attributes.
struct AttributeValue {
    std::string attribute;
    Syntax syntax;
    DsValue value;
};

struct ValueChange {
    ChangeType type;
    AttributeValue value;
};

// These report their own failures.

/// A buffer that is prepared for the operation.
QX_API std::optional<Buf_T> DSMakeBuf(DsOperation operation);
QX_API DsResult DSPutAttrName(Buf_T& request, std::string_view attribute);
QX_API DsResult DSPutAttrVal(Buf_T& request, Syntax syntax, const DsValue& value);
/// Creates an object, and answers whether it has.
QX_API bool DSAddObject(std::string_view object, std::string_view className,
                        const std::vector<AttributeValue>& values = {});

// These report nothing.

/// A change and the values that belong to it.
QX_API DsResult DSPutChange(Buf_T& request, ChangeType type, std::string_view attribute,
                            Syntax syntax, std::span<const DsValue> values = {});
/// Makes all of the changes or none, in one request of their own.
QX_API DsResult DSModifyObject(std::string_view object, std::span<const ValueChange> changes);
/// The same for changes of one type.
QX_API DsResult DSModifyValues(std::string_view object, ChangeType type,
                               const std::vector<AttributeValue>& values);
/// Begins the subject's equivalence to an object for ChangeType::kOverwriteValue, and ends it for
/// any other.
QX_API DsResult DSModifySecurityEquiv(std::string_view subject, std::string_view equalTo,
                                      ChangeType type);

// These tell the user what a result means, unless it is success, and answer whether it is.

QX_API bool CheckAdded(DsResult result);
/// For a change to `object`, be it the other side of a pair.
QX_API bool CheckModified(std::string_view object, DsResult result);
