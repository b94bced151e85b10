// Texts are ordered by their folded forms: first as the language does, then byte by byte, so that
// two texts which the language cannot tell apart still have an order.

#include <memory>
#include <stdexcept>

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
    constexpr std::size_t kUsualOverhead = 8;
    const std::string folded = FoldCase(text);
    const icu::UnicodeString wide = icu::UnicodeString::fromUTF8(folded);
    std::string key(2 * folded.size() + kUsualOverhead, '\0');
    const auto fill = [&] {
        const std::size_t room = key.size();
        auto* bytes = reinterpret_cast<std::uint8_t*>(key.data());
        key.resize(Collator().getSortKey(wide, bytes, static_cast<std::int32_t>(room)));
        return key.size() <= room;
    };
    if (!fill()) fill();
    key += folded;  // The collator's key ends in its only NUL.
    return key;
}
