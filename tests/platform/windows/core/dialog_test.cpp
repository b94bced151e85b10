// Dialogs, their keyboard, and message boxes.

#include "platform/windows/dialog.h"

#include <cmath>
#include <map>

#include <QAccessible>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QScrollArea>
#include <QScrollBar>
#include <QTextLayout>
#include <QWidget>
#include <QWindow>
#include <gmock/gmock.h>
#include <gtest/gtest-spi.h>

#include "platform/resources/define.h"
#include "platform/windows/clipboard.h"
#include "platform/windows/control_messages.h"
#include "platform/windows/core/window.h"
#include "platform/windows/input.h"
#include "tests/support/driver/driver.h"
#include "tests/support/driver/screen_scale.h"

namespace {

using namespace res;
using testing::ElementsAre;
using testing::IsEmpty;

// The templates below share these ids, and the same id can be a different kind of control: kCity
// is a one-line edit in Order and a multi-line one in Ledger. kAbsent is in no template, for calls
// on a control that does not exist.
enum { kName = 100, kLocked, kCity, kSmall, kLarge, kUrgent, kMore, kSave, kAbsent, kNote, kPlace };

// Tab follows the order of writing: Name, City, the radio buttons as one stop, Urgent, More, Save
// and Cancel. Locked is disabled and skipped. Enter falls to Save, the default button, unless
// another button has the focus. Adding a control here changes the key steps the tests count on.
const Dialog kOrder{
    "ORDER", "Order",
    Column{
        Form{{"&Name:", Edit{kName}},
             {"Locked:", Edit{kLocked}.Disabled()},
             {"&City:", Edit{kCity}}},
        Group{"Size", Row{Radio{kSmall, "Small"}, Radio{kLarge, "&Large"}}},
        CheckBox{kUrgent, "&Urgent"},
        Label{kNote, "Ready."},
        Buttons{Button{kMore, "&More"}, Default{kSave, "Save"}, Button{IDCANCEL, "Cancel"}},
    }};

/// A window of its own without a caption, as a start-up banner is.
const Dialog kPlate{"PLATE", "Plate", Column{Label{kNote, "Ready."}}, WS_POPUP | WS_BORDER};

/// A value beside one that may be longer than any window.
const Dialog kCard{"CARD", "Card",
                   Column{
                       Form{{"Owner:", Value{kNote}}, {"Place:", LongValue{kPlace}}},
                       Form{{"&Name:", Edit{kName}}},
                       Buttons{Default{kSave, "Save"}, Button{IDCANCEL, "Cancel"}},
                   }};

/// Larger than the screen at the larger scales.
const Dialog kLedger{
    "LEDGER", "Ledger",
    Column{
        Row{MultiLineEdit{kCity}.Chars(100).Lines(24), ButtonColumn{Button{kMore, "&More"}}},
        Form{{"&Name:", Edit{kName}}},
        Row{Label{kNote, "Ready."}, Space{},
            Buttons{Default{kSave, "Save"}, Button{IDCANCEL, "Cancel"}}},
    }};

/// Wider than the screen at the larger scales, with nothing below its column of buttons.
const Dialog kRoster{
    "ROSTER", "Roster",
    Row{MultiLineEdit{kCity}.Chars(100).Lines(12),
        ButtonColumn{Button{kMore, "&More"}, Default{kSave, "Save"}, Button{IDCANCEL, "Cancel"}}}};

/// Taller than the screen, with a field below its column of buttons that reaches beneath it.
const Dialog kJournal{
    "JOURNAL", "Journal",
    Column{Row{MultiLineEdit{kCity}.Chars(40).Lines(12), ButtonColumn{Button{kMore, "&More"}}},
           Form{{"&Name:", Edit{kName}}}, MultiLineEdit{kNote}.Chars(60).Lines(60),
           Buttons{Default{kSave, "Save"}, Button{IDCANCEL, "Cancel"}}}};

/// Opened by one test alone, which counts how often it is made.
int noticesMade = 0;
const Dialog kNotice{"NOTICE", "Notice", [] {
                         ++noticesMade;
                         return Column{Label{kNote, "Ready."}, Buttons{Default{IDCANCEL, "OK"}}};
                     }};

// Runs dialogs against one shared Procedure and records how they ended. A test sets onInit,
// onLeave or onSave to step in at that moment, opens a dialog through the driver and checks
// results afterwards. The callbacks are looked up when the message comes, so a test may change or
// clear them while a dialog is open.
class Dialogs : public testing::Test {
protected:
    DialogParams Params(HWND owner = 0) {
        // The procedure is bound to this fixture, so a dialog must not outlive it. The name is in
        // small letters and still finds "ORDER".
        return {ProgramInstance(), "order", owner, std::bind_front(&Dialogs::Procedure, this)};
    }
    // DialogBox returns only when the dialog has ended, so results lists dialogs in the order they
    // end: a nested one comes before its outer one.
    void Run() { results.push_back(DialogBox(Params())); }
    Driver& Open() {
        // Start lets the test go on while DialogBox is still running, so keys and clicks can be
        // chained to Open() directly.
        return ui.Start([this] { Run(); });
    }
    /// Opens the template of that name and answers the dialog.
    HWND OpenNamed(const char* name) {
        DialogParams params = Params();
        params.name = name;
        // The parameters are copied into the lambda because this function returns while the dialog
        // is still open.
        ui.Start([this, params] { results.push_back(DialogBox(params)); });
        return GetActiveWindow();
    }

    // Commands arrive with the control's id in wParam and the notification code in the high word
    // of lParam. The result is true for WM_INITDIALOG alone, also when onInit has already ended or
    // destroyed the dialog.
    LRESULT Procedure(HWND window, unsigned message, WPARAM wParam, LPARAM lParam) {
        const int id = static_cast<int>(wParam);
        if (message == WM_INITDIALOG && onInit) onInit(window);
        if (message == WM_SHOWWINDOW && wParam) ++shows;
        if (message == WM_COMMAND && HiWord(lParam) == EN_KILLFOCUS && onLeave) onLeave(id);
        if (message == WM_COMMAND && HiWord(lParam) == BN_CLICKED) {
            // Opens the same template again from inside the outer dialog's message, with the same
            // callbacks and results; the call comes back when the inner one has ended.
            if (id == kMore) Run();
            // A false from onSave leaves before EndDialog, so the dialog stays open. Cancel cannot
            // be held back this way.
            if (id == kSave && onSave && !onSave(window)) return 0;
            if (id == kSave || id == IDCANCEL) EndDialog(window, id);
        }
        return message == WM_INITDIALOG;
    }

    std::function<void(HWND)> onInit;
    std::function<void(int)> onLeave;
    /// Whether Save may close the dialog.
    std::function<bool(HWND)> onSave;
    std::vector<int> results;
    // Counts showings, not dialogs made: one that ends during set-up adds nothing.
    int shows = 0;
    Driver ui;
};

TEST_F(Dialogs, KeysLeadThroughTheControls) {
    // Locked is passed over, the radio buttons are one stop entered at the checked one, and
    // Shift+Tab from the first control wraps to Cancel. A bare "C" works as a mnemonic on the
    // Cancel button, but "U" in the City field is only text; Alt+U both moves to the check box and
    // checks it.
    const std::pair<const char*, int> steps[] = {
        {"Tab", kCity},        {"Tab", kSmall},      {"Right", kLarge},  {"Tab", kUrgent},
        {"Shift+Tab", kLarge}, {"Shift+Tab", kCity}, {"Alt+N", kName},   {"Shift+Tab", IDCANCEL},
        {"C", kCity},          {"U", kCity},         {"Alt+U", kUrgent},
    };
    Open().Screenshot("dialog");
    for (const auto& [keys, focus] : steps) {
        ui.Press(keys);
        EXPECT_EQ(GetDlgCtrlID(GetFocus()), focus) << keys;
    }
    EXPECT_TRUE(ui.IsChecked(kLarge));
    EXPECT_TRUE(ui.IsChecked(kUrgent));
}

TEST_F(Dialogs, AreMadeWhenFirstOpenedAndOnlyThen) {
    // Holds only as long as no other test opens "notice", since the count is kept for the whole
    // program. The second opening below uses what the first one made.
    EXPECT_EQ(noticesMade, 0);
    DialogParams notice = Params();
    notice.name = "notice";
    for (int opened = 0; opened < 2; ++opened) {
        ui.Start([&] { results.push_back(DialogBox(notice)); }).Press("Esc");
    }
    EXPECT_EQ(noticesMade, 1);
    EXPECT_THAT(results, ElementsAre(IDCANCEL, IDCANCEL));
}

TEST_F(Dialogs, EnterAndEscPressTheRightButtons) {
    Open().Press("Enter");
    Open().Press("Esc");
    // Shift+Tab from Name wraps to Cancel, and Enter presses the button with the focus rather than
    // the default one.
    Open().Press("Shift+Tab Enter");
    Open().Press("Alt+F4");
    EXPECT_THAT(results, ElementsAre(kSave, IDCANCEL, IDCANCEL, IDCANCEL));

    Open();
    EnableWindow(ui.Find(kSave), false);
    ui.Press("Enter");
    EXPECT_EQ(ui.Title(), "Order");
}

TEST_F(Dialogs, TabSelectsTheTextAndGoesOnFromAControlThatWasDisabled) {
    onInit = [](HWND dialog) { SetDlgItemText(dialog, kCity, "Rome"); };
    Open();
    // The field with the focus is disabled, and Tab must still find the next one. "Oslo" replaces
    // "Rome" only because Tab selected the text.
    EnableWindow(ui.Find(kName), false);
    ui.Press("Tab").Type("Oslo");
    EXPECT_EQ(ui.Text(kCity), "Oslo");
}

TEST_F(Dialogs, AControlCanClaimKeysAndAFilterCanRewriteThem) {
    Open();
    std::u32string typed;
    // Declared before the lambda that calls it, which holds it by reference and so sees what
    // SubclassWindow returns.
    WindowProc next;
    next = SubclassWindow(ui.Find(kName), [&](HWND edit, unsigned message, WPARAM w, LPARAM l) {
        // A question with a message attached in lParam is about that very key, and claiming it
        // brings Tab, Enter and Esc to the edit instead of moving the focus or closing the dialog.
        // A question without one goes on to the edit.
        if (message == WM_GETDLGCODE && l) return DLGC_WANTMESSAGE;
        // Recorded before "x" is dropped, so typed has the "x" and the field does not.
        if (message == WM_CHAR) typed += static_cast<char32_t>(w);
        return message == WM_CHAR && w == 'x' ? 0 : next(edit, message, w, l);
    });
    const Hook filter(WH_MSGFILTER, [](MSG& message) {
        // The filter comes before the edit's procedure: "a" is already "b" when it is recorded.
        // Returning false lets the changed message go on.
        if (message.message == WM_CHAR && message.wParam == 'a') message.wParam = 'b';
        return false;
    });
    ui.Press("Tab Enter Esc").Type("xa");
    EXPECT_EQ(typed, U"\t\r\x1Bxb");
    EXPECT_EQ(ui.Text(kName), "b");
    ui.Click("Cancel");
}

TEST_F(Dialogs, ANestedDialogBlocksTheOuterOneAndGivesItsFocusBack) {
    Open().Press("Tab");
    const HWND outer = ui.ActiveWindow();
    // The click on the outer dialog's Save has no effect, as the nested one blocks it, and the
    // typing lands in the inner Name field.
    ui.Start([this] { Run(); }).Click(GetDlgItem(outer, kSave)).Type("inner");
    EXPECT_EQ(ui.Text(kName), "inner");
    EXPECT_EQ(GetWindowRect(ui.ActiveWindow()), GetWindowRect(outer));

    ui.Press("Esc");
    EXPECT_THAT(results, ElementsAre(IDCANCEL));
    EXPECT_EQ(GetFocus(), GetDlgItem(outer, kCity));
    // More opens another through Procedure and Stop ends both, the inner and then the outer, which
    // makes three cancels with the one before.
    ui.Click("More").Stop();
    EXPECT_THAT(results, ElementsAre(IDCANCEL, IDCANCEL, IDCANCEL));
}

TEST_F(Dialogs, KeysTypedWhileADialogOpensReachIt) {
    Open().Start([] {
        // The keys go straight to Qt, one after the other, with no step of the driver between them
        // to wait for the dialog that Alt+M opens. The focus widget is asked for anew at each key,
        // since that dialog moves the focus.
        const auto press = [](int key, Qt::KeyboardModifiers modifiers, const char* text) {
            QKeyEvent event(QEvent::KeyPress, key, modifiers, text);
            QApplication::sendEvent(QApplication::focusWidget(), &event);
        };
        press(Qt::Key_M, Qt::AltModifier, "m");
        press(Qt::Key_H, {}, "h");
        press(Qt::Key_I, {}, "i");
    });
    EXPECT_EQ(shows, 2);
    EXPECT_EQ(ui.Text(kName), "hi");
}

TEST_F(Dialogs, OneThatEndsDuringSetUpNeverShowsAndKeepsItsFirstResult) {
    onInit = [](HWND dialog) {
        // The first EndDialog decides the result; the box can still be shown after it, and the
        // second call changes nothing.
        EndDialog(dialog, kSave);
        MessageBox(dialog, "Nothing to order", "");
        EndDialog(dialog, IDCANCEL);
    };
    Open().Answer("Nothing to order");
    // A dialog destroyed in its own set-up counts as cancelled for DialogBox and gives the caller
    // of CreateDialog no window.
    onInit = DestroyWindow;
    Open();
    EXPECT_EQ(CreateDialog(Params()), 0);
    EXPECT_EQ(shows, 0);

    // Posted, not sent, so the close is handled after WM_INITDIALOG has returned. The showings are
    // checked before this, as that check covers dialogs that ended during set-up.
    onInit = [](HWND dialog) { PostMessage(dialog, WM_CLOSE); };
    Open();
    EXPECT_THAT(results, ElementsAre(kSave, IDCANCEL, IDCANCEL));
    EXPECT_EQ(DialogBox({ProgramInstance(), "absent"}), -1);
}

TEST_F(Dialogs, ABoxAtFocusLossSwallowsTheClickAndDoesNotLoop) {
    Open();
    const HWND name = ui.Find(kName);
    // The box takes the focus while the field is losing it, and SetFocus gives it back from inside
    // the same notification; this must come to rest after one box.
    onLeave = [&](int) {
        MessageBox(0, "Bad name", "");
        SetFocus(name);
    };
    ui.Click("Save").Answer("Bad name");
    // The dialog is still open at the end of the test, and closing it may take the focus from a
    // field again, when the captured name is gone and no step is left to answer a box.
    onLeave = nullptr;
    EXPECT_THAT(results, IsEmpty());
    EXPECT_EQ(GetFocus(), name);
}

TEST_F(Dialogs, AfterABoxThatItShowsTheFocusIsWhereItWas) {
    onSave = [](HWND dialog) {
        MessageBox(dialog, "Give a city.", "Order", MB_ICONSTOP);
        return false;
    };
    onInit = [](HWND dialog) { MessageBox(dialog, "Opened.", "Order", MB_ICONINFORMATION); };
    Open().Answer("Opened.").Type("Ann");
    EXPECT_EQ(ui.Text(kName), "Ann");
    // Enter presses Save from the City field without moving the focus, so after the box the typing
    // goes on in City.
    ui.Press("Tab Enter").Answer("Give a city.");
    ui.Type("Oslo");
    EXPECT_EQ(ui.Text(kCity), "Oslo");

    // A click, unlike Enter, moves the focus to Save, and there it stays after the box.
    ui.Press("Shift+Tab").Click("Save").Answer("Give a city.");
    EXPECT_EQ(GetDlgCtrlID(GetFocus()), kSave);
    ui.Press("Alt+C").Type("Rome");
    EXPECT_EQ(ui.Text(kCity), "Rome");
    EXPECT_THAT(results, IsEmpty());
    onSave = nullptr;
    ui.Press("Enter");
    EXPECT_THAT(results, ElementsAre(kSave));
}

TEST_F(Dialogs, ADialogMadeEarlierButShownAboveAModalOneTakesInput) {
    // Made before the modal dialog and shown only once that is open. Both have a check box
    // "Urgent", so its state is read from this window by its handle.
    const HWND notice = CreateDialog(Params());
    Open().Start([&] { ShowWindow(notice, SW_SHOW); }).Click("Urgent");
    EXPECT_TRUE(IsDlgButtonChecked(notice, kUrgent));
}

TEST_F(Dialogs, NumbersAreReadStrictlyAndAbsentIdsDoNothing) {
    const HWND dialog = CreateDialog(Params());
    // Unsigned numbers run from 0 to 65535 and signed ones from -32768 to 32767. Blanks around the
    // number are allowed; a letter after it, an empty text or a value out of range gives no number
    // at all, where 65536 might else wrap to 0.
    const std::tuple<const char*, bool, std::optional<int>> cases[] = {
        {" 65535 ", false, 65535}, {"65536", false, {}}, {"-1", false, {}},
        {"-32768", true, -32768},  {"32768", true, {}},  {"", false, {}},
        {"12x", false, {}},
    };
    for (const auto& [text, isSigned, number] : cases) {
        SetDlgItemText(dialog, kName, text);
        EXPECT_EQ(GetDlgItemInt(dialog, kName, isSigned), number) << text;
    }
    SetDlgItemInt(dialog, kAbsent, 1);
    CheckDlgButton(dialog, kAbsent, BF_CHECKED);
    EXPECT_EQ(GetDlgItemInt(dialog, kAbsent), std::nullopt);
    EXPECT_EQ(IsDlgButtonChecked(dialog, kAbsent), 0);
}

TEST_F(Dialogs, AMessageBoxAnswersItsButtonsAndLeavesTheFocusAlone) {
    // Esc gives the answer that refuses: No in a Yes/No box, Cancel in a Retry/Cancel box, and OK
    // where that is the only button. MB_DEFBUTTON2 makes Enter choose No, the second of three.
    const std::tuple<unsigned, const char*, int> cases[] = {
        {MB_OK, "Esc", IDOK},
        {MB_YESNO, "Enter", IDYES},
        {MB_YESNO, "Esc", IDNO},
        {MB_YESNOCANCEL | MB_DEFBUTTON2 | MB_ICONQUESTION, "Enter", IDNO},
        {MB_RETRYCANCEL | MB_ICONSTOP, "Esc", IDCANCEL},
    };
    Open();
    for (const auto& [flags, key, expected] : cases) {
        int answer = 0;
        ui.Start([&] { answer = MessageBox(0, "<b>A  &  B</b>\nNext", "Box", flags); });
        ui.Screenshot("box").Press(key);
        EXPECT_EQ(answer, expected) << flags << key;
    }
    // The five boxes gave the focus back to Name, and none of their keys closed the dialog.
    ui.Type("on");
    EXPECT_THAT(results, IsEmpty());
    EXPECT_EQ(ui.Text(kName), "on");
}

TEST_F(Dialogs, AMessageBoxTakesNoKeyTypedWhileTheWorkBeforeItHeldTheProgramUp) {
    int answer = 0;
    onSave = [&](HWND dialog) {
        // While the program works, what the user types waits for Qt to deliver it.
        QWidget* focus = QApplication::focusWidget();
        for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
            // Qt takes ownership of a posted event and deletes it, hence new.
            QCoreApplication::postEvent(focus,
                                        new QKeyEvent(type, Qt::Key_Return, Qt::NoModifier, "\r"));
        }
        // Yes is the default, so the waiting Enter would make the answer IDYES if the box took it.
        answer = MessageBox(dialog, "Order it now?", "Order", MB_YESNO);
        return false;
    };
    Open().Click("Save").Answer("Order it now?", "No");
    EXPECT_EQ(answer, IDNO);
    EXPECT_THAT(results, IsEmpty());
}

TEST_F(Dialogs, AKeyHeldDownAnswersNoBoxThatShowsWhileItIsHeld) {
    int boxes = 0;
    onSave = [&](HWND dialog) {
        ++boxes;
        MessageBox(dialog, "The order is held elsewhere.", "Order", MB_ICONSTOP);
        return false;
    };
    // The held Enter presses Save and opens the first box, and its repeats must not answer it.
    Open().Hold("Enter").Repeat("Enter", 3);
    EXPECT_EQ(boxes, 1);
    // The box is answered by other means while the key is still down; the repeats must not press
    // Save again and open a second box.
    ui.Answer("held elsewhere").Repeat("Enter", 3);
    EXPECT_EQ(boxes, 1);

    // Pressed once the box shows, the key answers it, and its repeats reach the dialog no more.
    ui.Release("Enter").Press("Enter").Hold("Enter").Repeat("Enter", 3).Release("Enter");
    EXPECT_EQ(boxes, 2);
    EXPECT_EQ(ui.Title(), "Order");
    ui.Press("Esc");
    EXPECT_THAT(results, ElementsAre(IDCANCEL));
}

TEST_F(Dialogs, AMessageBoxBreaksOnlyTheLinesThatDoNotFitHalfTheScreen) {
    const QString sentence =
        "Do you want to copy the properties of the user template from this container:";
    const QString paragraph = sentence.repeated(3);
    // With the second line added, the sentence makes two lines, while the paragraph of three
    // sentences needs more.
    for (const QString& line : {sentence, paragraph}) {
        ui.Start([&] { MessageBox(0, (line + "\nSales.Acme").toStdString(), "Box", MB_YESNO); });
        ui.Screenshot("box-of-long-lines");
        const QMessageBox* box = nullptr;
        for (const QWidget* widget : QApplication::topLevelWidgets()) {
            if (widget->isVisible() && qobject_cast<const QMessageBox*>(widget)) {
                box = qobject_cast<const QMessageBox*>(widget);
            }
        }
        ASSERT_NE(box, nullptr);
        // This is the name Qt gives the label that holds the text of a QMessageBox.
        const auto* label = box->findChild<QLabel*>("qt_msgbox_label");
        ASSERT_NE(label, nullptr);
        const QFontMetrics metrics(label->font());
        const int lines = label->height() / metrics.lineSpacing();
        if (line == sentence) {
            EXPECT_EQ(lines, 2) << "each line whole";
        } else {
            EXPECT_GT(lines, 2) << "a paragraph wider than half the screen is broken";
            EXPECT_LE(box->width(), box->screen()->availableGeometry().width() * 3 / 4);
        }
        ui.Press("Esc");
    }
}

/// Where the desktop's fonts are not hinted, a line is some fraction of a pixel wider than its
/// width counted in whole pixels, and its last word must still stay on it.
TEST_F(Dialogs, AMessageBoxKeepsALineWholeInAFontOfFractionalWidths) {
    // Switches the application's font and puts the old one back when the scope ends, also when an
    // ASSERT leaves the test early. plain is set before the constructor's body runs, so it holds
    // the font from before the change.
    struct UnhintedFont {
        const QFont plain = QApplication::font();
        UnhintedFont() {
            QFont unhinted = plain;
            unhinted.setHintingPreference(QFont::PreferNoHinting);
            QApplication::setFont(unhinted);
        }
        ~UnhintedFont() { QApplication::setFont(plain); }
    } const font;
    const QFontMetricsF metrics(QApplication::font());
    // A sentence wider than a box of a short text, whose width in whole pixels falls short of it.
    QString line = "REPORT.TXT: Source directory and destination directory cannot be the same.";
    const auto fraction = [&] {
        return metrics.horizontalAdvance(line) - std::floor(metrics.horizontalAdvance(line));
    };
    // Lengthens the line until its width ends in a fraction that rounds down, such as 500.3 to
    // 500, where a label measured in whole pixels would be too narrow. Near 0 almost nothing would
    // be lost, and from one half on rounding would go up.
    for (int tries = 0; tries < 40 && (fraction() < 0.05 || fraction() > 0.45); ++tries) {
        line.prepend('X');
    }
    ASSERT_TRUE(fraction() >= 0.05 && fraction() <= 0.45) << "the font's widths are whole";
    ASSERT_LT(metrics.horizontalAdvance(line), 640);

    ui.Start([&] { MessageBox(0, line.toStdString(), "Copy", MB_ICONINFORMATION); });
    const auto* box = qobject_cast<const QMessageBox*>(QApplication::activeWindow());
    ASSERT_NE(box, nullptr);
    const auto* label = box->findChild<QLabel*>("qt_msgbox_label");
    ASSERT_NE(label, nullptr);
    EXPECT_LT(label->height(), 2 * QFontMetrics(label->font()).lineSpacing()) << "one line";
    ui.Press("Esc");
}

TEST_F(Dialogs, AMessageNeverBreaksAHyphenatedWordAcrossLines) {
    Open();
    const std::string text = "could not be renamed because it is flagged Rename-Inhibit.";
    // A name of each length in front brings the word to each place of a line.
    for (int length = 1; length <= 40; length += 3) {
        ui.Start([&] { MessageBox(0, std::string(length, 'W') + " " + text, "Box"); });
        const auto* label = QApplication::activeWindow()->findChild<QLabel*>("qt_msgbox_label");
        ASSERT_NE(label, nullptr);
        // Lays the label's text out again at its own font and width, to learn where its lines
        // break. It takes the label's text, not the one passed in, because the box may show a
        // hyphen as another character.
        QTextLayout layout(label->text(), label->font());
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(label->contentsRect().width());
            // The blank at which a line broke belongs to that line and would hide a hyphen before
            // it.
            const QString shown = label->text().mid(line.textStart(), line.textLength()).trimmed();
            EXPECT_FALSE(shown.endsWith('-') || shown.endsWith(QChar(0x2011)))
                << shown.toStdString();
        }
        layout.endLayout();
        EXPECT_EQ(ui.BoxText(), std::string(length, 'W') + " " + text);
        ui.Press("Enter");
    }
}

TEST_F(Dialogs, TextCopiedFromAMessageIsTheTextItWasGiven) {
    Open();
    // The second text has a name too long for a line, so the label may hold characters for
    // breaking it that the clipboard must not get.
    const std::string texts[] = {"REPORT.TXT is flagged Rename-Inhibit.",
                                 "Delete " + std::string(200, 'W') + ".Sales.Acme?"};
    for (const std::string& text : texts) {
        ui.Start([&] { MessageBox(0, text, "Box"); });
        // As a drag of the mouse over the text selects it.
        auto* const label = QApplication::activeWindow()->findChild<QLabel*>("qt_msgbox_label");
        ASSERT_NE(label, nullptr);
        label->setSelection(0, static_cast<int>(label->text().size()));
        QKeyEvent copy(QEvent::KeyPress, Qt::Key_C, Qt::ControlModifier, "c");
        QApplication::sendEvent(label, &copy);
        EXPECT_EQ(GetClipboardText(), text);
        ui.Press("Enter");
    }
}

/// A keyboard user sees where the focus is.
TEST_F(Dialogs, EachControlThatTakesTheFocusShowsIt) {
    const int controls[] = {kUrgent, kMore, kSave, IDCANCEL};
    Open();
    std::map<int, std::vector<std::uint32_t>> unfocused;
    // The pictures are taken while Name still has the focus, so none of these four is marked in
    // them.
    for (const int id : controls) unfocused[id] = ui.Picture(id);
    for (const int id : controls) {
        // Ten presses are more than the dialog has stops, so the loop ends even if a control
        // cannot be reached.
        for (int presses = 0; presses < 10 && !ui.HasFocus(id); ++presses) ui.Press("Tab");
        ASSERT_TRUE(ui.HasFocus(id));
        EXPECT_NE(ui.Picture(id), unfocused[id]) << id << " looks the same with the focus";
        ui.Screenshot("focus-" + std::to_string(id));
    }
    ui.Press("Esc");
}

/// What a screen reader is told of each control: a field is named by the label before it, also
/// where it is disabled, and a mnemonic's mark is never read out.
TEST_F(Dialogs, EachControlTellsAScreenReaderItsRoleNameAndState) {
    struct Told {
        int id;
        QAccessible::Role role;
        const char* name;
        bool disabled = false;
        bool checked = false;
    };
    const Told expected[] = {
        {kName, QAccessible::EditableText, "Name:"},
        {kLocked, QAccessible::EditableText, "Locked:", true},
        {kCity, QAccessible::EditableText, "City:"},
        {kLarge, QAccessible::RadioButton, "Large", false, true},
        {kUrgent, QAccessible::CheckBox, "Urgent", false, true},
        {kNote, QAccessible::StaticText, "Ready."},
        {kMore, QAccessible::Button, "More"},
        {kSave, QAccessible::Button, "Save"},
    };
    onInit = [](HWND dialog) {
        CheckDlgButton(dialog, kLarge, BF_CHECKED);
        CheckDlgButton(dialog, kUrgent, BF_CHECKED);
    };
    Open();
    const HWND dialog = GetActiveWindow();
    const auto told = [&](int id) {
        return QAccessible::queryAccessibleInterface(windows::WidgetOf(GetDlgItem(dialog, id)));
    };
    for (const Told& control : expected) {
        const QAccessibleInterface* face = told(control.id);
        ASSERT_TRUE(face) << control.name;
        EXPECT_EQ(face->role(), control.role) << control.name;
        EXPECT_EQ(face->text(QAccessible::Name).toStdString(), control.name);
        EXPECT_EQ(face->state().disabled, control.disabled) << control.name;
        EXPECT_EQ(face->state().checked, control.checked) << control.name;
    }

    // The form's labels have no ids, so they are gathered from the dialog's child windows. The
    // list can hold others such as "Ready.", hence the check for a superset.
    std::vector<std::string> labels;
    for (const HWND child : GetChildWindows(dialog)) {
        const QAccessibleInterface* face =
            QAccessible::queryAccessibleInterface(windows::WidgetOf(child));
        if (face && face->role() == QAccessible::StaticText) {
            labels.push_back(face->text(QAccessible::Name).toStdString());
        }
    }
    EXPECT_THAT(labels, testing::IsSupersetOf({"Name:", "Locked:", "City:"}));

    // The focus is told where it goes.
    EXPECT_TRUE(told(kName)->state().focused);
    ui.Press("Tab");
    EXPECT_FALSE(told(kName)->state().focused);
    EXPECT_TRUE(told(kCity)->state().focused);

    ui.Press("Esc");
}

using DialogsAtScale = AtScale<Dialogs>;

/// A value that may be longer than its window shows as the label beside it would, and may be read
/// to its end and copied, but is neither typed in nor reached by Tab.
TEST_P(DialogsAtScale, ALongValueLooksAsALabelAndIsCopiedButNotTypedIn) {
    onInit = [](HWND dialog) {
        // The plain value and the long one get the same text, so that their pictures can be
        // compared.
        SetDlgItemText(dialog, kNote, "Halvorsen, Lyng");
        SetDlgItemText(dialog, kPlace, "Halvorsen, Lyng");
    };
    DialogParams card = Params();
    card.name = "card";
    ui.Start([&] {
          results.push_back(DialogBox(card));
      }).Screenshot("long_value_" + std::string(GetParam()));
    EXPECT_EQ(ui.Picture(kPlace), ui.Picture(kNote));
    // Name, Save and Cancel take the Tab key, so four presses go all the way round.
    for (int presses = 0; presses < 4; ++presses) {
        ui.Press("Tab");
        EXPECT_FALSE(ui.HasFocus(kPlace));
    }

    ui.Click(kPlace, {2, 2});
    ASSERT_TRUE(ui.HasFocus(kPlace));
    EXPECT_EQ(ui.Picture(kPlace), ui.Picture(kNote)) << "the focus is marked across the text";

    const std::string longest = "Halvorsen." + std::string(120, 'W');
    ui.Start([&] { SetDlgItemText(GetActiveWindow(), kPlace, longest); });
    // The "x" must leave no trace. End and Shift+Home select the whole 130 characters, so the copy
    // proves that the part out of sight can be read too.
    ui.Type("x").Press("End Shift+Home Ctrl+C");
    EXPECT_EQ(GetClipboardText(), longest);
    EXPECT_EQ(ui.Text(kPlace), longest);
    ui.Press("Esc");
    EXPECT_THAT(results, ElementsAre(IDCANCEL));
}

/// A dialog that the screen cannot hold whole opens within it: its controls scroll, its column of
/// buttons stays at the right and its row of buttons at the bottom, where no control lies beneath
/// them, nor is brought beneath them by the keyboard.
TEST_P(DialogsAtScale, OneLargerThanTheScreenScrollsAndKeepsItsButtonsInView) {
    DialogParams ledger = Params();
    ledger.name = "ledger";
    ui.Start([&] { results.push_back(DialogBox(ledger)); });
    ui.Screenshot("larger_than_the_screen_" + std::string(GetParam()));
    const HWND dialog = GetActiveWindow();
    const Rect screen{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    const Rect bounds = GetWindowRect(dialog);
    EXPECT_EQ(bounds.Intersection(screen), bounds);
    // What the scroll bars and the buttons kept in view leave of the dialog for its controls.
    const QWidget* client = windows::ClientWidgetOf(dialog);
    // Where the controls scroll, the client widget lies in a view that cuts it off, and the view
    // is what counts; without a parent it is the client itself.
    const QWidget* port = client->parentWidget() ? client->parentWidget() : client;
    const Rect seen = Rect::At({port->mapToGlobal(QPoint()).x(), port->mapToGlobal(QPoint()).y()},
                               {port->width(), port->height()});
    const auto expectButtonsInView = [&](std::string_view when) {
        // int{} brings the ids to the type of IDCANCEL, as a braced list in a loop needs one type.
        for (const int id : {int{kMore}, int{kSave}, IDCANCEL}) {
            const Rect button = GetWindowRect(ui.Find(id));
            EXPECT_EQ(bounds.Intersection(button), button) << id << when;
            for (const int under : {int{kCity}, int{kName}, int{kNote}}) {
                // Only the part of a control within the view can lie under a button; one scrolled
                // out has an empty part and passes.
                const Rect shown = seen.Intersection(GetWindowRect(ui.Find(under)));
                EXPECT_TRUE(shown.Intersection(button).IsEmpty())
                    << id << " lies over " << under << when;
            }
        }
    };
    expectButtonsInView("");

    ui.Press("Alt+N");
    EXPECT_TRUE(seen.Contains(GetWindowRect(ui.Find(kName)).TopLeft()));
    expectButtonsInView(" after Alt+N");
    ui.Click("Save");
    EXPECT_THAT(results, ElementsAre(kSave));
}

/// The view onto a dialog's scrolled controls, and one of its scroll bars.
const QWidget& ViewOf(HWND dialog) {
    // Needs a dialog whose controls lie in a scroll area, since the parent is dereferenced
    // unasked.
    return *windows::ClientWidgetOf(dialog)->parentWidget();
}
QScrollBar& ScrollBarOf(HWND dialog, Qt::Orientation way) {
    // The view is the scroll area's child, so the area is one parent further up. The cast to a
    // reference throws std::bad_cast if it is anything else.
    const auto& scroller = dynamic_cast<const QScrollArea&>(*ViewOf(dialog).parentWidget());
    return way == Qt::Horizontal ? *scroller.horizontalScrollBar() : *scroller.verticalScrollBar();
}

/// Scrolled across to its end, a dialog whose column of buttons stands apart shows no more room
/// beyond its controls than before them: none is left where the column stood.
TEST_P(DialogsAtScale, OneScrolledAcrossEndsWhereItsControlsDo) {
    const HWND dialog = OpenNamed("roster");
    const QWidget* client = windows::ClientWidgetOf(dialog);
    const QWidget& port = ViewOf(dialog);
    QScrollBar& across = ScrollBarOf(dialog, Qt::Horizontal);
    // Compared as text, which for these scales gives the order of the numbers: "1" and "1.25" come
    // before "1.5", and "2" after it.
    const bool large = std::string_view(GetParam()) >= "1.5";
    EXPECT_EQ(across.maximum() > 0, large);
    if (large) {
        // The room to the left of the first control, against which the room at the right end is
        // measured.
        const int margin = GetWindowRect(ui.Find(kCity)).left - client->mapToGlobal(QPoint()).x();
        across.setValue(across.maximum());
        const int end = port.mapToGlobal(QPoint(port.width(), 0)).x();
        EXPECT_LE(end - GetWindowRect(ui.Find(kCity)).right, margin);
    }
    ui.Screenshot("scrolled_across_" + std::string(GetParam()));
    ui.Press("Enter");
    EXPECT_THAT(results, ElementsAre(kSave));
}

/// A column of buttons that follows the controls down lies over none of them.
TEST_P(DialogsAtScale, AColumnScrolledDownLiesOverNoControl) {
    const HWND dialog = OpenNamed("journal");
    const QWidget& port = ViewOf(dialog);
    QScrollBar& down = ScrollBarOf(dialog, Qt::Vertical);
    ASSERT_GT(down.maximum(), 0);
    // Taken once, as the view stays put while the controls move in it; the places of the button
    // and the controls are read again after each scroll.
    const Rect seen = Rect::At({port.mapToGlobal(QPoint()).x(), port.mapToGlobal(QPoint()).y()},
                               {port.width(), port.height()});
    for (const int value : {down.maximum() / 4, down.maximum() / 2, down.maximum()}) {
        down.setValue(value);
        const Rect more = GetWindowRect(ui.Find(kMore));
        for (const int under : {int{kCity}, int{kName}, int{kNote}}) {
            const Rect shown = seen.Intersection(GetWindowRect(ui.Find(under)));
            EXPECT_TRUE(shown.Intersection(more).IsEmpty()) << "over " << under << " at " << value;
        }
    }
    ui.Screenshot("column_scrolled_down_" + std::string(GetParam()));
    ui.Press("Esc");
}

// Covers the tests of the suite both above and below this line. The scales are texts and go into
// the names of the screenshots as they stand.
INSTANTIATE_TEST_SUITE_P(, DialogsAtScale, testing::Values("1", "1.25", "1.5", "2"));

/// Whatever text a dialog gives a label or a button while it runs is checked against its room.
TEST_F(Dialogs, ATextThatOutgrowsItsControlFailsTheTest) {
    Open();
    const HWND dialog = GetActiveWindow();
    const auto setText = [&](int id, std::string_view text) {
        // The text is set inside Start, so a failed check of its room falls within the call that
        // is expected to fail.
        ui.Start([&] { SetDlgItemText(dialog, id, text); });
    };
    const std::string tooLong(80, 'W');
    for (const int id : {kNote, kUrgent, kMore, kSmall}) {
        // The macro wants exactly one failure with this text. "&Go" then fits the control again,
        // so the next round does not fail for two controls.
        EXPECT_NONFATAL_FAILURE(setText(id, tooLong), "does not fit its control in \"Order\"");
        setText(id, "&Go");
    }
    ui.Press("Esc");
}

/// A box whose text lacks one of its values fails the test that answers it, by its button or by a
/// key; a plain percent sign does not.
TEST_F(Dialogs, AMessageWithAValueLeftOutFailsTheTestThatAnswersIt) {
    // A placeholder left as it was, "(null)" and an empty pair of quotes each count as a value
    // left out.
    for (const std::string_view text :
         {"Object %s was not found.", "%2%s of %1%s", "Error code: %x.", "Delete (null)?",
          "The directory \"\" cannot be read."}) {
        ui.Start([&] { MessageBox(0, text, "Box"); });
        EXPECT_NONFATAL_FAILURE(ui.Answer(text), "unfilled");
    }
    for (const char* key : {"Enter", "Esc", "Space"}) {
        ui.Start([&] { MessageBox(0, "Object %s was not found.", "Box"); });
        EXPECT_NONFATAL_FAILURE(ui.Press(key), "unfilled");
    }
    ui.Start([&] { MessageBox(0, "The volume is 100% full.", "Box"); });
    ui.Answer("100% full");
}

/// The desktop gives a dialog of its owner a close button only, and keeps it above the owner.
TEST_F(Dialogs, DialogsAndMessageBoxesOfferToCloseOnly) {
    const auto expectDialog = [](const QWidget* window) {
        ASSERT_TRUE(window);
        const Qt::WindowFlags flags = window->windowFlags();
        EXPECT_EQ(flags & Qt::WindowType_Mask, Qt::Dialog);
        EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
        EXPECT_FALSE(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    };
    Open();
    const QWidget* dialog = QApplication::activeWindow();
    expectDialog(dialog);
    ui.Start([&] { MessageBox(0, "Saved", "Order"); });
    const QWidget* box = QApplication::activeWindow();
    ASSERT_NE(box, dialog);
    expectDialog(box);
    // The box was given no owner, yet the desktop must learn that it belongs to the active dialog.
    EXPECT_EQ(box->windowHandle()->transientParent(), dialog->windowHandle());
    ui.Press("Esc");
}

/// A window shown without activation, as a banner is at the start, is not made active even when
/// nothing else is.
TEST_F(Dialogs, AWindowShownWithoutActivationStaysInactive) {
    const HWND plate = CreateDialog(
        {ProgramInstance(), "plate", 0, [](HWND, unsigned message, WPARAM, LPARAM) -> LRESULT {
             return message == WM_INITDIALOG;
         }});
    ASSERT_NE(plate, 0);
    // Nothing is active beforehand, so the check after ShowWindow would notice the plate becoming
    // so.
    ASSERT_EQ(GetActiveWindow(), 0);
    ShowWindow(plate, SW_SHOWNOACTIVATE);
    EXPECT_EQ(GetActiveWindow(), 0);
    EXPECT_TRUE(IsWindowVisible(plate));
    DestroyWindow(plate);
}

/// The desktop draws no title bar and no buttons on a window that has no caption, shown or not.
TEST_F(Dialogs, AWindowWithoutACaptionHasNoFrameFromTheDesktop) {
    const HWND plate = CreateDialog(
        {ProgramInstance(), "plate", 0, [](HWND, unsigned message, WPARAM, LPARAM) -> LRESULT {
             return message == WM_INITDIALOG;
         }});
    ASSERT_NE(plate, 0);
    ShowWindow(plate, SW_SHOWNOACTIVATE);
    const QWidget* widget = windows::WidgetOf(plate);
    ASSERT_TRUE(widget);
    const Qt::WindowFlags flags = widget->windowFlags();
    EXPECT_TRUE(flags & Qt::FramelessWindowHint);
    EXPECT_FALSE(flags &
                 (Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint));
    EXPECT_TRUE(widget->windowHandle()->flags() & Qt::FramelessWindowHint);
    // Its border is its own to draw.
    const Rect client = GetClientRect(plate);
    // The right and bottom of a rectangle lie one past its last pixel. The frame is inside the
    // client area, and {2, 2} already has the colour of the face, so it is at most two pixels
    // wide.
    for (const Point edge : {Point{0, 0}, Point{client.right - 1, client.bottom - 1}})
        EXPECT_EQ(ui.PixelAt(plate, edge), GetSysColor(COLOR_WINDOWFRAME));
    EXPECT_EQ(ui.PixelAt(plate, {2, 2}), GetSysColor(COLOR_BTNFACE));
    DestroyWindow(plate);
}

/// A name longer than a line breaks where it must, so that the box shows it to its end.
TEST_P(DialogsAtScale, AMessageShowsALongNameWholeWithinTheScreen) {
    Open();
    const auto times = [](std::string_view letter) {
        std::string word;
        for (int count = 0; count < 200; ++count) word += letter;
        return word;
    };
    // Latin, Greek, Cyrillic, Chinese, Arabic and Hebrew letters, 200 to a word, differ in width,
    // direction and where a line may break between them.
    for (const std::string& name : {times("W") + ".Sales.Acme", times("Ω"), times("Ж"), times("漢"),
                                    times("ب"), times("ש") + " " + times("ש")}) {
        const std::string text = "Are you sure you want to delete " + name + "?";
        ui.Start([&] { MessageBox(0, text, "Delete", MB_YESNO | MB_ICONQUESTION); });
        const QWidget* box = QApplication::activeWindow();
        const auto* label = box->findChild<QLabel*>("qt_msgbox_label");
        ASSERT_NE(label, nullptr);
        EXPECT_TRUE(box->screen()->availableGeometry().contains(box->frameGeometry()));

        QTextLayout layout(label->text(), label->font());
        layout.setTextOption(QTextOption(Qt::AlignLeft));
        layout.beginLayout();
        qreal height = 0;
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(label->contentsRect().width());
            // A line with no place to break runs on past its width, which is how a name cut off at
            // the edge would show.
            EXPECT_LE(line.naturalTextWidth(), label->contentsRect().width());
            height += line.height();
        }
        layout.endLayout();
        EXPECT_LE(height, label->contentsRect().height() + 1) << "every line is shown";
        EXPECT_EQ(ui.BoxText(), text);
        ui.Press("Esc");
    }
    ui.Press("Esc");
    EXPECT_THAT(results, ElementsAre(IDCANCEL));
}

/// A word broken for its length breaks only between letters as they are seen, and the words
/// around it only between words.
TEST_F(Dialogs, ALongNameBreaksBetweenLettersAsTheyAreSeen) {
    using namespace Qt::StringLiterals;
    Open();
    // After the plain "W" come things seen as one letter but made of several code points: an "e"
    // with a combining accent, a family joined by U+200D, a thumb with a skin tone and a flag of
    // two halves. "K-W" is a hyphenated group that must stay together as well.
    const QString letters[] = {"W",
                               u"e\u0301"_s,
                               u"\U0001F469\u200D\U0001F469\u200D\U0001F467"_s,
                               u"\U0001F44D\U0001F3FD"_s,
                               u"\U0001F1F3\U0001F1F4"_s,
                               "K-W"};
    QString name;
    for (int count = 0; count < 40; ++count) {
        for (const QString& letter : letters) name += letter;
    }
    const QString words = "Are you sure you want to delete\t";
    const QString after = "\nIt has members.";
    const QString text = words + name + after;
    ui.Start([&] { MessageBox(0, text.toStdString(), "Delete", MB_YESNO); });
    const auto* label = QApplication::activeWindow()->findChild<QLabel*>("qt_msgbox_label");
    ASSERT_NE(label, nullptr);
    const QString shown = label->text();
    ASSERT_TRUE(shown.startsWith(words));
    ASSERT_TRUE(shown.endsWith(after));
    // Takes off the words before and after, which must be unchanged, tab and newline included, and
    // cuts the name at the places where it may break.
    const QStringList pieces =
        shown.sliced(words.size(), shown.size() - words.size() - after.size())
            .split(windows::kLineBreakChance);
    // Forty rounds of six letters give 240 pieces: one chance to break after each letter but the
    // last, and none within one.
    EXPECT_EQ(pieces.size(), 40 * std::size(letters));
    // MessageText brings a piece back to the text as given, so that "K-W" compares equal even if
    // the box shows its hyphen as another character.
    for (const QString& piece : pieces)
        EXPECT_THAT(letters, testing::Contains(windows::MessageText(piece)));
    EXPECT_EQ(ui.BoxText(), text.toStdString());
    ui.Press("Esc");
}

}  // namespace
