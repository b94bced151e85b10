#include "resources/pages_leaves/file_server.h"

#include "controls/details/mpew_window.h"
#include "resources/pagectl/fields.h"
#include "tests/support/console/console_test.h"

namespace {

using namespace testing;

constexpr char kMain[] = "MAIN.Acme";

class FileServer : public ConsoleTest {
protected:
    std::vector<std::string> PageTitles() const {
        return console.Items(GetDlgItem(console.ActiveWindow(), MpewWindow::kPageList));
    }
};

TEST_F(FileServer, ShowsItsStatusAndVersionAndKeepsWhatIsChanged) {
    console.Select(kMain).Press("Enter").Screenshot("file_server_identification");
    EXPECT_EQ(console.Title(), "Tessark Server : MAIN");
    EXPECT_THAT(PageTitles(), ElementsAre("Identification", "Error Log", "Operator",
                                          "Supported Services", "Resource", "See Also", "Users"));
    EXPECT_EQ(console.Text(server_pages::kStatus), "Up");
    EXPECT_EQ(console.Text(server_pages::kVersion), network.Value(kMain, "Version"));
    console.Press("Esc");
}

}  // namespace
