/*
 * Shows a small dialog in the test console, drives it with clicks and typed keys, and checks its
 * lists, help, printing, cancel dialog and cursor. The fixture opens the dialog through
 * console.Start and keeps a pointer to it while it is up. Tests read the counters that the
 * dialog's handlers update, and the printing tests first hand it a print job. Expected selections
 * depend on the order in which the names are added. Several tests also depend on scope, since
 * leaving a block destroys a cursor or dialog and so triggers what is checked next.
 */
#include "framework/cancel_operation_dialog.h"
#include "framework/console_window.h"
#include "framework/list_box.h"
#include "framework/spinning_cursor.h"
#include "platform/classes/application.h"
#include "platform/resources/define.h"
#include "platform/system/files.h"
#include "platform/system/time.h"
#include "platform/windows/input.h"
#include "resources/framework/console.h"
#include "resources/framework/help_contexts.h"
#include "tests/support/console/console_test.h"

namespace {

using namespace testing;

// The numbers count up from 100, so kHelp is 104, and stay clear of IDOK and IDCANCEL, which the
// same dialog uses.
enum { kNames = 100, kSwatches, kPrint, kSetup, kHelp };

// clang-format off
const res::Dialog kTemplate{"NAMES", "Names",
    res::Column{
        res::ListBox{kNames}.With(LBS_EXTENDEDSEL),
        res::ListBox{kSwatches}.With(LBS_OWNERDRAWFIXED),
        res::Buttons{res::Default{IDOK, "OK"}, res::Button{kPrint, "&Print"},
                     res::Button{kSetup, "Setup"}, res::Button{kHelp, "Help"}},
    }};
// clang-format on

constexpr Color kRed{255, 0, 0};

// Paints its items in one plain colour, so that a single pixel tells whether the drawing request
// reached the class.
class SwatchList : public NListBox {
public:
    using NListBox::NListBox;

private:
    void ODADrawEntire(DRAWITEMSTRUCT& item) override { item.context.FillRect(item.area, kRed); }
};

class NamesDialog : public NDialog {
public:
    explicit NamesDialog(TWindowsObject* parent) : NDialog(parent, "NAMES", GetApplication()) {
        BindHelp(kHelp, help::kNewFeatures);
        OnCommand(kPrint, &NamesDialog::ShowPrintDialog);
        OnCommand(kSetup, &NamesDialog::ShowPrintSetup);
        // The message's Id is the number of the list in which Enter was pressed.
        OnMessage(kListReturnMessage, [this](TMessage& message) { entered = message.Id(); });
        OnChild(kNames, LBN_SELCHANGE, [this] { ++selectionChanges; });
    }

    NListBox names{this, kNames};
    SwatchList swatches{this, kSwatches};
    // Zero stands for no Enter yet, as no control here has that number.
    int entered = 0;
    int selectionChanges = 0;
    // Must be set before a print is started, because Print calls it without a check and an empty
    // std::function throws.
    std::function<SpoolResult(PrinterContext&)> print;

private:
    void SetupWindow() override {
        NDialog::SetupWindow();
        // The list is not sorted, so the names keep this order: Abel 0, Ann 1, Bob 2, Abigail 3,
        // Émile 4. The typing tests count on it.
        for (const char* name : {"Abel", "Ann", "Bob", "Abigail", "Émile"}) names.AddString(name);
        // One item is enough to have ODADrawEntire called; an empty list would leave no red to
        // find.
        swatches.AddItem(1);
    }
    SpoolResult Print(PrinterContext& printer) override { return print(printer); }
};

// Prints one empty page. A code below SP_OK from StartPage is an error and is returned at once,
// without EndPage.
SpoolResult PrintPage(PrinterContext& printer) {
    const SpoolResult started = printer.StartPage();
    return started < SP_OK ? started : printer.EndPage();
}

class Dialogs : public ConsoleTest {
protected:
    void SetUp() override {
        ConsoleTest::SetUp();
        console.Start([this] {
            // The dialog lives on this callback's stack. Execute returns once it is closed, and
            // the pointer is then cleared, so a null pointer tells a test that the dialog has
            // gone.
            NamesDialog names(&console.Frame());
            dialog = &names;
            names.Execute();
            dialog = nullptr;
        });
    }

    NamesDialog* dialog = nullptr;
};

TEST_F(Dialogs, OfferHelpAndLetTheirControlsDraw) {
    EXPECT_EQ(console.PixelAt(kSwatches, {5, 5}), kRed);
    EXPECT_EQ(console.Click("Help").TakeHelp(), help::kNewFeatures.number);
    EXPECT_EQ(console.Press("F1").TakeHelp(), help::kNewFeatures.number);
    console.Start([] { OpenHelp(HelpContext(1, "ABSENT.HLP")); });
    console.Answer("The help file ABSENT.HLP could not be found");
}

TEST_F(Dialogs, TypingInAListFindsTheNextMatchFromTheCaret) {
    const auto selected = [&] { return dialog->names.GetSelStrings(); };
    // The search starts at the caret, so "a" stays on Ann. "ab" then passes Ann and Bob and stops
    // at Abigail, not at Abel above.
    console.Choose(kNames, "Ann").Type("ab");
    EXPECT_THAT(selected(), ElementsAre("Abigail"));
    // One change is the choice of Ann and the other the move to Abigail; the "a" that stayed on
    // Ann adds none.
    EXPECT_EQ(dialog->selectionChanges, 2);
    // "abx" begins no name, and the selection stays where it was.
    console.Type("x");
    EXPECT_THAT(selected(), ElementsAre("Abigail"));
    // Home ends the name typed so far, or this would look for "abxé". The small é also finds the
    // capital É.
    console.Press("Home").Type("é");
    EXPECT_THAT(selected(), ElementsAre("Émile"));

    // Enter ends the typed name too, and the search for "b" wraps from Émile, the last row, round
    // to Bob.
    console.Press("Enter").Type("b");
    EXPECT_EQ(dialog->entered, kNames);
    EXPECT_THAT(selected(), ElementsAre("Bob"));
    EXPECT_TRUE(console.Press("Tab").HasFocus(kSwatches));
    EXPECT_TRUE(console.Press("Shift+Tab").HasFocus(kNames));
    EXPECT_EQ(console.Press("Alt+P").Title(), "Print");
    // The first Esc closes the Print dialog and the second the names dialog, which clears the
    // pointer.
    console.Press("Esc").Choose(kNames, "Ann").Press("Esc");
    EXPECT_EQ(dialog, nullptr);
}

TEST_F(Dialogs, ALetterTypedAgainGoesOnAndAPauseBeginsANewName) {
    const auto selected = [&] { return dialog->names.GetSelStrings(); };
    console.Choose(kNames, "Abel").Type("a");
    EXPECT_THAT(selected(), ElementsAre("Abel"));
    // A repeated letter moves past the current name: from Abel to Ann, over Bob to Abigail, then
    // over Émile and round to Abel.
    for (const char* next : {"Ann", "Abigail", "Abel"}) {
        console.Type("a");
        EXPECT_THAT(selected(), ElementsAre(next));
    }
    // Straight on, the letters make one name that begins with none.
    console.Type("b");
    EXPECT_THAT(selected(), ElementsAre("Abel"));
    console.Wait(1500).Type("b");
    EXPECT_THAT(selected(), ElementsAre("Bob"));

    // The caret goes to the name found, though it was the selection already, and the letter
    // typed again goes on from there.
    console.Choose(kNames, "Abigail").Press("Ctrl+Up").Type("a");
    EXPECT_THAT(selected(), ElementsAre("Abigail"));
    // Ctrl+Up had moved the caret to Bob and left Abigail selected. Had the caret stayed on Bob,
    // this second "a" would find Abigail again instead of going round to Abel.
    console.Type("a");
    EXPECT_THAT(selected(), ElementsAre("Abel"));
}

TEST_F(Dialogs, PrintingKeepsTheChoiceOfColumnsAndOffersHelp) {
    std::vector<int> columns;
    dialog->print = [&](PrinterContext& printer) {
        columns.push_back(console.Frame().Printing().Columns());
        EXPECT_FALSE(dialog->IsEnabled());
        return PrintPage(printer);
    };
    EXPECT_EQ(console.Click("Setup").Click("Help").TakeHelp(), help::kPrintSetup.number);
    EXPECT_EQ(console.Click("OK").Click("Print").Click("Help").TakeHelp(), help::kPrint.number);
    // The Print dialog is still open after its help, so one click starts the job. Later prints
    // need two, one to open it and one to start.
    console.Click("Print");
    // remove returns true only if there was a file, so this checks the output and also clears it
    // away before the next print.
    EXPECT_TRUE(std::filesystem::remove(console.PrintedFile()));
    console.Click("Print").Click("Print in Two Columns").Click("Print");
    EXPECT_TRUE(std::filesystem::remove(console.PrintedFile()));
    console.Click("Print").Click("Print");
    // Two columns is the initial choice. The click on the box turns it off for the second print,
    // and the third keeps that without being told.
    EXPECT_THAT(columns, ElementsAre(2, 1, 1));
}

TEST_F(Dialogs, ACancelledPrintLeavesNothingBehind) {
    dialog->print = [&](PrinterContext& printer) {
        ConsolePrinting& printing = console.Frame().Printing();
        printing.ShowProgress("Page 1 of many");
        // Waits for the test's click, as a long print would.
        while (PrintPage(printer) == SP_OK) {
            // Handling messages between pages lets the click on Cancel arrive; PrintPage then
            // stops returning SP_OK and the loop ends.
            if (std::optional<MSG> message = GetMessage()) ProcessMessage(*message);
        }
        // The job reports success even after the cancel, so the missing file cannot be owed to an
        // error returned from here.
        return SP_OK;
    };
    console.Click("Print").Click("Print").Screenshot("print_abort");
    EXPECT_EQ(console.Text(print_dialog::kProgress), "Page 1 of many");
    console.Click("Cancel");
    EXPECT_FALSE(std::filesystem::exists(console.PrintedFile()));
    EXPECT_TRUE(dialog->IsEnabled());
    EXPECT_EQ(console.Title(), "Names");
}

TEST_F(Dialogs, TheCancelDialogTakesTheMouseUntilItIsCancelled) {
    bool cancelled = false;
    NCancelOperationDialog progress(dialog, "Salvage", "Reading", cancelled);
    console.Start([&] { progress.Create(); }).Screenshot("cancel");
    progress.SetText("Sorting");
    EXPECT_EQ(console.Title(), "Salvage");
    EXPECT_EQ(console.Text(cancel_dialog::kText), "Sorting");

    const int beeps = BeepCount();
    console.Click(dialog->Item(IDOK));
    EXPECT_EQ(BeepCount(), beeps + 1);
    // A click that got through to OK would have closed the names dialog and left this pointer null
    // for the next line.
    ASSERT_NE(dialog, nullptr);
    EXPECT_FALSE(dialog->IsEnabled());
    EXPECT_FALSE(cancelled);

    console.Click(progress.Item(IDCANCEL));
    EXPECT_TRUE(cancelled);
    EXPECT_EQ(GetCapture(), 0);
    EXPECT_EQ(console.Choose(kNames, "Bob").Title(), "Names");
}

/// The dialog holds the mouse for as long as it is up, and Esc cancels the work at once all the
/// same.
TEST_F(Dialogs, EscCancelsTheWorkThoughTheCancelDialogHoldsTheMouse) {
    bool cancelled = false;
    NCancelOperationDialog progress(dialog, "Salvage", "Reading", cancelled);
    console.Start([&] { progress.Create(); });
    ASSERT_EQ(GetCapture(), progress.Handle());
    console.Press("Esc");
    EXPECT_TRUE(cancelled);
    EXPECT_EQ(GetCapture(), 0);
}

TEST_F(Dialogs, ACancelledDialogLeavesTheCursorThatItFoundThoughTheWorkSpunIt) {
    SetCursor({IDC_IBEAM});
    bool cancelled = false;
    {
        NCancelOperationDialog progress(dialog, "Salvage", "Reading", cancelled);
        // Declared after the dialog and so destroyed before it; the cursor is checked once both
        // are gone.
        NSpinningCursor spinning;
        console.Start([&] {
            progress.Create();
            spinning.Spin();
        });
        ASSERT_TRUE(GetCursor().picture);
        console.Click(progress.Item(IDCANCEL));
    }
    EXPECT_EQ(GetCursor(), Cursor{IDC_IBEAM});
}

TEST_F(Dialogs, ACancelDialogShownOnlyIfTheWorkIsSlowWaitsATenthOfASecond) {
    bool cancelled = false;
    NCancelOperationDialog progress(dialog, "Salvage", "Reading", cancelled);
    // Read before the dialog reads it, so that a tick between the two cannot shorten the wait.
    const std::uint64_t start = GetTickCount();
    progress.ShowOnlyIfSlow();
    // However often the work asks, and though a frame's time has long passed.
    console.WaitUntil([&] {
        // The handle stays 0 until the dialog is created, which happens within one of these calls.
        progress.YieldOnceAFrame();
        return progress.Handle() != 0;
    });
    // Only the lower bound is checked, so a slow machine cannot fail the test.
    EXPECT_GE(GetTickCount() - start, 100u);
    EXPECT_EQ(console.Title(), "Salvage");
}

TEST_F(Dialogs, YieldGoesOnAfterCancelHasDeletedTheDialog) {
    bool cancelled = false;
    console.Start([&] {
        auto* progress = TModule::MakeWindow(
            std::make_unique<NCancelOperationDialog>(dialog, "Salvage", "Reading", cancelled));
        // Both messages are queued before Yield runs. The first deletes the dialog while its own
        // Yield is still on the stack, and the second must be handled all the same. The progress
        // pointer must not be used after that call.
        progress->Post(WM_COMMAND, IDCANCEL);
        dialog->Post(kListReturnMessage, kSwatches);
        progress->Yield();
        EXPECT_TRUE(cancelled);
        EXPECT_EQ(dialog->entered, kSwatches);
    });
}

TEST_F(Dialogs, TheCursorSpinsAfterItsDelayAndThenGetsItsShapeBack) {
    // Reads the cursor by swapping in an empty one and putting the old one straight back.
    const auto shown = [] {
        const Cursor cursor = SetCursor({});
        SetCursor(cursor);
        return cursor;
    };
    SetCursor({IDC_IBEAM});
    NSpinningCursor(60).Spin();
    EXPECT_EQ(shown(), Cursor{IDC_IBEAM});
    {
        NSpinningCursor cursor;
        cursor.Spin();
        const Cursor first = shown();
        EXPECT_TRUE(first.picture);
        // Spin is called until a second picture appears, which shows that the frames advance and
        // do not merely replace the I-beam.
        console.WaitUntil([&] {
            cursor.Spin();
            return shown().picture && shown() != first;
        });
    }
    EXPECT_EQ(shown(), Cursor{IDC_IBEAM});

    // Every menu command runs under the wait cursor.
    const WaitCursor wait;
    EXPECT_EQ(shown(), Cursor{IDC_WAIT});
    NSpinningCursor cursor;
    console.WaitUntil([&] {
        cursor.Spin();
        return static_cast<bool>(shown().picture);
    });
}

/// An outer operation whose delay runs out while an inner one spins takes over the inner one's
/// frame.
TEST_F(Dialogs, NestedSpinningCursorsGiveBackTheShapeThatWasThereBeforeEither) {
    const auto spinOnce = [&](NSpinningCursor& cursor) {
        const Cursor before = GetCursor();
        console.WaitUntil([&] {
            cursor.Spin();
            return GetCursor() != before;
        });
    };
    SetCursor({IDC_IBEAM});
    {
        NSpinningCursor outer;
        {
            NSpinningCursor inner;
            spinOnce(inner);
            // The outer cursor finds the inner one's frame here, not the I-beam. Restoring simply
            // what it found would leave that frame on the screen at the end.
            spinOnce(outer);
        }
        spinOnce(outer);
    }
    EXPECT_EQ(GetCursor(), Cursor{IDC_IBEAM});
}

}  // namespace
