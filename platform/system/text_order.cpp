// Texts are ordered by their folded forms: first as the language does, then byte by byte, so that
// two texts which the language cannot tell apart still have an order.

#include <algorithm>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <system_error>
#include <thread>

#include <unicode/coll.h>

#include "platform/system/text.h"
#include "platform/system/user_locale.h"

namespace {

std::unique_ptr<icu::Collator> MakeCollator() {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::Collator> collator(
        icu::Collator::createInstance(platform_system::UserLocale("LC_COLLATE"), status));
    if (U_FAILURE(status)) {
        status = U_ZERO_ERROR;
        collator.reset(icu::Collator::createInstance(icu::Locale::getRoot(), status));
    }
    if (U_FAILURE(status)) throw std::runtime_error(u_errorName(status));
    collator->setAttribute(UCOL_STRENGTH, UCOL_SECONDARY, status);
    // Blanks count, so that lists of right-aligned numbers come out in numeric order.
    collator->setAttribute(UCOL_ALTERNATE_HANDLING, UCOL_NON_IGNORABLE, status);
    return collator;
}

const icu::Collator& Collator() {
    static const std::unique_ptr<icu::Collator> collator = MakeCollator();
    return *collator;
}

/// Room enough for the keys of most texts as long as this one.
std::size_t UsualKeySize(std::string_view text) {
    constexpr std::size_t kUsualOverhead = 8;
    return 3 * text.size() + kUsualOverhead;
}

/// Writes the key of a folded text to `out`, if it fits in `room` bytes, and answers its size.
std::size_t WriteKey(const icu::UnicodeString& wide, std::string_view folded, char* out,
                     std::size_t room) {
    const auto size = static_cast<std::size_t>(Collator().getSortKey(
        wide, reinterpret_cast<std::uint8_t*>(out), static_cast<std::int32_t>(room)));
    // The collator's key ends in its only NUL; the folded text orders what it cannot tell apart.
    if (size + folded.size() <= room) std::ranges::copy(folded, out + size);
    return size + folded.size();
}

int Sign(int order) {
    return (order > 0) - (order < 0);
}

}  // namespace

int CompareText(std::string_view a, std::string_view b) {
    const int order = CompareIgnoringCase(a, b);
    return order != 0 ? order : Sign(b.compare(a));  // Lower case comes first.
}

int CompareIgnoringCase(std::string_view a, std::string_view b) {
    const std::string left = FoldCase(a);
    const std::string right = FoldCase(b);
    UErrorCode status = U_ZERO_ERROR;
    const int order = Collator().compareUTF8(left, right, status);
    return order != 0 ? order : Sign(left.compare(right));
}

std::string SortKey(std::string_view text) {
    const std::string folded = FoldCase(text);
    const icu::UnicodeString wide = icu::UnicodeString::fromUTF8(folded);
    std::string key(UsualKeySize(folded), '\0');
    const std::size_t size = WriteKey(wide, folded, key.data(), key.size());
    if (size > key.size()) {
        key.resize(size);
        WriteKey(wide, folded, key.data(), size);
    }
    key.resize(size);
    return key;
}

std::string_view SortKeys::Add(std::string_view text) {
    const std::string folded = FoldCase(text);
    const icu::UnicodeString wide = icu::UnicodeString::fromUTF8(folded);
    const std::size_t size = WriteKey(wide, folded, next, room);
    if (size > room) {
        NewBlock(std::max(kBlockSize, size));
        WriteKey(wide, folded, next, room);
    }
    const std::string_view key(next, size);
    next += size;
    room -= size;
    return key;
}

void SortKeys::NewBlock(std::size_t size) {
    blocks.push_back(std::make_unique_for_overwrite<char[]>(size));
    next = blocks.back().get();
    room = size;
}

void SortKeys::Replace(std::size_t count,
                       const std::function<std::string_view&(std::size_t)>& text) {
    // Each thread gets at least that many, some milliseconds' work: a short list, made in less,
    // starts none.
    constexpr std::size_t kLeastPerThread = 2048;
    constexpr std::size_t kMostThreads = 4;
    const std::size_t threads = std::clamp<std::size_t>(
        std::min<std::size_t>(count / kLeastPerThread, std::thread::hardware_concurrency()), 1,
        kMostThreads);
    if (threads == 1) {
        for (std::size_t i = 0; i < count; ++i) text(i) = Add(text(i));
        return;
    }

    Collator();  // Made here, as it reads the environment.
    std::vector<SortKeys> parts(threads);
    // Their room comes from here: what a thread allocates stays with it once it is freed.
    for (std::size_t part = 0; part < threads; ++part) {
        std::size_t room = 0;
        for (std::size_t i = part * count / threads; i < (part + 1) * count / threads; ++i) {
            room += UsualKeySize(text(i));
        }
        parts[part].NewBlock(room);
    }
    {
        const auto make = [&](std::size_t part) {
            for (std::size_t i = part * count / threads; i < (part + 1) * count / threads; ++i) {
                text(i) = parts[part].Add(text(i));
            }
        };
        std::vector<std::jthread> workers;
        for (std::size_t part = 0; part < threads; ++part) {
            // A thread that the system will not start leaves its part to this one.
            try {
                workers.emplace_back(make, part);
            } catch (const std::system_error&) {
                make(part);
            }
        }
    }
    for (SortKeys& part : parts) std::ranges::move(part.blocks, std::back_inserter(blocks));
}
