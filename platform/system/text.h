#pragma once

// Text is UTF-8 everywhere. A character of several bytes counts as one and is never cut.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/system/export.h"

// Characters. A byte that is not valid UTF-8 counts as a character of its own.

QX_API bool IsValidUtf8(std::string_view text);
QX_API std::size_t CharacterCount(std::string_view text);
/// The offset of the character after, or before, the one at `offset`; stops at the text's ends.
QX_API std::size_t NextCharacter(std::string_view text, std::size_t offset);
QX_API std::size_t PreviousCharacter(std::string_view text, std::size_t offset);
/// The character at `offset`, or 0 at the end of the text.
QX_API char32_t CharacterAt(std::string_view text, std::size_t offset);
QX_API std::string ToUtf8(char32_t character);
QX_API std::string_view FirstCharacters(std::string_view text, std::size_t count);
/// As many whole characters as fit into `bytes`.
QX_API std::string_view FirstBytes(std::string_view text, std::size_t bytes);
QX_API bool IsLetter(char32_t character);
QX_API bool IsLetterOrDigit(char32_t character);

// Case and order.

/// These keep every character's offset: one whose other case has another length stays as it is.
QX_API std::string ToUpper(std::string_view text);
QX_API std::string ToLower(std::string_view text);
QX_API char32_t ToUpper(char32_t character);
/// A key that is the same for texts that differ only in case.
QX_API std::string FoldCase(std::string_view text);
QX_API bool EqualsIgnoringCase(std::string_view a, std::string_view b);
/// The same for texts that are equal ignoring case: the hash of the folded text.
QX_API std::size_t HashIgnoringCase(std::string_view text);
QX_API bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix);
/// The order of the user's language; 0 only for equal texts.
QX_API int CompareText(std::string_view a, std::string_view b);
/// The order of the user's language; 0 only for texts that differ at most in case.
QX_API int CompareIgnoringCase(std::string_view a, std::string_view b);
/// A key whose bytes order as CompareIgnoringCase does, for sorting many texts.
QX_API std::string SortKey(std::string_view text);

/// Whether each of `count` texts orders no later than the next, as CompareIgnoringCase orders them;
/// `text(i)` is the i-th, which lasts as long as the call. Many are compared on several threads at
/// once, which call `text` too. It takes no room for their keys, and is quicker than making them
/// where, as mostly, they are in order.
QX_API bool InOrderIgnoringCase(std::size_t count,
                                const std::function<std::string_view(std::size_t)>& text);

/// The keys of many texts, kept end to end in large blocks: a string for each would take an
/// allocation, and with it as many bytes again.
class QX_API SortKeys {
public:
    /// The text's SortKey, valid as long as this object.
    std::string_view Add(std::string_view text);
    /// Replaces each of `count` texts by its key; `text(i)` is the place of the i-th. Many are
    /// made on several threads at once, which call `text` too.
    void Replace(std::size_t count, const std::function<std::string_view&(std::size_t)>& text);

private:
    static constexpr std::size_t kBlockSize = 64 << 10;

    void NewBlock(std::size_t size);

    std::vector<std::unique_ptr<char[]>> blocks;
    char* next = nullptr;
    std::size_t room = 0;
};

/// Makes the SortKey of each text handed to it on a few threads of its own, a batch at a time,
/// while the caller goes on: of texts that come one by one from a slower source, as a listing's
/// names do, most are keyed by the time the last one comes.
class QX_API SortKeysAsTheyCome {
public:
    SortKeysAsTheyCome();
    SortKeysAsTheyCome(const SortKeysAsTheyCome&) = delete;
    SortKeysAsTheyCome& operator=(const SortKeysAsTheyCome&) = delete;
    /// Waits for the keys still being made.
    ~SortKeysAsTheyCome();

    void Add(std::string_view text);
    /// Hands `take` the key of each text added, in the order that they came, each batch as soon
    /// as it is made; the next text added starts anew.
    void Take(const std::function<void(std::string&&)>& take);

private:
    /// The first batches are small, so that the threads start early; those after them larger,
    /// as each that a thread is woken for costs the caller some 10 to 40 us.
    static constexpr std::size_t kFirstBatch = 128;
    static constexpr std::size_t kLargestBatch = 512;
    static constexpr std::size_t kThreads = 4;

    /// The batches waiting for a thread, and the threads.
    struct Workers;

    void Send();

    std::vector<std::string> batch;
    std::size_t batchSize = kFirstBatch;
    std::vector<std::future<std::vector<std::string>>> made;
    std::unique_ptr<Workers> workers;
};

// Text that crosses to and from a server. Both sides speak UTF-8, so nothing changes.

inline std::string AnsiToOem(std::string_view text) {
    return std::string(text);
}
inline std::string OemToAnsi(std::string_view text) {
    return std::string(text);
}

// Pieces.

QX_API std::string_view Trim(std::string_view text);
/// Every field between separators, empty ones included.
QX_API std::vector<std::string_view> Split(std::string_view text, char separator);
/// The whole text as a number, blanks around it allowed.
QX_API std::optional<std::int64_t> ParseInteger(std::string_view text, int base = 10);
/// The number that the text starts with after any blanks, or 0.
QX_API std::int64_t LeadingInteger(std::string_view text);

// Fixed-width fields of stored records.

/// The field's text up to its first NUL.
QX_API std::string_view FieldText(std::span<const char> field);
/// Stores the text and fills the rest with NULs, at least one. Refuses a text that does not fit.
[[nodiscard]] QX_API bool StoreFieldText(std::span<char> field, std::string_view text);
