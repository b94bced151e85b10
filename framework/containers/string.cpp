#include "framework/containers/string.h"

#include "platform/system/text.h"

namespace {

std::size_t OffsetOf(std::string_view text, std::size_t position) {
    return FirstCharacters(text, position).size();
}

}  // namespace

std::size_t NString::NSstrlen() const {
    return CharacterCount(*this);
}

std::optional<std::size_t> NString::Index(std::string_view part, std::size_t start) const {
    const std::size_t offset = find(part, OffsetOf(*this, start));
    if (offset >= size()) return std::nullopt;
    return CharacterCount({data(), offset});
}

void NString::Upper() {
    assign(ToUpper(*this));
}

void NString::Truncate(std::size_t length) {
    resize(OffsetOf(*this, length));
}

void NString::Remove(std::size_t position, std::size_t count) {
    const std::size_t length = NSstrlen();
    if (position > length || count > length - position) return;
    const std::size_t first = OffsetOf(*this, position);
    erase(first, OffsetOf(*this, position + count) - first);
}

void NString::Insert(std::size_t position, std::string_view part) {
    if (position <= NSstrlen()) insert(OffsetOf(*this, position), part);
}

std::vector<std::string_view> QXLSTRTOK(std::string_view text, std::string_view delimiters) {
    std::vector<std::string_view> tokens;
    std::size_t start = 0;
    for (std::size_t offset = 0; offset < text.size();) {
        const std::size_t next = NextCharacter(text, offset);
        if (delimiters.find(text.substr(offset, next - offset)) != std::string_view::npos) {
            if (offset > start) tokens.push_back(text.substr(start, offset - start));
            start = next;
        }
        offset = next;
    }
    if (start < text.size()) tokens.push_back(text.substr(start));
    return tokens;
}
