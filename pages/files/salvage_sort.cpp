#include "pages/files/salvage_sort.h"

#include "platform/system/text.h"

namespace qxpagesc {
namespace {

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
    if (const int extension = CompareText(first.extension, second.extension)) return extension;
    return CompareText(first.base, second.base);
}

int BySize(const DeletedFileFacts& a, const DeletedFileFacts& b) {
    if (a.size != b.size) return a.size < b.size ? -1 : 1;
    return CompareText(a.name, b.name);
}

int ByDeletor(const DeletedFileFacts& a, const DeletedFileFacts& b) {
    if (const int deletor = CompareText(a.deletor, b.deletor)) return deletor;
    return CompareText(a.name, b.name);
}

}  // namespace

int CompareDeletedFiles(const DeletedFileFacts& a, const DeletedFileFacts& b, SalvageSortKey key) {
    int order = 0;
    switch (key) {
    case SalvageSortKey::kFileName: order = CompareText(a.name, b.name); break;
    case SalvageSortKey::kDeletor: order = ByDeletor(a, b); break;
    case SalvageSortKey::kDeletionDate: break;
    case SalvageSortKey::kFileSize: order = BySize(a, b); break;
    case SalvageSortKey::kFileType: order = ByType(a, b); break;
    }
    return order ? order : ByDeletion(a, b);
}

std::size_t StartGap(std::size_t count) {
    std::size_t gap = 1;
    while (3 * gap + 1 < count) gap = 3 * gap + 1;
    return gap;
}

}  // namespace qxpagesc
