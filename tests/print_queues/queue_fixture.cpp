/*
 * Gives the print queue tests two views of the same jobs. Grid, Rows and SelectJob work on the
 * list in the window, while Jobs, Job, AddJob and the status calls open the network and ask the
 * queue itself. A test compares the two to see whether the console shows and stores what it
 * should.
 */
#include "tests/print_queues/queue_fixture.h"

#include "controls/details/mpew_window.h"
#include "network/directory/directory.h"
#include "network/network.h"
#include "network/print/queue_jobs.h"
#include "network/servers/connections.h"
#include "resources/print_queues/queues.h"

namespace {

// Reads up to the first zero byte, so the field must contain one.
template <std::size_t N>
std::string TextOf(const std::array<char, N>& field) {
    return {field.data()};
}

network::Connection AsSystem(network::Network& open, std::string_view server = "MAIN") {
    return {.server = network::Servers(open).Get(server), .user = network::kSystemId};
}

}  // namespace

std::vector<std::string> QueueTest::PageTitles() const {
    return console.Items(GetDlgItem(console.ActiveWindow(), MpewWindow::kPageList));
}

// Needs the Job List page to be open, since the grid is looked up afresh on each call.
NClub& QueueTest::Grid() const {
    return *dynamic_cast<NClub*>(TWindowsObject::FromHandle(console.Find(job_list::kGrid)));
}

// A row reads as name, bar and status, with a star when selected, such as "BUDGET|Held*".
std::vector<std::string> QueueTest::Rows() const {
    const NClub& grid = Grid();
    std::vector<std::string> rows;
    for (int row = 0; row < grid.CountRows(); ++row) {
        rows.push_back(grid.GetString(row, 1).value_or("") + "|" +
                       grid.GetString(row, 4).value_or("") + (grid.IsSelected(row) ? "*" : ""));
    }
    return rows;
}

Console& QueueTest::SelectJob(std::string_view name, Mouse mouse) {
    const NClub& grid = Grid();
    for (int row = 0; row < grid.CountRows(); ++row) {
        // Matches the start of the name and takes the first such row, unlike Job, which wants the
        // whole name.
        if (grid.GetString(row, 1).value_or("").starts_with(name)) {
            const Rect bounds = grid.GetRowRect(row).value();
            // The click goes to the middle of the row's height. With control held in mouse, the
            // row joins those already selected.
            return console.Click(job_list::kGrid, {bounds.left + 60, bounds.Center().y}, mouse);
        }
    }
    ADD_FAILURE() << "No job " << name;
    return console;
}

std::vector<QXQueueJobStruct> QueueTest::Jobs(std::string_view queue) const {
    std::vector<QXQueueJobStruct> jobs;
    network.Do([&](network::Network& open) {
        network::print::QueueJobs server(open, AsSystem(open));
        const ObjectId id = open.GetDirectory().IdOf(queue);
        const QueueJobList list = server.List(id, 0);
        // Reads at most 250 jobs, so a queue of 300 yields its first 250.
        for (std::uint32_t index = 0; index < std::min<std::uint32_t>(list.total, 250); ++index) {
            jobs.push_back(server.Read(id, list.jobs[index]));
        }
    });
    return jobs;
}

QXQueueJobStruct QueueTest::Job(std::string_view name) const {
    for (const QXQueueJobStruct& job : Jobs()) {
        if (TextOf(job.client.bannerName) == name) return job;
    }
    // The failure does not stop the test, which goes on with an empty job.
    ADD_FAILURE() << "No job " << name;
    return {};
}

std::uint32_t QueueTest::AddJob(std::string_view name, std::string_view owner,
                                std::string_view queue) {
    std::uint32_t number = 0;
    network.Do([&](network::Network& open) {
        network::print::QueueJobs server(open, AsSystem(open));
        network::print::NewQueueJob job;
        job.entry.clientId = open.GetDirectory().IdOf(owner);
        // Only 12 characters are kept, so Job would not find a longer name.
        std::ranges::copy(name.substr(0, 12), job.entry.client.bannerName.begin());
        number = server.Add(open.GetDirectory().IdOf(queue), job);
    });
    return number;
}

void QueueTest::RemoveJob(std::string_view name) {
    const std::uint32_t number = Job(name).jobNumber;
    network.Do([&](network::Network& open) {
        network::print::QueueJobs server(open, AsSystem(open));
        server.Remove(open.GetDirectory().IdOf(kLaserQueue), number);
    });
}

std::uint32_t QueueTest::QueueStatus() const {
    std::uint32_t status = 0;
    network.Do([&](network::Network& open) {
        network::print::QueueJobs server(open, AsSystem(open));
        status = server.Status(open.GetDirectory().IdOf(kLaserQueue));
    });
    return status;
}

void QueueTest::SetQueueStatus(std::uint32_t status) {
    network.Do([&](network::Network& open) {
        network::print::QueueJobs server(open, AsSystem(open));
        server.SetStatus(open.GetDirectory().IdOf(kLaserQueue), status);
    });
}

void QueueTest::SetClock(int seconds) {
    network.SetClock("MAIN", seconds);
}
