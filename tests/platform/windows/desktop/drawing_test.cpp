// Drawing, printing, file dialogs and help.

#include <fstream>
#include <set>

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDropEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMimeData>
#include <QProxyStyle>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollBar>
#include <QSplitter>
#include <QTextBrowser>
#include <QTextTable>
#include <QWindow>
#include <QtTest/qtestkeyboard.h>
#include <gmock/gmock.h>

#include "platform/classes/file_dialog.h"
#include "platform/resources/define.h"
#include "platform/system/folders.h"
#include "platform/windows/core/window.h"
#include "platform/windows/drag.h"
#include "platform/windows/file_dialog.h"
#include "platform/windows/help.h"
#include "platform/windows/mdi.h"
#include "platform/windows/printing.h"
#include "tests/support/driver/driver.h"
#include "tests/support/driver/screen_scale.h"
#include "tests/support/temporary_home.h"

namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr Color kRed{255, 0, 0};
constexpr Color kBlue{0, 0, 255};

const res::Drawing kInkDrawing{"ink", R"(<svg width="16" height="16" viewBox="0 0 16 16">
    <rect width="8" height="16" fill="currentColor"/></svg>)"};
const res::Drawing kMarkDrawing{"mark", R"(<svg width="16" height="16" viewBox="0 0 16 16">
    <rect width="16" height="4" fill="#f00"/></svg>)"};
const res::Drawing kBrokenDrawing{"broken", "<svg"};
// No width or height is given, so the size has to come from the view box.
const res::Drawing kBoxedDrawing{"boxed",
                                 R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 24 12">
    <rect width="24" height="12" fill="#f00"/></svg>)"};
const res::Drawing kCutDrawing{"cut",
                               R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 24 12">
    <rect width="24")"};
// The tests reach these through LoadBitmap by name, in any case. Where a bitmap names several
// drawings, the later ones lie on top.
const res::Bitmaps kBitmaps{{"Marked", {"ink", "mark"}},
                            {"Plain", {"ink"}},
                            {"Broken", {"broken"}},
                            {"Boxed", {"boxed"}},
                            {"Cut", {"cut"}}};

// A file that cannot be opened yields an empty string, the same as an empty file.
std::string Contents(const fs::path& file) {
    std::ostringstream text;
    text << std::ifstream(file).rdbuf();
    return text.str();
}

// A frame window in a temporary home, shared by the tests of drawing, printing, files and help.
// Its procedure notes the help requests and dropped files that the window receives, for a test to
// compare once the dialog or drop is over.
class Canvas : public testing::Test {
protected:
    Canvas() {
        RegisterClass(
            {"Canvas", [this](HWND window, unsigned message, WPARAM wParam, LPARAM lParam) {
                 if (message == RegisterWindowMessage(kCommonDialogHelpMessage)) {
                     helpRequests.push_back(FromParam<const CommonDialogHelp>(lParam)->kind);
                 }
                 if (message == WM_DROPFILES) dropped = *FromParam<const DroppedFiles>(lParam);
                 return DefWindowProc(window, message, wParam, lParam);
             }});
        ui.Start([this] {
            window = CreateWindow(
                {"Canvas", "Canvas", WS_OVERLAPPEDWINDOW | WS_VISIBLE, {50, 50, 350, 250}});
        });
    }
    // The window goes before its class, and both before the members, because the class's procedure
    // writes to helpRequests and dropped through this. Unregistering frees the name for the next
    // test's fixture, whose procedure refers to another object.
    ~Canvas() override {
        ui.Stop();
        DestroyWindow(window);
        UnregisterClass("Canvas");
    }

    QImage Seen() const { return windows::WidgetOf(window)->grab().toImage(); }
    // The stream is a temporary and closes at the end of its statement, so the text is in the file
    // by the time the path is returned.
    fs::path Write(const char* name, std::string_view text) const {
        std::ofstream(folder / name) << text;
        return folder / name;
    }

    // folder is initialised from home, so the order of these two matters. Declared before ui, both
    // exist before the driver starts and until after it has ended.
    TemporaryHome home;
    fs::path folder = home.Path();
    Driver ui;
    HWND window = 0;
    std::vector<CommonDialogKind> helpRequests;
    DroppedFiles dropped;
};

using DrawingAtScale = AtScale<Canvas>;

TEST_P(DrawingAtScale, SelfUndoingOperationsRestoreEveryPixel) {
    DeviceContext dc(window);
    // The dark strip ends at x = 40, so the wider shapes cross its edge as well as the text.
    dc.FillRect({0, 0, 40, 200}, {30, 30, 30});
    dc.TextOut({5, 5}, "Some text to cross");
    const QImage before = Seen();
    // They include a focus rectangle one pixel high, a line drawn upwards and a slanted one. At a
    // scale of 1.5 an edge at 3 falls at 4.5 device pixels, where a blended edge would not undo
    // itself.
    const std::function<void()> operations[] = {
        [&] { dc.InvertRect({3, 3, 101, 21}); },  [&] { dc.DrawFocusRect({3, 3, 101, 21}); },
        [&] { dc.DrawFocusRect({3, 3, 30, 4}); }, [&] { dc.InvertLine({11, 50}, {11, 0}); },
        [&] { dc.InvertLine({0, 0}, {90, 31}); },
    };
    for (const auto& operation : operations) {
        operation();
        // Without this, an operation that drew nothing would pass.
        EXPECT_NE(Seen(), before);
        operation();
        EXPECT_EQ(Seen(), before);
    }
}

TEST_P(DrawingAtScale, AChildWindowsIconIsAsSharpAsTheScreenShowsIt) {
    RegisterClass({.name = "IconChild", .icon = LoadBitmap(ProgramInstance(), "boxed")});
    HWND client = 0;
    HWND child = 0;
    ui.Start([&] {
        client = CreateWindow(
            {kMdiClientClass, "", WS_CHILD | WS_VISIBLE, GetClientRect(window), window});
        child = CreateWindow({"IconChild",
                              "Child",
                              WS_CHILD | WS_OVERLAPPEDWINDOW | WS_VISIBLE,
                              {10, 10, 200, 120},
                              client});
    });
    const QWidget& framed = *windows::WidgetOf(child);
    ASSERT_FALSE(framed.isWindow());
    // On a screen of a fractional scale, a larger picture is shrunk to it rather than a smaller
    // one blown up.
    int widest = 0;
    for (const QSize size : framed.windowIcon().availableSizes()) {
        widest = std::max(widest, size.width());
    }
    // At a scale of 1.5 the 24 units of the picture's width need 36 pixels.
    EXPECT_GE(widest, 24 * framed.devicePixelRatioF());
    DestroyWindow(client);
    UnregisterClass("IconChild");
}

INSTANTIATE_TEST_SUITE_P(, DrawingAtScale, testing::Values("1", "1.5", "2"));

using Drawing = Canvas;

TEST_F(Drawing, APictureWithAViewBoxAloneIsAsLargeAsItsBox) {
    const Bitmap boxed = LoadBitmap(ProgramInstance(), "boxed");
    EXPECT_EQ(boxed.Extent(), (Size{24, 12}));
    EXPECT_FALSE(LoadBitmap(ProgramInstance(), "cut"));
    DeviceContext(window).DrawBitmap({0, 0}, boxed);
    EXPECT_EQ(ui.PixelAt(window, {22, 10}), kRed);
}

TEST_F(Drawing, PicturesAreLayeredAndFollowThePalette) {
    const Bitmap marked = LoadBitmap(ProgramInstance(), "marked");
    EXPECT_EQ(marked, LoadBitmap(ProgramInstance(), "MARKED"));
    EXPECT_NE(marked, LoadBitmap(ProgramInstance(), "plain"));
    // One unreadable drawing leaves no bitmap at all, and a bitmap's name is not found among the
    // icons.
    EXPECT_FALSE(LoadBitmap(ProgramInstance(), "broken"));
    EXPECT_FALSE(LoadIcon(ProgramInstance(), "marked"));

    // The bitmap was loaded before the palette changes, so one already loaded has to follow it. A
    // palette derived from a face of white or of black gets a text colour to suit.
    for (const QColor face : {Qt::white, Qt::black}) {
        ui.Start([&] { QApplication::setPalette(QPalette(face)); });
        DeviceContext dc(window);
        dc.FillRect({0, 0, 50, 50}, kBlue);
        dc.DrawBitmap({10, 10}, marked);
        dc.DrawBitmap({10, 10}, Bitmap());
        // In the picture's own coordinates this is (2, 2), where the red mark lies over the ink.
        // The next point, (2, 10), has the ink alone, and (12, 10) has neither, so the blue shows
        // through.
        EXPECT_EQ(ui.PixelAt(window, {12, 12}), kRed);
        EXPECT_EQ(ui.PixelAt(window, {12, 20}), GetSysColor(COLOR_WINDOWTEXT));
        EXPECT_EQ(ui.PixelAt(window, {22, 20}), kBlue);
    }
}

TEST_F(Drawing, KeepsToItsClipAndToWhatIsInvalid) {
    const Color background = ui.PixelAt(window, {0, 0});
    DeviceContext dc(window);
    dc.SetClip(Rect{0, 0, 100, 10});
    dc.FillRect({0, 0, 100, 100}, kRed);
    // The clip kept the red to rows 0-9. Two separate rectangles are now made invalid, and the
    // blue starts at x = 15, inside the first.
    InvalidateRect(window, Rect{10, 0, 20, 20});
    InvalidateRect(window, Rect{40, 0, 50, 20});
    PaintContext(window).FillRect({15, 0, 100, 100}, kBlue);
    // x = 12 is invalid but left of the fill, so it is just erased; 17 is invalid and filled. 30
    // lies between the two rectangles and stays red, which it would not if they were merged into
    // one. Row 10 is below the clip and was not painted red.
    EXPECT_EQ(ui.PixelAt(window, {12, 5}), background);
    EXPECT_EQ(ui.PixelAt(window, {17, 5}), kBlue);
    EXPECT_EQ(ui.PixelAt(window, {30, 5}), kRed);
    EXPECT_EQ(ui.PixelAt(window, {30, 10}), background);

    DestroyWindow(window);
    // The context has outlived its window, and drawing with it must do no harm.
    dc.TextOut({}, "Nobody sees this");
    EXPECT_TRUE(PaintContext(window).Area().IsEmpty());
}

TEST_F(Drawing, APieRunsCounterClockwiseAndALineOmitsItsEnd) {
    DeviceContext dc(window);
    // Start and end are the same point, which makes a full ellipse. The second pie runs from the
    // top counter-clockwise to the right, over three quarters, and leaves the upper right quarter
    // blue.
    dc.Pie({0, 0, 100, 100}, {100, 50}, {100, 50}, kBlue, kBlue);
    dc.Pie({0, 0, 100, 100}, {50, 0}, {100, 50}, kRed, kRed);
    EXPECT_EQ(ui.PixelAt(window, {70, 30}), kBlue);
    EXPECT_EQ(ui.PixelAt(window, {30, 30}), kRed);
    EXPECT_EQ(ui.PixelAt(window, {70, 70}), kRed);
    // Drawn from right to left, it includes x = 120, where it starts, and stops short of 110.
    dc.Line({120, 5}, {110, 5}, kRed);
    EXPECT_EQ(ui.PixelAt(window, {120, 5}), kRed);
    EXPECT_NE(ui.PixelAt(window, {110, 5}), kRed);
}

class Printing : public Canvas {
protected:
    // A page that cannot be started is reported at once and not drawn on; otherwise the result is
    // that of ending it. The document must have been started before.
    static SpoolResult PrintPage(PrinterContext& printer) {
        if (const SpoolResult started = printer.StartPage(); started != SP_OK) return started;
        printer.FrameRect(Rect::At({}, printer.Extent()), printer.SysColor(COLOR_WINDOWTEXT));
        printer.DrawBitmap({20, 20}, LoadBitmap(ProgramInstance(), "marked"));
        printer.TextOut({40, 20}, "Sales.Acme");
        return printer.EndPage();
    }
};

TEST_F(Printing, OnlyAnEndedDocumentReachesTheFile) {
    const fs::path file = Write("tree.pdf", "earlier");
    {
        PrinterContext discarded{PrinterSettings(file)};
        // No page can start before its document has.
        EXPECT_EQ(discarded.StartPage(), SP_ERROR);
        ASSERT_EQ(discarded.StartDoc("Tree"), SP_OK);
        // The context ends here without EndDoc, so its page is thrown away and the file keeps its
        // text.
        EXPECT_EQ(PrintPage(discarded), SP_OK);
    }
    PrinterContext aborted{PrinterSettings(file)};
    // Returning false asks to abort. The page reports it and so does EndDoc, which therefore must
    // not replace the file either.
    aborted.SetAbortProc([] { return false; });
    ASSERT_EQ(aborted.StartDoc("Tree"), SP_OK);
    EXPECT_EQ(PrintPage(aborted), SP_APPABORT);
    EXPECT_EQ(aborted.EndDoc(), SP_APPABORT);
    EXPECT_EQ(Contents(file), "earlier");

    PrinterContext printer{PrinterSettings(file)};
    ASSERT_EQ(printer.StartDoc("Tree"), SP_OK);
    EXPECT_EQ(PrintPage(printer), SP_OK);
    EXPECT_EQ(PrintPage(printer), SP_OK);
    EXPECT_EQ(printer.EndDoc(), SP_OK);
    EXPECT_THAT(Contents(file), HasSubstr("/Count 2"));

    EXPECT_EQ(PrinterContext(PrinterSettings(folder / "absent/tree.pdf")).StartDoc("Tree"),
              SP_ERROR);
}

TEST_F(Printing, TheDialogsKeepWhatWasAccepted) {
    PrinterSettings settings(folder / "chosen.pdf");
    PrintOption columns{"Print in &Two Columns", true};
    bool accepted = true;
    const auto run = [&] { accepted = RunPrintDialog(window, settings, &columns); };

    // The option is changed and the dialog then left with Esc, so the change must not reach
    // columns. Help goes to the owner window while the dialog stays open.
    ui.Start(run).Screenshot("print").Click("Print in Two Columns").Click("Help").Press("Esc");
    EXPECT_FALSE(accepted);
    EXPECT_TRUE(columns.checked);
    EXPECT_THAT(helpRequests, ElementsAre(CommonDialogKind::kPrint));

    ui.Start([&] { accepted = RunPrintSetupDialog(window, settings); })
        .Screenshot("print_setup")
        .Click("OK");
    EXPECT_TRUE(accepted);
    ui.Start(run).Click("Print in Two Columns").Click("Print");
    EXPECT_FALSE(columns.checked);

    PrinterContext printer(settings);
    ASSERT_EQ(printer.StartDoc("Tree"), SP_OK);
    EXPECT_EQ(PrintPage(printer), SP_OK);
    EXPECT_EQ(printer.EndDoc(), SP_OK);
    EXPECT_THAT(Contents(folder / "chosen.pdf"), HasSubstr("%PDF"));
    // The document printed above now exists. Refusing to replace it returns to the dialog, where
    // Cancel turns accepted from true to false.
    ui.Start(run).Click("Print").Answer("already exists", "No").Click("Cancel");
    EXPECT_FALSE(accepted);
}

/// A desktop whose dialog buttons carry pictures.
class PicturedButtons : public QProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* data) const override {
        if (hint == SH_DialogButtonBox_ButtonsHaveIcons) return 1;
        return QProxyStyle::styleHint(hint, option, widget, data);
    }
};

TEST_F(Printing, ButtonsShowOnlyTheirTextsAsInEveryOtherDialog) {
    // The application takes ownership of the style. It is set before the dialog opens, so the
    // dialog's buttons are made under it.
    QApplication::setStyle(new PicturedButtons);
    PrinterSettings settings(folder / "plain.pdf");
    ui.Start([&] { RunPrintDialog(window, settings, nullptr); });
    std::vector<std::string> buttons;
    for (const QWidget* shown : QApplication::topLevelWidgets()) {
        if (!shown->isVisible() || !qobject_cast<const QDialog*>(shown)) continue;
        for (const QDialogButtonBox* row : shown->findChildren<QDialogButtonBox*>()) {
            for (const QAbstractButton* button : row->buttons()) {
                buttons.push_back(button->text().toStdString());
                EXPECT_TRUE(button->icon().isNull()) << buttons.back();
            }
        }
    }
    // Also shows that the loops above met the dialog's buttons; with none found, the checks on
    // their icons would have passed unmade.
    EXPECT_THAT(buttons, testing::IsSupersetOf({"&Print", "Cancel", "Help"}));
    ui.Press("Esc");
}

using Files = Canvas;

TEST_F(Files, SavingAddsTheExtensionAndAsksBeforeReplacing) {
    const FileDialogParams params{window, "", "Templates", "SCH", Write("old.sch", ""), true};
    std::optional<ChosenFile> chosen;
    const auto save = [&] { chosen = GetSaveFileName(params); };

    ui.Start(save).Screenshot("save").Click("Help").Click("Save").Answer("already exists", "No");
    ui.Press("Alt+N Ctrl+A").Type("new").Press("Enter");
    EXPECT_THAT(helpRequests, ElementsAre(CommonDialogKind::kFile));
    // The second field says whether the name has an extension other than the given one: not for
    // new.SCH, which had it added, nor for old.sch, which differs in case, but for new.txt, which
    // is kept as typed.
    EXPECT_THAT(chosen.value(), testing::FieldsAre(folder / "new.SCH", false));
    ui.Start(save).Click("Save").Answer("already exists", "Yes");
    EXPECT_THAT(chosen.value(), testing::FieldsAre(folder / "old.sch", false));
    ui.Start(save).Press("Ctrl+A").Type("new.txt").Press("Enter");
    EXPECT_THAT(chosen.value(), testing::FieldsAre(folder / "new.txt", true));
    ui.Start(save).Press("Esc");
    EXPECT_FALSE(chosen);
}

TEST_F(Files, OpeningTakesOnlyAFileThatExists) {
    const fs::path file = Write("laser.pdf", "");
    // Goes in as a pattern and comes out as the path chosen.
    std::string name = "*.PDF";
    int result = 0;
    ui.Start([&] { result = TFileDialog(nullptr, SD_FILEOPEN, name).Execute(); });
    // An absent file brings up a message and leaves the dialog open, so another name can be typed
    // over it.
    ui.Type((folder / "absent.pdf").native()).Press("Enter").Answer("not found");
    ui.Press("Ctrl+A").Type(file.native()).Press("Enter");
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(name, file);
}

TEST_F(Files, DroppedOnAnEditGoToTheWindowThatAcceptsThem) {
    const HWND edit =
        CreateWindow({kEditClass, "", WS_CHILD | WS_VISIBLE, {0, 0, 100, 30}, window});
    // Drops at (10, 10), which the edit covers, so the edit must neither take the text nor keep
    // the drop from the window.
    const auto drop = [&] {
        QMimeData data;
        // Just the local file is delivered, as a plain path with its space and its ë; the web
        // address is left out.
        data.setUrls({QUrl("https://example.org/a"), QUrl::fromLocalFile("/home/Zoë/a b.sch")});
        QDragEnterEvent enter({10, 10}, Qt::CopyAction, &data, Qt::LeftButton, {});
        QDropEvent release({10, 10}, Qt::CopyAction, &data, Qt::LeftButton, {});
        QWindow* target = windows::WidgetOf(window)->windowHandle();
        QApplication::sendEvent(target, &enter);
        QApplication::sendEvent(target, &release);
    };
    DragAcceptFiles(window, true);
    ui.Start(drop);
    EXPECT_THAT(std::exchange(dropped, {}), ElementsAre("/home/Zoë/a b.sch"));
    EXPECT_EQ(ui.Text(edit), "");
    DragAcceptFiles(window, false);
    ui.Start(drop);
    EXPECT_TRUE(dropped.empty());
}

using Help = Canvas;

TEST_F(Help, ShowsTopicsByContextAndFollowsLinks) {
    // A heading with a context in braces opens a topic and may give several, as Users does. One
    // without, such as "Not a topic", belongs to the topic before it.
    const fs::path file =
        Write("TEST.HLP",
              "# Contents {#1}\nStart.\n# Users {#20 #21}\n[Groups](#30) hold <b>users.\n"
              "# Not a topic\n- one\n- two\n\n# Groups {#30}\nMembers.\n");
    EXPECT_TRUE(HasHelpTopic(file, 21));
    EXPECT_FALSE(HasHelpTopic(file, 2));
    EXPECT_TRUE(HasHelpTopic("qxshell.hlp", 23000));

    ui.Start([&] { EXPECT_TRUE(ShowHelp(file, 21)); });
    QWidget& viewer = *QApplication::activeWindow();
    const auto* text = viewer.findChild<QTextBrowser*>();
    // Keys go to the viewer's window. A QKeySequence holds at most four, so longer input takes
    // several calls.
    const auto press = [&](const char* keys) {
        ui.Start([&] { QTest::keySequence(viewer.windowHandle(), QKeySequence(keys)); });
    };
    EXPECT_THAT(text->toPlainText().toStdString(),
                HasSubstr("Users\nGroups hold <b>users.\nNot a topic"));
    press("Tab, Return");
    EXPECT_EQ(ShownHelp()->context, 30);
    press("Alt+Left");
    // Opened through 21, the topic is known by the first of its contexts.
    EXPECT_EQ(ShownHelp()->context, 20);
    press("Alt+Right");
    EXPECT_EQ(ShownHelp()->context, 30);
    press("Alt+Left");
    // Groups is the one topic with mb in it, in the word Members, so the search looks through the
    // text and not just the titles.
    press("Ctrl+F, M, B, Return");
    EXPECT_EQ(ShownHelp()->context, 30);
    // A topic reached anew leaves nothing ahead of it.
    press("Alt+Right");
    EXPECT_EQ(ShownHelp()->context, 30);
    // The list that a search narrows still marks the topic on show.
    const auto* list = viewer.findChild<QListWidget*>();
    const auto marked = [&] {
        return list->currentItem() ? list->currentItem()->text().toStdString() : "";
    };
    press("Backspace");
    EXPECT_EQ(marked(), "Groups");
    press("Backspace");
    EXPECT_EQ(marked(), "Groups");
    // A topic that another window asks for is listed and marked, though the search left it out.
    press("Ctrl+F, M, B");
    ui.Start([&] { EXPECT_TRUE(ShowHelp(file, 1)); });
    EXPECT_EQ(marked(), "Contents");
    // All three topics are listed again, so the search no longer narrows them.
    EXPECT_EQ(list->count(), 3);

    // A context that the file lacks makes the call fail, but the viewer stays open with the
    // contents on show.
    ui.Start([&] { EXPECT_FALSE(ShowHelp(file, 99)); });
    EXPECT_THAT(text->toPlainText().toStdString(), HasSubstr("Start."));
    CloseHelp("OTHER.HLP");
    EXPECT_TRUE(ShownHelp());
    press("Esc");
    EXPECT_FALSE(ShownHelp());
    ui.Start([&] { EXPECT_FALSE(ShowHelp(folder / "absent")); }).Answer("cannot be read");

    // The console's own topics have long titles, which the list shows whole.
    ui.Start([&] { EXPECT_TRUE(ShowHelp("qxshell.hlp", 23000)); });
    // viewer and list still refer to the widgets found at the start, so the test relies on the
    // viewer being reused after Esc and not made anew.
    EXPECT_GE(list->viewport()->width(), list->sizeHintForColumn(0));
    EXPECT_LT(list->width(), viewer.width() / 2);
    press("Esc");
}

// Made as small as it goes, or with its panes dragged to one side, it still shows room to search,
// the titles and the topic.
TEST_F(Help, KeepsEveryPartUsableAtItsSmallest) {
    const fs::path file = Write("SMALL.HLP", "# Contents {#1}\nStart.\n# Users {#2}\nMore.\n");
    ui.Start([&] { EXPECT_TRUE(ShowHelp(file, 1)); });
    QWidget& viewer = *QApplication::activeWindow();
    auto& panes = *viewer.findChild<QSplitter*>();
    const auto* search = viewer.findChild<QLineEdit*>();
    const int line = viewer.fontMetrics().height();
    const auto usable = [&](const QWidget& part, QSize least) {
        return part.isVisible() && part.width() >= least.width() && part.height() >= least.height();
    };
    // The squeezes add up: each begins with what the one before left, so the panes are dragged in
    // a window already at its smallest.
    const std::pair<const char*, std::function<void()>> squeezes[] = {
        {"window", [&] { viewer.resize(1, 1); }},
        {"list dragged shut",
         [&] {
             panes.setSizes({0, panes.width()});
         }},
        {"topic dragged shut",
         [&] {
             panes.setSizes({panes.width(), 0});
         }},
    };
    for (const auto& [squeeze, made] : squeezes) {
        ui.Start(made);
        EXPECT_TRUE(usable(*search, {search->fontMetrics().horizontalAdvance("Search") * 2, 1}))
            << squeeze;
        EXPECT_TRUE(usable(*viewer.findChild<QListWidget*>(), QSize(4, 2) * line)) << squeeze;
        EXPECT_TRUE(usable(*viewer.findChild<QTextBrowser*>(), QSize(12, 4) * line)) << squeeze;
        for (const QPushButton* button : viewer.findChildren<QPushButton*>()) {
            const int label = button->fontMetrics().horizontalAdvance(button->text().remove('&'));
            EXPECT_TRUE(usable(*button, {label, 1})) << squeeze;
        }
    }
    ui.Start([&] { CloseHelp(file); });
}

/// As in the console's edits, Shift+F10 opens the menu of the search and of the topic, as the
/// menu key does.
TEST_F(Help, ShiftF10OpensTheMenuOfTheSearchAndOfTheTopic) {
    const fs::path file = Write("MENU.HLP", "# Contents {#1}\nStart.\n");
    ui.Start([&] { EXPECT_TRUE(ShowHelp(file, 1)); });
    QWidget& viewer = *QApplication::activeWindow();
    // The topic has the focus first.
    for (const char* focus : {"", "Ctrl+F"}) {
        SCOPED_TRACE(focus);
        ui.Start([&] {
            // An empty sequence presses nothing, so the first round keeps the focus where it was.
            QTest::keySequence(viewer.windowHandle(), QKeySequence(focus));
            QTest::keySequence(viewer.windowHandle(), QKeySequence("Shift+F10"));
        });
        QWidget* menu = QApplication::activePopupWidget();
        ASSERT_TRUE(qobject_cast<QMenu*>(menu));
        EXPECT_TRUE(viewer.geometry().contains(menu->pos()));
        ui.Start([&] { menu->close(); });
    }
    ui.Start([&] { CloseHelp(file); });
}

// Bases are built in the order listed, so the scale is set before the driver inside Canvas starts,
// and ScreenScale is destroyed after the driver has ended.
class HelpAtScaleTwo : private ScreenScale, public Canvas {
protected:
    HelpAtScaleTwo() : ScreenScale("2") {}
};

TEST_F(HelpAtScaleTwo, FitsTheScreenAndShowsTablesWithoutTitlesUnderTheFilesOwnTitle) {
    // The first table's title row is empty and gets dropped, leaving 1 row; the second keeps its
    // titles and has 2.
    const fs::path file = Write("KEYS.HLP",
                                "# Keyboard Help {#1}\n| | |\n|---|---|\n| **F1** | help |\n\n"
                                "| Key | Does |\n|---|---|\n| Del | deletes |\n");
    ui.Start([&] { EXPECT_TRUE(ShowHelp(file, 1)); });
    QWidget& viewer = *QApplication::activeWindow();
    EXPECT_EQ(viewer.windowTitle().toStdString(), "Keyboard Help");
    EXPECT_TRUE(viewer.screen()->availableGeometry().contains(viewer.frameGeometry()));
    const QTextDocument& document = *viewer.findChild<QTextBrowser*>()->document();
    std::vector<int> rows;
    for (QTextFrame* frame : document.rootFrame()->childFrames()) {
        if (const auto* table = qobject_cast<QTextTable*>(frame)) rows.push_back(table->rows());
    }
    EXPECT_THAT(rows, ElementsAre(1, 2));

    // A table of long cells wraps them within the page rather than running off its side.
    const fs::path wide =
        Write("WIDE.HLP",
              "# Dragging {#1}\n| Dragged | No key | Shift | Ctrl |\n|---|---|---|---|\n"
              "| directory objects | they become trustees of the target | the target "
              "becomes a trustee of them | they move into the container |\n");
    ui.Start([&] { EXPECT_TRUE(ShowHelp(wide, 1)); });
    // A maximum of zero means that there is nothing to scroll to sideways.
    EXPECT_EQ(viewer.findChild<QTextBrowser*>()->horizontalScrollBar()->maximum(), 0);

    // On a screen too small for the whole window, a list of long titles still leaves the topic
    // most of it.
    const fs::path wordy = Write("WORDY.HLP",
                                 "# Contents {#1}\nStart.\n# A topic whose title runs on for "
                                 "longer than any list beside its text could show {#2}\nMore.\n");
    // Both when the window opens and when it turns to another file, also once the user has made it
    // narrow.
    const std::pair<const fs::path&, int> turns[] = {{wordy, 0}, {file, 0}, {wordy, 300}};
    for (const auto& [opened, narrow] : turns) {
        ui.Start([&] {
            // Zero keeps the width as it is; 300 stands for the user's narrowing.
            if (narrow) viewer.resize(narrow, viewer.height());
            EXPECT_TRUE(ShowHelp(opened, 1));
        });
        EXPECT_LT(viewer.findChild<QListWidget*>()->width(), viewer.width() / 2) << opened;
    }
    ui.Start([&] { CloseHelp(wordy); });
}

TEST(HelpFiles, GiveEachContextOnceAndLinkOnlyToTheirTopics) {
    // Matches either a heading that gives contexts or a link. Just the second part has a capture,
    // which is how the two are told apart below. MultilineOption lets ^ match at the start of each
    // line.
    const QRegularExpression context(R"(^# .*\{#.*|\]\(#(\d+)\))",
                                     QRegularExpression::MultilineOption);
    // Takes the numbers out of a match: a heading ending in {#20 #21} gives 20 and 21, and its
    // leading # is passed over because a space follows it.
    const QRegularExpression number(R"(#(\d+))");
    for (const char* name : {"QXSHELL.HLP", "QX_GLOSS.HLP", "QX_ERROR.HLP"}) {
        std::set<int> given;
        std::set<int> linked;
        const QString text = QString::fromStdString(Contents(InstallationFolder() / name));
        for (const auto& found : context.globalMatch(text)) {
            for (const auto& digits : number.globalMatch(found.captured())) {
                const int value = digits.captured(1).toInt();
                if (found.hasCaptured(1)) {
                    linked.insert(value);
                } else {
                    EXPECT_TRUE(given.insert(value).second) << name << " has " << value << " twice";
                }
            }
        }
        // A file that could not be read gives no text and would otherwise pass.
        EXPECT_FALSE(given.empty()) << name;
        // Checked after the whole file is read, since a link may point to a topic further down.
        for (const int link : linked)
            EXPECT_TRUE(given.contains(link)) << name << " lacks " << link;
    }
}

}  // namespace
