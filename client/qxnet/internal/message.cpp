#include "client/qxnet/internal/message.h"

#include "network/directory/value_codec.h"

namespace qxnet {
namespace {

using network::Require;

constexpr std::size_t kWord = 4;

/// A length, the bytes with a terminator, and padding to a whole word.
std::size_t FieldSize(std::string_view bytes) {
    return kWord + (bytes.size() + kWord) / kWord * kWord;
}

struct SizeOf {
    std::size_t operator()(const NameItem& item) const { return FieldSize(item.name); }
    std::size_t operator()(const ListItem&) const { return kWord; }
    std::size_t operator()(const ChangeItem& item) const {
        return FieldSize(item.name) + 2 * kWord;
    }
    std::size_t operator()(const ObjectItem& item) const {
        return FieldSize(item.name) + FieldSize(item.info.baseClass) + 4 * kWord;
    }
    std::size_t operator()(const AttributeItem& item) const {
        return FieldSize(item.name) + 2 * kWord;
    }
    std::size_t operator()(const ValueItem& item) const {
        return FieldSize(network::EncodeValue(item.value));
    }
    std::size_t operator()(const PartitionItem& item) const { return FieldSize(item.root) + kWord; }
    template <typename Info>
    std::size_t operator()(const DefinitionItem<Info>& item) const {
        return FieldSize(item.name) + sizeof(Info);
    }
    std::size_t operator()(const FilterCursor::Item& item) const {
        return kWord + FieldSize(network::EncodeValue(item.value));
    }
};

}  // namespace

std::size_t WireSize(const Item& item) {
    return std::visit(SizeOf(), item);
}

std::size_t WireSize(std::span<const Item> items) {
    std::size_t size = 0;
    for (const Item& item : items) size += WireSize(item);
    return size;
}

Message& Message::Of(const Buf_T& buffer) {
    Require(buffer.message != nullptr, kErrBadVerb);
    return *buffer.message;
}

Message& Message::Of(const Buf_T& buffer, DsOperation operation) {
    Message& message = Of(buffer);
    Require(message.operation == operation, kErrBadVerb);
    return message;
}

void Message::Allocate(Buf_T& buffer, std::size_t size) {
    buffer.message = std::make_unique<Message>(size);
}

void Message::Free(Buf_T& buffer) {
    buffer.message.reset();
}

void Message::Reset(DsOperation purpose) {
    operation = purpose;
    items.clear();
    used = kWord;
    next = 0;
    recordCount = 0;
    lastValueRefused = false;
}

bool Message::Append(Item item) {
    const std::size_t size = WireSize(item);
    if (!HasRoom(size)) return false;
    used += size;
    items.push_back(std::move(item));
    return true;
}

bool Message::AppendAll(std::vector<Item> more) {
    if (!HasRoom(WireSize(more))) return false;
    for (Item& item : more) Append(std::move(item));
    return true;
}

std::vector<std::string> RequestedNames(const Buf_T* request, DsOperation operation) {
    if (!request) return {};
    const Message& message = Message::Of(*request);
    // The attributes that a search returns may be asked for as for a read.
    Require(message.Operation() == operation ||
                (operation == DsOperation::kSearch && message.Operation() == DsOperation::kRead),
            kErrBadVerb);
    std::vector<std::string> names;
    for (const Item& item : message.Items()) {
        Require(std::holds_alternative<NameItem>(item), kErrBadVerb);
        names.push_back(std::get<NameItem>(item).name);
    }
    return names;
}

}  // namespace qxnet
