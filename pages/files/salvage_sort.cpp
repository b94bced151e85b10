#include "pages/files/salvage_sort.h"

#include <numeric>
#include <tuple>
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
    DeletedFileFacts::Apart& restOfA = a.keys.Rest();
    DeletedFileFacts::Apart& restOfB = b.keys.Rest();
    const Ordered extension(first.extension, restOfA.extension);
    if (const int order = extension.Compare(Ordered(second.extension, restOfB.extension))) {
        return order;
    }
    return Ordered(first.base, restOfA.base).Compare(Ordered(second.base, restOfB.base));
}

int BySize(const DeletedFileFacts& a, const DeletedFileFacts& b) {
    if (a.size != b.size) return a.size < b.size ? -1 : 1;
    return CompareNames(a, b);
}

int ByDeletor(const DeletedFileFacts& a, const DeletedFileFacts& b) {
    DeletedFileFacts::Apart& restOfA = a.keys.Rest();
    DeletedFileFacts::Apart& restOfB = b.keys.Rest();
    const Ordered deletor(restOfA.deletor, restOfA.deletorKey);
    if (const int order = deletor.Compare(Ordered(restOfB.deletor, restOfB.deletorKey))) {
        return order;
    }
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

/// A text's place among others, and then the first bytes of the key that orders the files of the
/// same place. A place too large for its bits says only that the file comes after those of the
/// places that fit, and so does the lead.
std::uint64_t PlaceThenKey(std::uint32_t place, int placeBits, std::string_view key) {
    constexpr int kKeyBits = 40;
    const std::uint64_t last = (std::uint64_t{1} << placeBits) - 1;
    if (place >= last) return last << kKeyBits;
    return std::uint64_t{place} << kKeyBits | LeadingBytes(key) >> (64 - kKeyBits);
}

/// Numbers the distinct texts that `of(file)` gives, with their keys made, in the order in which
/// Ordered compares them, and gives each file the number of its own.
template <typename Of>
void Place(std::span<DeletedFileFacts* const> files, Of of) {
    struct Text {
        std::string_view text;
        std::optional<std::string>* key;
    };
    std::unordered_map<std::string_view, std::uint32_t> known;
    std::vector<Text> distinct;
    std::vector<std::uint32_t> which(files.size());
    for (std::size_t at = 0; at < files.size(); ++at) {
        const auto [text, key, place] = of(*files[at]);
        const auto [found, isNew] =
            known.try_emplace(text, static_cast<std::uint32_t>(distinct.size()));
        if (isNew) distinct.push_back({text, &key});
        which[at] = found->second;
    }
    std::vector<std::uint32_t> order(distinct.size());
    std::iota(order.begin(), order.end(), 0u);
    std::ranges::sort(order, [&distinct](std::uint32_t a, std::uint32_t b) {
        return Ordered(distinct[a].text, *distinct[a].key)
                   .Compare(Ordered(distinct[b].text, *distinct[b].key)) < 0;
    });
    std::vector<std::uint32_t> placeOf(distinct.size());
    for (std::uint32_t place = 0; place < order.size(); ++place) placeOf[order[place]] = place;
    for (std::size_t at = 0; at < files.size(); ++at) {
        std::get<2>(of(*files[at])) = placeOf[which[at]];
    }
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
    DeletedFileFacts::Keys& keys = file.keys;
    switch (key) {
    case SalvageSortKey::kFileName: return LeadingBytes(keys.name.value());
    case SalvageSortKey::kDeletor:
        return PlaceThenKey(keys.Rest().deletorPlace, 24, keys.name.value());
    case SalvageSortKey::kDeletionDate:
        // The newer first.
        return std::uint64_t{0xFFFFu - file.deletedDate} << 16 | (0xFFFFu - file.deletedTime);
    case SalvageSortKey::kFileSize:
        return std::uint64_t{file.size} << 32 | LeadingBytes(keys.name.value()) >> 32;
    case SalvageSortKey::kFileType: {
        // Those without an extension first.
        const std::uint64_t extended = PartsOf(file.name).hasExtension;
        const DeletedFileFacts::Apart& rest = keys.Rest();
        return extended << 63 | PlaceThenKey(rest.extensionPlace, 23, rest.base.value());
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
        case SalvageSortKey::kDeletor: {
            DeletedFileFacts::Apart& rest = keys.Rest();
            want(rest.deletor, rest.deletorKey);
            want(file->name, keys.name);
            break;
        }
        case SalvageSortKey::kFileName:
        case SalvageSortKey::kFileSize: want(file->name, keys.name); break;
        case SalvageSortKey::kFileType: {
            const NameParts parts = PartsOf(file->name);
            DeletedFileFacts::Apart& rest = keys.Rest();
            want(parts.extension, rest.extension);
            want(parts.base, rest.base);
            break;
        }
        }
    }
    // Many are made on several threads.
    SortKeys made;
    made.Replace(texts.size(), [&texts](std::size_t i) -> std::string_view& { return texts[i]; });
    for (const auto& [kept, text] : waiting) kept->emplace(texts[text]);

    using Of = std::tuple<std::string_view, std::optional<std::string>&, std::uint32_t&>;
    if (key == SalvageSortKey::kDeletor) {
        Place(files, [](DeletedFileFacts& file) {
            DeletedFileFacts::Apart& rest = file.keys.Rest();
            return Of(rest.deletor, rest.deletorKey, rest.deletorPlace);
        });
    } else if (key == SalvageSortKey::kFileType) {
        Place(files, [](DeletedFileFacts& file) {
            DeletedFileFacts::Apart& rest = file.keys.Rest();
            return Of(PartsOf(file.name).extension, rest.extension, rest.extensionPlace);
        });
    }
}

std::size_t StartGap(std::size_t count) {
    std::size_t gap = 1;
    while (3 * gap + 1 < count) gap = 3 * gap + 1;
    return gap;
}

}  // namespace qxpagesc
