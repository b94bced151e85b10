#pragma once

#include <optional>
#include <span>

#include "client/qxnet/schema.h"
#include "client/qxnet/search.h"
#include "network/store/refusal.h"

namespace qxnet {

struct NameItem {
    std::string name;
};

/// Stands before that many NameItems.
struct ListItem {
    std::uint32_t count;
};

struct ChangeItem {
    ChangeType type;
    std::string name;
};

struct ObjectItem {
    std::string name;
    DsObjectInfo info;
    std::uint32_t attributeCount = 0;
};

struct AttributeItem {
    std::string name;
    Syntax syntax;
    std::uint32_t valueCount = 0;
};

struct ValueItem {
    DsValue value;
    Syntax syntax;
};

/// One partition that a server holds a replica of.
struct PartitionItem {
    std::string root;
    std::uint32_t replicaType = 0;
};

template <typename Info>
struct DefinitionItem {
    std::string name;
    Info info;
};

using Item = std::variant<NameItem, ListItem, ChangeItem, ObjectItem, AttributeItem, ValueItem,
                          PartitionItem, DefinitionItem<DsAttrInfo>, DefinitionItem<DsClassInfo>,
                          DefinitionItem<DsSyntaxInfo>, FilterCursor::Item>;

std::size_t WireSize(const Item& item);
std::size_t WireSize(std::span<const Item> items);

/// The contents of a buffer: items, charged at the size that they would have on the wire.
class Message {
public:
    /// Refuses a buffer that has been freed.
    static Message& Of(const Buf_T& buffer);
    /// Also refuses one that was not prepared for the operation.
    static Message& Of(const Buf_T& buffer, DsOperation operation);
    static void Allocate(Buf_T& buffer, std::size_t size);
    static void Free(Buf_T& buffer);

    explicit Message(std::size_t capacity) : capacity(capacity) {}

    void Reset(DsOperation purpose);
    std::optional<DsOperation> Operation() const { return operation; }
    const std::vector<Item>& Items() const { return items; }

    bool HasRoom(std::size_t size) const { return used + size <= capacity; }
    /// False, and nothing is changed, if there is no room.
    bool Append(Item item);
    /// All of them or none.
    bool AppendAll(std::vector<Item> more);

    /// For completing the counts of an item once it is known how much fitted behind it.
    template <typename T>
    T& At(std::size_t index) {
        return std::get<T>(items[index]);
    }

    /// The next item, which must be of this kind.
    template <typename T>
    T& Peek() {
        network::Require(next < items.size() && std::holds_alternative<T>(items[next]),
                         kErrBufferEmpty);
        return At<T>(next);
    }

    template <typename T>
    T Take() {
        T item = std::move(Peek<T>());
        ++next;
        return item;
    }

    /// Passes over items of other kinds first.
    template <typename T>
    T SkipTo() {
        while (next < items.size() && !std::holds_alternative<T>(items[next])) ++next;
        return Take<T>();
    }

    /// How many objects, attributes or definitions a reply has.
    std::uint32_t recordCount = 0;
    /// Whether the latest put of a request found no room for a value.
    bool lastValueRefused = false;

private:
    std::size_t capacity;
    std::size_t used = 0;
    std::optional<DsOperation> operation;
    std::vector<Item> items;
    std::size_t next = 0;
};

/// The names in a request for that operation; none if there is no request.
std::vector<std::string> RequestedNames(const Buf_T* request, DsOperation operation);

}  // namespace qxnet
