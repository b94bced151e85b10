#include "pages/files/nfs_fields.h"

#include <algorithm>

#include "platform/system/format.h"

namespace qxpagesc {
namespace {

constexpr std::size_t kMaxNameLength = 31;
constexpr std::uint32_t kTypeMask = 0xF000;

std::uint32_t Read(std::span<const std::uint8_t> bytes) {
    std::uint32_t value = 0;
    for (std::size_t i = std::min<std::size_t>(bytes.size(), 4); i-- > 0;)
        value = value << 8 | bytes[i];
    return value;
}

}  // namespace

std::uint32_t NfsNumber(std::string_view bytes) {
    return Read({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()});
}

void ParseNfsDefinitions(std::span<const std::uint8_t> buffer, std::size_t count, bool first,
                         std::vector<NfsField>& fields, std::size_t* total) {
    std::size_t at = 0;
    if (first) {
        if (buffer.size() < 2) return;
        if (total) *total = Read(buffer.first(2));
        at = 2;
    }
    for (std::size_t read = 0; read < count; ++read) {
        if (buffer.size() - at < 7) return;
        NfsField field;
        field.id = Read(buffer.subspan(at, 4));
        field.type = buffer[at + 4];
        field.size = static_cast<std::uint16_t>(Read(buffer.subspan(at + 5, 2)));
        at += 7;
        const auto name = buffer.subspan(at);
        const auto end = std::ranges::find(name, 0);
        if (end == name.end()) return;
        field.name.assign(name.begin(), end);
        if (field.name.size() > kMaxNameLength) field.name.resize(kMaxNameLength);
        at += static_cast<std::size_t>(end - name.begin()) + 1;
        fields.push_back(std::move(field));
    }
}

std::size_t ParseNfsValues(std::span<const std::uint8_t> buffer, std::size_t count,
                           std::span<NfsField* const> fields) {
    std::size_t at = 0;
    std::size_t read = 0;
    for (; read < count && read < fields.size(); ++read) {
        NfsField& field = *fields[read];
        const auto rest = buffer.subspan(at);
        std::size_t length = 0;
        if (field.type <= 3) {
            length = field.size;
            if (length > rest.size()) break;
            field.value.emplace(rest.begin(), rest.begin() + static_cast<std::ptrdiff_t>(length));
        } else if (field.type == 4) {
            const auto end = std::ranges::find(rest, 0);
            if (end == rest.end()) break;
            field.value.emplace(rest.begin(), end);
            length = field.value->size() + 1;
        } else if (field.type == 5) {
            if (rest.empty() || std::size_t{rest[0]} + 1 > rest.size()) break;
            length = std::size_t{rest[0]} + 1;
            field.value.emplace(rest.begin() + 1,
                                rest.begin() + static_cast<std::ptrdiff_t>(length));
        } else {
            // Nothing says how long a value of another type is, so nothing after it is read.
            return read;
        }
        at += length;
    }
    return read;
}

std::string FormatNFSRights(std::uint32_t mode) {
    std::string text = "[";
    switch (mode & kTypeMask) {
    case 0x1000: text += 'p'; break;
    case 0x2000: text += 'c'; break;
    case 0x4000: text += 'd'; break;
    case 0x6000: text += 'b'; break;
    case 0xA000: text += 'l'; break;
    case 0xC000: text += 's'; break;
    default: text += '-';
    }
    for (int bit = 8; bit >= 0; --bit) {
        text += mode & (1U << bit) ? "xwr"[bit % 3] : '-';
    }
    return text + ']';
}

std::string NfsFieldText(const NfsField& field) {
    if (!field.value) return {};
    const std::uint32_t number =
        NfsNumber(field.value->substr(0, std::min<std::size_t>(4, field.size)));
    switch (field.type) {
    case 0:
    case 3: return std::to_string(number);
    case 1: return FormatNFSRights(number);
    case 2: return Format("0x%lX", number);
    case 4:
    case 5: return *field.value;
    default: return {};
    }
}

}  // namespace qxpagesc
