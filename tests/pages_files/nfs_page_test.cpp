#include "controls/details/mpew_window.h"
#include "resources/pages_files/file_pages.h"
#include "tests/support/console/console_test.h"
#include "tests/support/network/test_files.h"

namespace {

using namespace testing;

class NfsPage : public ConsoleTest {
protected:
    /// The entry's name in the DOS name space, as the browser shows it.
    std::string DosName(std::string_view nfsName) {
        for (const std::string& name : network.files.List("MAIN/DATA:DESIGN")) {
            if (network.files.Name("MAIN/DATA:DESIGN/" + name, NameSpace::kNfs) == nfsName)
                return name;
        }
        ADD_FAILURE() << nfsName;
        return {};
    }
    Console& Open(std::string_view nfsName) {
        return console.Select("MAIN_DATA.Acme:DESIGN\\" + DosName(nfsName))
            .Press("Enter")
            .Page("NFS Extended File Information");
    }
};

TEST_F(NfsPage, AScriptAndALinkShowWhatTheNameSpaceKeeps) {
    Open("run-tests.sh");
    console.Screenshot("nfs_script");
    EXPECT_EQ(console.Text(105).front(), '[');
    EXPECT_EQ(console.Text(107), "run-tests.sh");
    EXPECT_THAT(console.Text(101), Not(IsEmpty()));
    EXPECT_FALSE(console.IsEnabled(nfs_page::kSymbolicLinkEdit));
    console.Press("F1");
    EXPECT_EQ(console.TakeHelp(), help::kNfsFile.number);
    console.Click("Cancel");

    Open("latest");
    EXPECT_THAT(console.Text(105), StartsWith("[l"));
    EXPECT_TRUE(console.IsEnabled(nfs_page::kSymbolicLinkEdit));
    EXPECT_THAT(console.Text(nfs_page::kSymbolicLinkEdit), Not(IsEmpty()));
    console.Screenshot("nfs_link");
    console.Click("Cancel");

    console.Select("MAIN_DATA.Acme:DESIGN")
        .Press("Enter")
        .Page("NFS Extended Directory Information");
    EXPECT_THAT(console.Text(105), StartsWith("[d"));
    console.Click("Cancel");
}

TEST_F(NfsPage, AVolumeWithoutNfsHasNone) {
    console.Select("MAIN_SYS.Acme:PUBLIC").Press("Enter");
    EXPECT_THAT(console.Items(MpewWindow::kPageList),
                Not(Contains("NFS Extended Directory Information")));
    console.Click("Cancel");
}

}  // namespace
