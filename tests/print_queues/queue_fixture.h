#pragma once

#include "client/common/queue_job_record.h"
#include "controls/grid/club.h"
#include "tests/support/console/console_test.h"

inline constexpr char kLaserQueue[] = "Laser Queue.Services.Acme";

/// The console, with helpers that look at a queue's details and read its jobs from the network.
class QueueTest : public ConsoleTest {
protected:
    std::vector<std::string> PageTitles() const;
    NClub& Grid() const;
    /// "name|state" of each row, with "*" after the selected ones.
    std::vector<std::string> Rows() const;
    Console& SelectJob(std::string_view name, Mouse mouse = {});

    /// As the network keeps them, in their order.
    std::vector<QXQueueJobStruct> Jobs(std::string_view queue = kLaserQueue) const;
    QXQueueJobStruct Job(std::string_view name) const;
    /// Adds a ready job of that name as its server does.
    std::uint32_t AddJob(std::string_view name, std::string_view owner = "Ann.Sales.Acme",
                         std::string_view queue = kLaserQueue);
    /// As its server does once the job is printed.
    void RemoveJob(std::string_view name);
    std::uint32_t QueueStatus() const;
    void SetQueueStatus(std::uint32_t status);
    void SetClock(int seconds);
};
