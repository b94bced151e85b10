#pragma once

// Requests are put into a buffer and replies are taken out of one, in order.

#include <cstddef>
#include <memory>

#include "client/common/ds_values.h"
#include "client/qxnet/context.h"

enum class DsOperation : std::uint32_t {
    kRead = 3,
    kList = 5,
    kSearch = 6,
    kAddObject = 7,
    kModifyObject = 9,
    kReadAttrDef = 12,
    kReadClassDef = 15,
    kListContainableClasses = 18,
    kListPartitions = 22,
    kSearchFilter = 28,
    kReadSyntaxes = 40,
};

inline constexpr std::size_t kDefaultBufferSize = 4096;

namespace qxnet {
class Message;
}

/// Holds as much as would fit into `size` bytes on the wire.
class QX_API Buf_T {
public:
    explicit Buf_T(std::size_t size = kDefaultBufferSize);
    Buf_T(Buf_T&&) noexcept;
    Buf_T& operator=(Buf_T&&) noexcept;
    ~Buf_T();

private:
    friend class qxnet::Message;
    std::unique_ptr<qxnet::Message> message;
};

/// Makes it an empty buffer of another size.
QX_API DsResult QXDSAllocBuf(std::size_t size, Buf_T& buffer);
/// Gives its room back before it is destroyed.
QX_API DsResult QXDSFreeBuf(Buf_T& buffer);
/// Empties it for a request. A buffer for a reply needs no preparing.
QX_API DsResult QXDSInitBuf(ContextHandle context, DsOperation operation, Buf_T& buffer);

// Requests. A put that answers kErrBufferFull changes nothing, so the request can still be sent;
// a change that had no room for any of its values is then left out.

QX_API DsResult QXDSPutAttrName(ContextHandle context, Buf_T& request, std::string_view attribute);
/// The name of a class or a syntax.
QX_API DsResult QXDSPutClassItem(ContextHandle context, Buf_T& request, std::string_view name);
QX_API DsResult QXDSPutChange(ContextHandle context, Buf_T& request, ChangeType type,
                              std::string_view attribute);
/// A value for the attribute or change that was put last.
QX_API DsResult QXDSPutAttrVal(ContextHandle context, Buf_T& request, Syntax syntax,
                               const DsValue& value);

// Replies. Asking for the next object, attribute or definition skips what is left of the last.

inline constexpr std::uint32_t kObjectIsAlias = 0x01;
inline constexpr std::uint32_t kObjectIsPartitionRoot = 0x02;
inline constexpr std::uint32_t kObjectIsContainer = 0x04;

struct DsObjectInfo {
    std::uint32_t flags = 0;
    std::uint32_t subordinateCount = 0;
    std::int64_t modificationTime = 0;
    std::string baseClass;

    bool IsAlias() const { return flags & kObjectIsAlias; }
    bool IsPartitionRoot() const { return flags & kObjectIsPartitionRoot; }
    bool IsContainer() const { return flags & kObjectIsContainer; }
};

QX_API DsResult QXDSGetObjectCount(ContextHandle context, Buf_T& reply, std::uint32_t& count);
QX_API DsResult QXDSGetObjectName(ContextHandle context, Buf_T& reply, std::string& name,
                                  std::uint32_t& attributeCount, DsObjectInfo& info);
/// Of a read's attributes, or of attribute definitions.
QX_API DsResult QXDSGetAttrCount(ContextHandle context, Buf_T& reply, std::uint32_t& count);
QX_API DsResult QXDSGetAttrName(ContextHandle context, Buf_T& reply, std::string& attribute,
                                std::uint32_t& valueCount, Syntax& syntax);
/// How many bytes of the reply the next value takes.
QX_API DsResult QXDSComputeAttrValSize(ContextHandle context, Buf_T& reply, Syntax syntax,
                                       std::uint32_t& size);
/// Takes the next value; null skips it.
QX_API DsResult QXDSGetAttrVal(ContextHandle context, Buf_T& reply, Syntax syntax, DsValue* value);

/// Takes the next value as the type of DsValue that its syntax uses.
template <typename T>
requires(!std::is_pointer_v<T>) DsResult
    QXDSGetAttrVal(ContextHandle context, Buf_T& reply, Syntax syntax, T& value) {
    DsValue any;
    if (const DsResult result = QXDSGetAttrVal(context, reply, syntax, &any)) return result;
    if constexpr (std::is_same_v<T, DsValue>) {
        value = std::move(any);
    } else {
        if (!std::holds_alternative<T>(any)) return kErrBadSyntax;
        value = std::get<T>(std::move(any));
    }
    return kSuccess;
}
