#include "pages/files/salvage_sort.h"

#include <unordered_map>
#include <vector>

#include "platform/system/text.h"

namespace qxpagesc {
namespace {

/// Orders as CompareText, by the text's key, which is made once.
class Ordered {
public:
    Ordered(std::string_view text, std::optional<std::string>& key) : text(text), key(key) {
        if (!key) key = SortKey(text);
    }

    int Compare(const Ordered& other) const {
        if (const int order = key->compare(*other.key)) return order < 0 ? -1 : 1;
        // Lower case comes first.
        const int order = other.text.compare(text);
        return order == 0 ? 0 : order < 0 ? -1 : 1;
    }

private:
    std::string_view text;
    const std::optional<std::string>& key;
};

int CompareNames(const DeletedFileFacts& a, const DeletedFileFacts& b) {
    return Ordered(a.name, a.keys.name).Compare(Ordered(b.name, b.keys.name));
}

/// The newer first.
int NewerFirst(std::uint16_t a, std::uint16_t b) {
    return a == b ? 0 : a > b ? -1 : 1;
}

int ByDeletion(const DeletedFileFacts& a, const DeletedFileFacts& b) {
    if (const int date = NewerFirst(a.deletedDate, b.deletedDate)) return date;
    return NewerFirst(a.deletedTime, b.deletedTime);
}

/// The text after the first dot, and what comes before it.
struct NameParts {
    std::string_view base;
    std::string_view extension;
    bool hasExtension;
};

NameParts PartsOf(std::string_view name) {
    const std::size_t dot = name.find('.');
    if (dot == name.npos) return {name, {}, false};
    return {name.substr(0, dot), name.substr(dot + 1), true};
}

int ByType(const DeletedFileFacts& a, const DeletedFileFacts& b) {
    const NameParts first = PartsOf(a.name);
    const NameParts second = PartsOf(b.name);
    if (first.hasExtension != second.hasExtension) return first.hasExtension ? 1 : -1;
    const Ordered extension(first.extension, a.keys.extension);
    if (const int order = extension.Compare(Ordered(second.extension, b.keys.extension))) {
        return order;
    }
    return Ordered(first.base, a.keys.base).Compare(Ordered(second.base, b.keys.base));
}

int BySize(const DeletedFileFacts& a, const DeletedFileFacts& b) {
    if (a.size != b.size) return a.size < b.size ? -1 : 1;
    return CompareNames(a, b);
}

int ByDeletor(const DeletedFileFacts& a, const DeletedFileFacts& b) {
    const Ordered deletor(a.deletor, a.keys.deletor);
    if (const int order = deletor.Compare(Ordered(b.deletor, b.keys.deletor))) return order;
    return CompareNames(a, b);
}

/// The first eight bytes of a key as one number, which orders as they do: those past its end count
/// as zeros, and a key that ends there orders before any longer one that it begins.
std::uint64_t LeadingBytes(std::string_view key) {
    std::uint64_t lead = 0;
    for (std::size_t at = 0; at < sizeof lead; ++at) {
        lead = lead << 8 | (at < key.size() ? static_cast<unsigned char>(key[at]) : 0u);
    }
    return lead;
}

}  // namespace

int CompareDeletedFiles(const DeletedFileFacts& a, const DeletedFileFacts& b, SalvageSortKey key) {
    int order = 0;
    switch (key) {
    case SalvageSortKey::kFileName: order = CompareNames(a, b); break;
    case SalvageSortKey::kDeletor: order = ByDeletor(a, b); break;
    case SalvageSortKey::kDeletionDate: break;
    case SalvageSortKey::kFileSize: order = BySize(a, b); break;
    case SalvageSortKey::kFileType: order = ByType(a, b); break;
    }
    return order ? order : ByDeletion(a, b);
}

std::uint64_t OrderLead(const DeletedFileFacts& file, SalvageSortKey key) {
    const DeletedFileFacts::Keys& keys = file.keys;
    switch (key) {
    case SalvageSortKey::kFileName: return LeadingBytes(keys.name.value());
    case SalvageSortKey::kDeletor: return LeadingBytes(keys.deletor.value());
    case SalvageSortKey::kDeletionDate:
        // The newer first.
        return std::uint64_t{0xFFFFu - file.deletedDate} << 16 | (0xFFFFu - file.deletedTime);
    case SalvageSortKey::kFileSize:
        return std::uint64_t{file.size} << 32 | LeadingBytes(keys.name.value()) >> 32;
    case SalvageSortKey::kFileType: {
        // Those without an extension first.
        const std::uint64_t extended = PartsOf(file.name).hasExtension;
        return extended << 63 | LeadingBytes(keys.extension.value()) >> 1;
    }
    }
    return 0;
}

void MakeSortKeys(std::span<DeletedFileFacts* const> files, SalvageSortKey key) {
    // Each text that lacks its key, once, with the keys that wait for it.
    std::unordered_map<std::string_view, std::size_t> wanted;
    std::vector<std::string_view> texts;
    std::vector<std::pair<std::optional<std::string>*, std::size_t>> waiting;
    const auto want = [&](std::string_view text, std::optional<std::string>& kept) {
        if (kept) return;
        const auto [known, isNew] = wanted.try_emplace(text, texts.size());
        if (isNew) texts.push_back(text);
        waiting.emplace_back(&kept, known->second);
    };
    for (DeletedFileFacts* file : files) {
        DeletedFileFacts::Keys& keys = file->keys;
        switch (key) {
        case SalvageSortKey::kDeletionDate: break;
        case SalvageSortKey::kDeletor: want(file->deletor, keys.deletor); [[fallthrough]];
        case SalvageSortKey::kFileName:
        case SalvageSortKey::kFileSize: want(file->name, keys.name); break;
        case SalvageSortKey::kFileType: {
            const NameParts parts = PartsOf(file->name);
            want(parts.extension, keys.extension);
            want(parts.base, keys.base);
            break;
        }
        }
    }
    // Many are made on several threads.
    SortKeys made;
    made.Replace(texts.size(), [&texts](std::size_t i) -> std::string_view& { return texts[i]; });
    for (const auto& [kept, text] : waiting) kept->emplace(texts[text]);
}

std::size_t StartGap(std::size_t count) {
    std::size_t gap = 1;
    while (3 * gap + 1 < count) gap = 3 * gap + 1;
    return gap;
}

}  // namespace qxpagesc
