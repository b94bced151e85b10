// Texts are ordered by their folded forms: first as the language does, then byte by byte, so that
// two texts which the language cannot tell apart still have an order.

#include "platform/system/text_order.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <future>
#include <iterator>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <stop_token>
#include <system_error>
#include <thread>
#include <utility>

#include <unicode/coll.h>
#include <unicode/utf8.h>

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

/// The order of two folded texts: as the language orders them, then byte by byte.
int CompareFolded(std::string_view left, std::string_view right) {
    UErrorCode status = U_ZERO_ERROR;
    const int order = Collator().compareUTF8(left, right, status);
    return order != 0 ? order : Sign(left.compare(right));
}

/// FoldCase into room that is kept from one text to the next.
void Fold(std::string_view text, std::string& folded) {
    const auto ascii = [](char byte) { return U8_IS_SINGLE(byte); };
    if (!std::ranges::all_of(text, ascii)) {
        folded = FoldCase(text);
        return;
    }
    folded.assign(text);
    for (char& byte : folded) byte = byte >= 'A' && byte <= 'Z' ? byte - 'A' + 'a' : byte;
}

/// How many threads share the work on `count` texts.
std::size_t ThreadsFor(std::size_t count) {
    // Each thread gets at least that many, some milliseconds' work: a short list, made in less,
    // starts none.
    constexpr std::size_t kLeastPerThread = 2048;
    constexpr std::size_t kMostThreads = 4;
    // The system reads its count of processors from a file each time that it is asked.
    if (count < 2 * kLeastPerThread) return 1;
    return std::clamp<std::size_t>(
        std::min<std::size_t>(count / kLeastPerThread, std::thread::hardware_concurrency()), 1,
        kMostThreads);
}

/// Calls `work(part, first, end)` for each of `parts` equal ranges of `count` texts, each on a
/// thread of its own where there are several, and returns once all are done.
void InParts(std::size_t parts, std::size_t count,
             const std::function<void(std::size_t, std::size_t, std::size_t)>& work) {
    const auto one = [&](std::size_t part) {
        work(part, part * count / parts, (part + 1) * count / parts);
    };
    if (parts == 1) return one(0);
    Collator();  // Made here, as it reads the environment.
    std::vector<std::jthread> workers;
    for (std::size_t part = 0; part < parts; ++part) {
        // A thread that the system will not start leaves its part to this one.
        try {
            workers.emplace_back(one, part);
        } catch (const std::system_error&) {
            one(part);
        }
    }
}

}  // namespace

int CompareText(std::string_view a, std::string_view b) {
    const int order = CompareIgnoringCase(a, b);
    return order != 0 ? order : Sign(b.compare(a));  // Lower case comes first.
}

int CompareIgnoringCase(std::string_view a, std::string_view b) {
    return CompareFolded(FoldCase(a), FoldCase(b));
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
    const std::size_t threads = ThreadsFor(count);
    if (threads == 1) {
        for (std::size_t i = 0; i < count; ++i) text(i) = Add(text(i));
        return;
    }

    std::vector<SortKeys> parts(threads);
    // Their room comes from here: what a thread allocates stays with it once it is freed.
    for (std::size_t part = 0; part < threads; ++part) {
        std::size_t room = 0;
        for (std::size_t i = part * count / threads; i < (part + 1) * count / threads; ++i) {
            room += UsualKeySize(text(i));
        }
        parts[part].NewBlock(room);
    }
    InParts(threads, count, [&](std::size_t part, std::size_t first, std::size_t end) {
        for (std::size_t i = first; i < end; ++i) text(i) = parts[part].Add(text(i));
    });
    for (SortKeys& part : parts) std::ranges::move(part.blocks, std::back_inserter(blocks));
}

struct SortKeysAsTheyCome::Workers {
    using Work = std::packaged_task<std::vector<std::string>()>;

    /// Keys the batches as they come, and once it is told to stop, those still waiting.
    void Serve(const std::stop_token& stop) {
        for (;;) {
            std::unique_lock lock(mutex);
            if (!coming.wait(lock, stop, [this] { return !waiting.empty(); })) return;
            Work work = First();
            lock.unlock();
            work();
        }
    }
    /// The batch that has waited longest, if one waits.
    std::optional<Work> Untaken() {
        const std::lock_guard lock(mutex);
        if (waiting.empty()) return std::nullopt;
        return First();
    }
    /// Takes the first batch that waits, under the lock.
    Work First() {
        Work first = std::move(waiting.front());
        waiting.pop_front();
        return first;
    }
    void Send(Work work) {
        {
            const std::lock_guard lock(mutex);
            waiting.push_back(std::move(work));
        }
        coming.notify_one();
    }

    std::mutex mutex;
    std::condition_variable_any coming;
    std::deque<Work> waiting;
    /// Last, so that they stop before what they serve from goes.
    std::vector<std::jthread> threads;
};

SortKeysAsTheyCome::SortKeysAsTheyCome() : workers(std::make_unique<Workers>()) {}

// The threads, told to stop as they go, first key the batches that none has begun.
SortKeysAsTheyCome::~SortKeysAsTheyCome() = default;

void SortKeysAsTheyCome::Add(std::string_view text) {
    batch.emplace_back(text);
    if (batch.size() == batchSize) Send();
}

void SortKeysAsTheyCome::Send() {
    Workers::Work work([texts = std::exchange(batch, {})]() mutable {
        for (std::string& text : texts) text = SortKey(text);
        return std::move(texts);
    });
    batchSize = std::min(2 * batchSize, kLargestBatch);
    batch.reserve(batchSize);
    made.push_back(work.get_future());
    workers->Send(std::move(work));
    // The threads start with the first batches, and then serve the rest. Where the system starts
    // none, the batches are keyed when their keys are taken.
    if (workers->threads.size() < kThreads) {
        Collator();  // Made here, as it reads the environment.
        try {
            workers->threads.emplace_back(
                [workers = workers.get()](const std::stop_token& stop) { workers->Serve(stop); });
        } catch (const std::system_error&) {
        }
    }
}

void SortKeysAsTheyCome::Take(const std::function<void(std::string&&)>& take) {
    // The last batch, and those that no thread has begun, are keyed here while the threads finish
    // theirs.
    std::vector<std::string> last = std::exchange(batch, {});
    batchSize = kFirstBatch;
    for (std::string& text : last) text = SortKey(text);
    while (std::optional<Workers::Work> work = workers->Untaken()) (*work)();
    for (auto& part : std::exchange(made, {})) {
        for (std::string& key : part.get()) take(std::move(key));
    }
    for (std::string& key : last) take(std::move(key));
}

bool InOrderIgnoringCase(std::size_t count,
                         const std::function<std::string_view(std::size_t)>& text) {
    std::atomic<bool> inOrder = true;
    // Each part compares its first text with the one before it, too.
    InParts(ThreadsFor(count), count, [&](std::size_t, std::size_t first, std::size_t end) {
        std::string folded;
        std::string before;
        if (first > 0) Fold(text(first - 1), before);
        for (std::size_t i = first; i < end && inOrder.load(std::memory_order_relaxed); ++i) {
            Fold(text(i), folded);
            if (i > 0 && CompareFolded(before, folded) > 0) inOrder = false;
            std::swap(before, folded);
        }
    });
    return inOrder;
}

std::vector<std::size_t> OrderIgnoringCase(
    std::size_t count, const std::function<std::string_view(std::size_t)>& text) {
    if (InOrderIgnoringCase(count, text)) return {};
    // Collating each text once is far cheaper than at every comparison.
    struct Keyed {
        std::string_view key;
        std::size_t index;
    };
    std::vector<Keyed> keyed;
    keyed.reserve(count);
    for (std::size_t i = 0; i < count; ++i) keyed.push_back({text(i), i});
    SortKeys keys;
    keys.Replace(count, [&](std::size_t i) -> std::string_view& { return keyed[i].key; });
    std::ranges::stable_sort(keyed, {}, &Keyed::key);
    std::vector<std::size_t> order;
    order.reserve(count);
    for (const Keyed& each : keyed) order.push_back(each.index);
    return order;
}
