#include "resources/print_common/print_layout.h"

#include "network/network.h"
#include "network/print/print_servers.h"
#include "tests/support/console/console_test.h"

namespace {

using testing::ElementsAre;
using namespace print_layout;

constexpr char kPrintHost[] = "PrintHost.Services.Acme";
constexpr char kQueue[] = "Laser Queue.Services.Acme";

class PrintLayout : public ConsoleTest {
protected:
    void Unload(bool immediately) {
        network.Do([&](network::Network& open) {
            network::print::PrintServers(open).Unload(network.IdOf(kPrintHost), immediately);
        });
    }
};

TEST_F(PrintLayout, AContainerShowsItsPrintServersPrintersQueuesAndOnDemandJobs) {
    console.Select("Services.Acme").Press("Enter").Page("Print Layout");
    EXPECT_THAT(console.Items(kTree),
                ElementsAre("Annex Host.Services.Acme", kPrintHost, "Laser.Services.Acme", kQueue));
    console.Open(kTree, kQueue);
    EXPECT_THAT(console.Items(kTree),
                ElementsAre("Annex Host.Services.Acme", kPrintHost, "Laser.Services.Acme", kQueue,
                            "SALES", "BUDGET", "PRICES", "MANUAL", "LABELS", "LEDGER"));
    console.Screenshot("print_layout_container");
    // A job is no node to open.
    console.Open(kTree, "BUDGET");
    EXPECT_EQ(console.Items(kTree).size(), 10u);
    console.Open(kTree, kPrintHost);
    EXPECT_THAT(console.Items(kTree), ElementsAre("Annex Host.Services.Acme", kPrintHost));
    console.Press("F1");
    EXPECT_EQ(console.TakeHelp(), help::kPrintLayout.number);
    console.Press("Esc");
}

TEST_F(PrintLayout, StatusShowsTheSelectedRowAndUpdateAsksAgain) {
    console.Select("Services.Acme").Press("Enter").Page("Print Layout");
    EXPECT_FALSE(console.IsEnabled(kStatusButton));
    console.Choose(kTree, kPrintHost).Click(kStatusButton);
    EXPECT_EQ(console.Title(), kPrintHost);
    EXPECT_EQ(console.Text(layout_peek::kStatus), "Running on Tessark Server: MAIN");
    EXPECT_EQ(console.Text(layout_peek::kVersion), "4.1");
    console.Screenshot("print_layout_server_peek").Press("F1");
    EXPECT_EQ(console.TakeHelp(), help::kPrintServerPeek.number);
    console.Click("Close");

    console.Choose(kTree, "Laser.Services.Acme").Click(kStatusButton);
    EXPECT_EQ(console.Text(layout_peek::kStatus), "Printing");
    console.Screenshot("print_layout_printer_peek").Click("Close");
    console.Choose(kTree, kQueue).Click(kStatusButton);
    EXPECT_EQ(console.Text(layout_peek::kStatus), "Currently Being Serviced.");
    EXPECT_EQ(console.Text(layout_peek::kJobCount), "6");
    EXPECT_EQ(console.Text(layout_peek::kVolume), "MAIN_SYS.Acme");
    console.Screenshot("print_layout_queue_peek").Click("Close");

    Unload(true);
    console.Click(kUpdate).Choose(kTree, kQueue).Click(kStatusButton);
    EXPECT_EQ(console.Text(layout_peek::kStatus), "Not Currently Being Serviced.");
    console.Click("Close").Choose(kTree, kPrintHost).Click(kStatusButton);
    EXPECT_EQ(console.Text(layout_peek::kStatus), "Down");
    console.Click("Close");
    console.Screenshot("print_layout_down").Press("Esc");
}

TEST_F(PrintLayout, APrintersPeekReadsItsConfiguration) {
    // Type 3, form 2, a buffer of 6 KB, forms kept together within each queue, a PostScript banner.
    std::string configuration(1072, '\0');
    for (const auto& [at, value] : {std::pair{0, 3}, {2, 2}, {4, 6}, {6, 1}, {10, 1}}) {
        configuration[at] = char(value);
    }
    network.Set("Laser.Services.Acme", "Printer Configuration", {Octet_String_T{configuration}});
    console.Select("Services.Acme").Press("Enter").Page("Print Layout");
    console.Choose(kTree, "Laser.Services.Acme").Click(kStatusButton);
    EXPECT_EQ(console.Text(layout_peek::kType), "ZUZ");
    EXPECT_EQ(console.Text(layout_peek::kBufferSize), "6");
    EXPECT_EQ(console.Text(layout_peek::kCurrentForm), "2");
    EXPECT_EQ(console.Text(layout_peek::kBannerType), "Postscript");
    EXPECT_EQ(console.Text(layout_peek::kServiceMode), "Minimize form changes within print queues");
    console.Click("Close").Press("Esc");
}

TEST_F(PrintLayout, APrintServerShowsItsOwnLayout) {
    console.Select(kPrintHost).Press("Enter").Page("Print Layout");
    EXPECT_THAT(console.Items(kTree), ElementsAre(kPrintHost, "Laser.Services.Acme", kQueue));
    console.Press("Esc");
}

TEST_F(PrintLayout, AQueueWhoseJobsMayNotBeReadSaysSoAndStaysClosed) {
    console.Select("Services.Acme").Press("Enter").Page("Print Layout");
    network.Fail("QXGetQueueJobList2", kErrNoQueueRights);
    console.Open(kTree, kQueue).Answer("You do not have sufficient rights");
    EXPECT_THAT(console.Items(kTree),
                ElementsAre("Annex Host.Services.Acme", kPrintHost, "Laser.Services.Acme", kQueue));
    console.Press("Esc");
}

}  // namespace
