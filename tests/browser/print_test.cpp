/*
 * Prints the tree to a PDF file and counts its pages, for one and for two columns. A print goes
 * through the dialog, the count is taken from the finished file, and the file is then moved away
 * so that the next print starts without it. The long test sizes its tree from the measured rows of
 * a column, so that the last page is exactly full.
 */
#include <fstream>
#include <regex>

#include "platform/windows/printing.h"
#include "resources/browser/help_contexts.h"
#include "tests/browser/browser_test.h"

namespace {

using namespace testing;

class Printing : public BrowserTest {
protected:
    /// Prints the tree into the console's file and answers the number of pages.
    int Print(bool twoColumns) {
        const bool checked = console.Frame().Printing().Columns() == 2;
        console.Menu("Object", "Print...");
        // The check box is a toggle that starts from the console's present setting, so it is
        // clicked only when that differs from what is wanted.
        if (checked != twoColumns) {
            console.Click("Print in Two Columns");
        }
        console.Click("Print");
        const int pages = PagesOf(console.PrintedFile());
        Keep("browser_" + std::to_string(twoColumns ? 2 : 1) + "_columns.pdf");
        return pages;
    }

    /// Moves the printed file away, among the pictures if the test writes any.
    void Keep(const std::string& name) const {
        const char* pictures = std::getenv("TESSARK_PICTURES");
        const std::filesystem::path kept =
            pictures ? std::filesystem::path(pictures) / name : network.Home() / name;
        std::filesystem::rename(console.PrintedFile(), kept);
    }

    static int PagesOf(const std::filesystem::path& file) {
        std::ifstream stream(file, std::ios::binary);
        const std::string pdf{std::istreambuf_iterator<char>(stream), {}};
        // A page object has the type Page, while the node that gathers the pages has the type
        // Pages; the final [^s] keeps the latter out of the count.
        static const std::regex page("/Type\\s*/Page[^s]");
        return static_cast<int>(std::distance(std::sregex_iterator(pdf.begin(), pdf.end(), page),
                                              std::sregex_iterator()));
    }

    /// The rows that fill one column of a page.
    int RowsPerColumn() {
        PrinterContext printer{PrinterSettings(network.Home() / "measure.pdf")};
        return printer.Extent().height / console.Browser().MeasureItem(printer) - 3;
    }
};

TEST_F(Printing, PrintsTheTreeInTwoColumnsOrInOne) {
    console.Expand("Sales.Acme").Expand("Finance.Acme");
    console.Menu("Object", "Print...").Screenshot("print_dialog");
    EXPECT_EQ(console.Click("Help").TakeHelp(), 32003);
    console.Click("Cancel");

    EXPECT_EQ(Print(true), 1);
    EXPECT_EQ(Print(false), 1);
    console.Menu("Object", "Print Setup...");
    EXPECT_EQ(console.Click("Help").TakeHelp(), 32004);
    console.Click("Cancel");
}

class LongPrint : public Printing {
protected:
    // Left empty so that the test calls BrowserTest::SetUp itself.
    void SetUp() override {}
};

TEST_F(LongPrint, AFullLastPageIsFollowedByNoOther) {
    BrowserTest::SetUp();
    const int lines = RowsPerColumn();
    const int rows = console.Browser().GetList().Count();
    console.Exit();
    // The container Bulk takes a row of its own, hence the 1. With 50 lines and 20 rows, 79 users
    // are added, and 20 + 1 + 79 = 100 rows fill two columns.
    network.AddBulkUsers(2 * lines - rows - 1);
    console.Launch().Select("Bulk.Acme").Press("Num+");
    ASSERT_EQ(console.Browser().GetList().Count(), 2 * lines);
    EXPECT_EQ(Print(true), 1);
    EXPECT_EQ(Print(false), 2);
    // The rows of Sales no longer fit, so a second page begins.
    console.Expand("Sales.Acme");
    EXPECT_EQ(Print(true), 2);
}

}  // namespace
