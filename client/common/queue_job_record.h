#pragma once

// A job of a server's print queue, as servers hand it out and take it back: exact bytes. Numbers
// lie in this processor's order unless they are marked high-low.

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <ctime>
#include <optional>

/// A year, month, day, hour, minute and second, a byte each. The year has two digits: 80 to 99
/// are 1980 to 1999, 0 to 79 are 2000 to 2079. Months count from 1.
using QueueJobTime = std::array<std::uint8_t, 6>;

/// All six bytes 0xFF: the job is not deferred.
inline constexpr QueueJobTime kNoTargetTime{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};

// Its control flags.
inline constexpr std::uint16_t kJobOperatorHold = 0x80;
inline constexpr std::uint16_t kJobUserHold = 0x40;
/// The job is still being added, and its file written.
inline constexpr std::uint16_t kJobEntryOpen = 0x20;
inline constexpr std::uint16_t kJobHolds = kJobOperatorHold | kJobUserHold;

// The print flags of its print job record.
inline constexpr std::uint16_t kPrintNoFormFeed = 0x0800;
inline constexpr std::uint16_t kPrintNotify = 0x1000;
inline constexpr std::uint16_t kPrintText = 0x4000;
inline constexpr std::uint16_t kPrintBanner = 0x8000;

/// What the printing program keeps in a job's client area. Texts end with a zero byte.
struct QueuePrintJob {
    std::uint8_t unused0 = 0;
    std::uint8_t tabSize = 0;
    /// High-low.
    std::uint16_t copies = 0;
    std::uint16_t printFlags = 0;
    std::array<std::uint8_t, 4> unused6{};
    std::array<char, 13> formName{};
    std::array<std::uint8_t, 9> unused23{};
    /// Shown as the job's name.
    std::array<char, 13> bannerName{};
    std::array<char, 13> bannerFile{};
    std::array<std::uint8_t, 94> unused58{};
};
static_assert(sizeof(QueuePrintJob) == 152);
static_assert(offsetof(QueuePrintJob, formName) == 10 &&
              offsetof(QueuePrintJob, bannerName) == 32 &&
              offsetof(QueuePrintJob, bannerFile) == 45);

#pragma pack(push, 1)
struct QXQueueJobStruct {
    std::uint16_t clientStation = 0;
    std::array<std::uint8_t, 6> unused2{};
    std::uint32_t clientId = 0;
    std::array<std::uint8_t, 4> unused12{};
    QueueJobTime targetTime = kNoTargetTime;
    QueueJobTime entryTime{};
    std::uint32_t jobNumber = 0;
    /// High-low: the number of the job's form.
    std::uint16_t jobType = 0;
    /// Its place in the queue, from 1.
    std::uint16_t position = 0;
    std::uint16_t controlFlags = 0;
    std::array<std::uint8_t, 26> unused38{};
    /// Not 0 while a print server prints the job.
    std::uint32_t servicingServer = 0;
    std::array<char, 50> description{};
    QueuePrintJob client{};
};
#pragma pack(pop)
static_assert(sizeof(QXQueueJobStruct) == 270);
static_assert(offsetof(QXQueueJobStruct, targetTime) == 16 &&
              offsetof(QXQueueJobStruct, jobNumber) == 28 &&
              offsetof(QXQueueJobStruct, controlFlags) == 36 &&
              offsetof(QXQueueJobStruct, servicingServer) == 64 &&
              offsetof(QXQueueJobStruct, description) == 68 &&
              offsetof(QXQueueJobStruct, client) == 118);
static_assert(std::endian::native == std::endian::little);

/// How many job numbers one reply of a queue's job list holds.
inline constexpr std::size_t kJobsPerReply = 250;

struct QueueJobList {
    /// Of the whole queue, however many this reply holds.
    std::uint32_t total = 0;
    /// How many job numbers this reply holds.
    std::uint32_t count = 0;
    std::array<std::uint32_t, kJobsPerReply> jobs{};
};
static_assert(sizeof(QueueJobList) == 1008);

// The operator flags of a queue's status: a set bit forbids.
inline constexpr std::uint32_t kQueueNoSubmit = 0x01;
inline constexpr std::uint32_t kQueueNoNewServers = 0x02;
inline constexpr std::uint32_t kQueueNoService = 0x04;

/// In local time.
QueueJobTime ToQueueJobTime(std::time_t time);
/// None for kNoTargetTime, and for bytes that are no time.
std::optional<std::time_t> FromQueueJobTime(const QueueJobTime& time);

/// The copies of a print job record, which lie high-low.
constexpr std::uint16_t CopiesOf(const QueuePrintJob& job) {
    return __builtin_bswap16(job.copies);
}
constexpr void SetCopies(QueuePrintJob& job, std::uint16_t copies) {
    job.copies = __builtin_bswap16(copies);
}
