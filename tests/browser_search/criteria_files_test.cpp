/*
 * Tests saving and opening search criteria as template files, through the search dialog, its file
 * dialogs and files dropped on it. The fixture opens the dialog on Sales.Acme, and its helpers
 * write files, read them back byte by byte and type names into the file dialog. The tests then
 * compare the exact file contents with what the dialog shows. One test makes the system refuse
 * part of a write to see that an existing file keeps its contents.
 */
#include <csignal>
#include <fstream>
#include <sys/resource.h>

#include <QApplication>
#include <QDropEvent>
#include <QFileDialog>
#include <QLineEdit>
#include <QMimeData>
#include <QWindow>

#include "browser/browser.h"
#include "platform/system/scope_guard.h"
#include "platform/windows/core/window.h"
#include "resources/browser/commands.h"
#include "resources/browser/search_dialog.h"
#include "resources/framework/fatal_message.h"
#include "tests/support/console/console_test.h"

namespace {

using namespace testing;
using namespace search_dialog;
using namespace std::string_literals;
namespace fs = std::filesystem;

class CriteriaFiles : public ConsoleTest {
protected:
    void SetUp() override {
        // The base has to set up first, as the dialog is opened through its console.
        ConsoleTest::SetUp();
        console.Select("Sales.Acme").Start([&] {
            console.Browser().Send(WM_COMMAND, cmd::kSearch);
        });
    }

    fs::path Write(const char* name, std::string_view contents) const {
        // The stream is a temporary that ends with this statement, so the file is flushed and
        // closed before its path is returned.
        std::ofstream(folder / name, std::ios::binary) << contents;
        return folder / name;
    }
    static std::string Contents(const fs::path& file) {
        std::ifstream stream(file, std::ios::binary);
        // Stream buffer iterators skip nothing, so line ends and the closing NUL are part of the
        // result.
        return {std::istreambuf_iterator<char>(stream), {}};
    }
    /// Types the name into the open file dialog.
    Console& Choose(const fs::path& file) {
        // Ctrl+A selects what the name field holds, so the typed path replaces it.
        return console.Press("Alt+N Ctrl+A").Type(file.native()).Press("Enter");
    }
    /// As a file manager drops files.
    void Drop(const std::vector<fs::path>& files) {
        console.Start([&] {
            QMimeData data;
            QList<QUrl> urls;
            for (const fs::path& file : files) urls.push_back(QUrl::fromLocalFile(file.c_str()));
            data.setUrls(urls);
            // The window gets the drag before the drop, as from a real one. Both events are
            // delivered synchronously, so the data may live on this stack.
            QDragEnterEvent enter({10, 10}, Qt::CopyAction, &data, Qt::LeftButton, {});
            QDropEvent release({10, 10}, Qt::CopyAction, &data, Qt::LeftButton, {});
            QWindow* target = windows::WidgetOf(console.ActiveWindow())->windowHandle();
            QApplication::sendEvent(target, &enter);
            QApplication::sendEvent(target, &release);
        });
    }

    const fs::path folder = network.Home();
};

TEST_F(CriteriaFiles, KeepTheCriteriaOfTheDialog) {
    console.Click(kSubtree).Choose(kClass, "User").Choose(kProperty, "Last Name");
    console.Fill(kValue, "US$ 10$");
    console.Click("Save...");
    // Templates are listed by the filter; a wildcard for a name would be saved as it stands.
    const auto widgets = QApplication::topLevelWidgets();
    const auto found = std::ranges::find_if(widgets, [](const QWidget* widget) {
        return widget->isVisible() && qobject_cast<const QFileDialog*>(widget);
    });
    ASSERT_NE(found, widgets.end());
    const auto* dialog = qobject_cast<const QFileDialog*>(*found);
    EXPECT_EQ(dialog->selectedNameFilter().toStdString(), "Quick Search Templates (*.SCH)");
    EXPECT_EQ(dialog->findChild<QLineEdit*>("fileNameEdit")->text().toStdString(), "");
    // A refused extension leaves the file dialog open, and the next name goes into the same
    // dialog.
    Choose(folder / "sales.txt").Answer("must have an .SCH extension");
    Choose(folder / "sales");
    // A name without an extension gets ".SCH". The file holds "Surname" for the displayed "Last
    // Name" and 405 for "Equal To". The value's own dollar sign stays, so "US$ 10$" ends in two of
    // them. The s suffix keeps the final NUL in the expected string.
    EXPECT_EQ(Contents(folder / "sales.SCH"),
              "Sales.Acme$\r\n1$\r\nUser$\r\nSurname$\r\n405$\r\nUS$ 10$$\r\n\0"s);

    console.Fill(kStart, "").Click(kSubtree).Choose(kClass, "Group").Click("Save...");
    Choose(folder / "everything.sch");
    // An empty start is written as "[Root]", and the property None as operator -1 with an empty
    // value. The extension in small letters is accepted as typed.
    EXPECT_EQ(Contents(folder / "everything.sch"),
              "[Root]$\r\n0$\r\nGroup$\r\nNone$\r\n-1$\r\n$\r\n\0"s);

    console.Click("Open...");
    Choose(Write("sales.txt", "")).Answer("is not a valid search template file");
    Choose(folder / "sales.SCH");
    EXPECT_EQ(console.Text(kStart), "Sales.Acme");
    EXPECT_TRUE(console.IsChecked(kSubtree));
    EXPECT_EQ(console.Text(kClass), "User");
    EXPECT_EQ(console.Text(kProperty), "Last Name");
    EXPECT_EQ(console.Text(kOperator), "Equal To");
    EXPECT_EQ(console.Text(kValue), "US$ 10$");

    // Of two dropped files, the first is the one asked about and read.
    Drop({folder / "everything.sch", folder / "sales.SCH"});
    console.Answer("Use file " + (folder / "everything.sch").string() + " as search query?", "Yes");
    EXPECT_EQ(console.Text(kStart), "[Root]");
    EXPECT_EQ(console.Text(kClass), "Group");
    EXPECT_EQ(console.Text(kProperty), "None");
    EXPECT_FALSE(console.IsEnabled(kOperator));
    Drop({Write("notes.txt", "")});
    console.Answer("notes.txt is not a valid search template file");

    EXPECT_EQ(console.Click("Save...").Click("Help").TakeHelp(), 32001);
    console.Click("Cancel");
    EXPECT_EQ(console.Click("Open...").Click("Help").TakeHelp(), 32002);
    console.Click("Cancel");
    EXPECT_EQ(console.Title(), "Search");
}

TEST_F(CriteriaFiles, ThatAreDamagedGetTheirMessageAndFillTheDialogUpToTheFault) {
    // With the s suffix the string goes on past its first NUL.
    const fs::path damaged = Write("damaged.sch", "\x89PNG\r\n\x1a\n\0\0\0\rIHDR"s);
    const fs::path unknownClass =
        Write("class.sch", "Acme$\r\n0$\r\nUnicorn$\r\nNone$\r\n-1$\r\n$\r\n\0"s);
    const fs::path unfitOperator =
        Write("operator.sch", "Acme$\r\n1$\r\nUser$\r\nLogin Disabled$\r\n405$\r\nyes$\r\n\0"s);

    console.Click("Open...");
    Choose(damaged).Answer("damaged.sch is not a valid search template file");
    // A file refused for its contents closes the file dialog, unlike one refused for its
    // extension, so Open... is clicked again.
    console.Click("Open...");
    Choose(unknownClass).Answer("Unicorn is not a valid class name", "Yes");
    // Answering Yes to the message before led back to the file dialog, hence no click on Open...
    // here. Operator 405 is Equal To, which a property like Login Disabled does not offer: it can
    // only be tested for presence.
    Choose(unfitOperator).Answer("405 is not a valid operator", "No");
    EXPECT_EQ(console.Text(kStart), "Acme");
    EXPECT_EQ(console.Text(kProperty), "Account Disabled");
    // Reading stopped at the operator, so the fields before it are filled in and the "yes" after
    // it is not.
    EXPECT_EQ(console.Text(kValue), "");

    console.Click("Open...");
    Choose(Write("missing.sch", "")).Answer("missing.sch is not a valid search template file");
    console.Press("Esc");
}

TEST_F(CriteriaFiles, ThatCannotBeWrittenWholeAreReportedAndKeepWhatTheyHeld) {
    const std::string earlier = "Acme$\r\n0$\r\nUser$\r\nNone$\r\n-1$\r\n$\r\n\0"s;
    const fs::path file = Write("kept.sch", earlier);
    console.Choose(kClass, "User").Choose(kProperty, "Last Name").Fill(kValue, "a long value");

    // The disk takes the first bytes of a write and refuses the rest.
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    const rlimit was = limit;
    // Only the soft limit is lowered, so the process may raise it again. The new template passes
    // 16 bytes within its second field: "Sales.Acme$" and "0$" with their line ends take 13 + 4 =
    // 17.
    limit.rlim_cur = 16;
    // The signal sent on exceeding the limit would end the process by default; ignored, it turns
    // into a failed write.
    const auto handler = std::signal(SIGXFSZ, SIG_IGN);
    // Restores both however the test ends, as limit and handler belong to the process and would
    // affect later tests.
    const ScopeGuard restore([&] {
        setrlimit(RLIMIT_FSIZE, &was);
        std::signal(SIGXFSZ, handler);
    });
    console.Click("Save...").Start([&] { setrlimit(RLIMIT_FSIZE, &limit); });
    Choose(file).Answer("already exists", "Yes");
    EXPECT_EQ(console.Text(fatal_message::kHeading), "QXDSSEARCH-4.0-823");
    EXPECT_EQ(console.Text(fatal_message::kText), "Unable to write to output file.");
    console.Press("Enter");
    // The failed write must not have cut or replaced the file that the user agreed to overwrite.
    EXPECT_EQ(Contents(file), earlier);

    console.Click("Save...");
    // A file that cannot be created, here for want of its folder, is reported under 822 and not
    // under 823 as the failed write.
    Choose(folder / "absent" / "new.sch");
    EXPECT_EQ(console.Text(fatal_message::kHeading), "QXDSSEARCH-4.0-822");
    console.Press("Enter");
}

}  // namespace
