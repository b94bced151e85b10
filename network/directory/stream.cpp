#include "network/directory/stream.h"

#include "network/directory/directory.h"
#include "network/directory/rights.h"
#include "network/network.h"

namespace network {
namespace {

constexpr std::uint64_t kMaxStreamBytes = 64 << 20;

std::error_code ToErrorCode(int result) {
    switch (result) {
    case kSuccess: return {};
    case kErrNoAccess: return std::make_error_code(std::errc::permission_denied);
    case kErrNoSuchEntry: return std::make_error_code(std::errc::no_such_file_or_directory);
    case kErrNoSuchValue: return std::make_error_code(std::errc::device_or_resource_busy);
    default: return std::make_error_code(std::errc::io_error);
    }
}

class Stream final : public File {
public:
    Stream(const Entry& entry, std::string_view attribute, Octet_String_T value, bool isWritable)
        : entry(entry.id),
          attribute(attribute),
          stamp(PackDateTime(ToLocalTime(entry.modified))),
          stored(std::move(value)),
          contents(stored.bytes),
          isWritable(isWritable) {}

    ~Stream() override { std::ignore = Close(); }

    Result<std::size_t> Read(std::span<char> buffer) override {
        if (!isOpen) return std::errc::bad_file_descriptor;
        if (position >= contents.size()) return std::size_t{0};
        const std::size_t count = contents.copy(buffer.data(), buffer.size(), position);
        position += count;
        return count;
    }

    std::error_code Write(std::string_view data) override {
        const std::uint64_t end = position + data.size();
        if (const auto error = SetLength(std::max<std::uint64_t>(end, contents.size()))) {
            return error;
        }
        contents.replace(position, data.size(), data);
        position = end;
        return {};
    }

    std::error_code Seek(std::uint64_t offset) override {
        if (offset > kMaxStreamBytes) return std::make_error_code(std::errc::invalid_seek);
        position = offset;
        return {};
    }

    Result<std::uint64_t> Length() override { return contents.size(); }

    std::error_code SetLength(std::uint64_t length) override {
        if (!isOpen || !isWritable) return std::make_error_code(std::errc::bad_file_descriptor);
        if (length > kMaxStreamBytes) return std::make_error_code(std::errc::file_too_large);
        contents.resize(length);
        return {};
    }

    Result<PackedDateTime> Stamp() override { return stamp; }

    std::error_code SetStamp(PackedDateTime) override {
        return std::make_error_code(std::errc::operation_not_supported);
    }

    std::error_code Close() override {
        if (!std::exchange(isOpen, false) || contents == stored.bytes) return {};
        return ToErrorCode(Call("CloseStream", Access::kWrite, [this](Network& network) {
            Directory& directory = network.GetDirectory();
            Require(directory.Value<Octet_String_T>(entry, attribute) == stored, kErrNoSuchValue);
            directory.Modify(entry,
                             {ChangeType::kOverwriteValue, attribute, {Octet_String_T{contents}}});
        }));
    }

private:
    const EntryId entry;
    const std::string attribute;
    const PackedDateTime stamp;
    const Octet_String_T stored;
    std::string contents;
    std::uint64_t position = 0;
    const bool isWritable;
    bool isOpen = true;
};

}  // namespace

std::unique_ptr<File> OpenStream(const Directory& directory, EntryId entry,
                                 std::string_view attribute, StreamAccess access) {
    const AttributeDefinition& definition = AttributeNamed(attribute);
    Require(definition.syntax == Syntax::kStream, kErrSyntaxViolation);
    const bool isWritable = access == StreamAccess::kWrite;
    const Rights rights(directory, directory.GetCaller().id, entry);
    Require(rights.MaySee(definition, kAttrRead), kErrNoAccess);
    if (isWritable) Require(rights.ToAttribute(definition.name) & kAttrWrite, kErrNoAccess);

    std::optional<Octet_String_T> value = directory.Value<Octet_String_T>(entry, attribute);
    Require(value.has_value(), kErrNoSuchAttribute);
    return std::make_unique<Stream>(directory.Get(entry), definition.name, std::move(*value),
                                    isWritable);
}

}  // namespace network
