#pragma once

// Reading some of an object's attributes without a model. Nothing here shows a message.

#include <initializer_list>
#include <vector>

#include "client/qxnet/buffer.h"

struct DSAttrNameNode {
    std::string name;
    /// Unknown until a read reports it.
    Syntax syntax = Syntax::kUnknown;
    std::vector<DsValue> values;

    /// Null if there is no value, or if the syntax uses another type.
    template <typename T = std::string>
    const T* First() const {
        return values.empty() ? nullptr : std::get_if<T>(&values.front());
    }
};

using DSAttrNameList = std::vector<DSAttrNameNode>;

/// Replaces the list by one node for each name, in their order, even when the read fails. The node
/// of an attribute that the object lacks, or that the user may not read, has no values.
DsResult DSReadObjectAttributes(ContextHandle context, std::string_view object,
                                DSAttrNameList& list,
                                std::initializer_list<std::string_view> names);

/// Adds the values of the attributes that `request` names to the list, or those of all attributes
/// if it is null. What was read before a failure stays.
DsResult DSLoadAttrValues(ContextHandle context, std::string_view object, const Buf_T* request,
                          DSAttrNameList& list);
