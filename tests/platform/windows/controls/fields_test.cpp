// Edits, statics, buttons, combo boxes, scroll bars and spin controls.

#include <set>

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QScreen>
#include <QScrollBar>
#include <QWidget>

#include "platform/classes/button.h"
#include "platform/classes/combo_box.h"
#include "platform/classes/edit.h"
#include "platform/classes/scroll_bar.h"
#include "platform/classes/static.h"
#include "platform/windows/clipboard.h"
#include "platform/windows/dialog.h"
#include "tests/platform/windows/controls/control_host.h"

namespace {

using testing::Contains;
using testing::Each;
using testing::IsEmpty;
using testing::Not;

// Adds helpers that make an edit, fill it with a number and paste into it through the clipboard.
class Edits : public ControlTest {
protected:
    // A textLength of 0 sets no limit. Any other value counts one more than the characters that
    // may be entered: 4 lets three in.
    TEdit& AddEdit(WindowStyle style = 0, int textLength = 0, int id = kFirst) {
        const Size size = style & ES_MULTILINE ? Size{200, 100} : kField;
        return host.Add<TEdit>(kEditClass, id, WS_TABSTOP | WS_BORDER | style, size, textLength);
    }

    /// A field of so many digits, with the focus, showing `number`.
    TEdit& AddNumber(int digits, std::string_view number) {
        // One more than the digits, because of how the limit counts: nine digits need a textLength
        // of 10.
        TEdit& edit = AddEdit(0, digits + 1);
        edit.HoldNumber();
        Enter(edit);
        // Comes after Enter has cleared the notes, so its EN_CHANGE is still among those heard.
        // Tests that use this helper therefore look for a note with Contains and do not compare
        // the whole list.
        edit.SetText(number);
        return edit;
    }

    // The keys may select something before they paste, as in "Ctrl+A Ctrl+V".
    void Paste(std::string_view text, const char* keys = "Ctrl+V") {
        SetClipboardText(text);
        ui.Press(keys);
    }
};

TEST_F(Edits, EverySetTextNotifiesAtOnceButOnlyTheUserModifies) {
    for (const WindowStyle style : {WindowStyle{0}, ES_MULTILINE}) {
        // The style goes into the id, so the two edits on the one host can be told apart.
        const int id = kFirst + static_cast<int>(style);
        TEdit& edit = AddEdit(style, 0, id);
        Enter(edit);
        edit.SetText("same");
        edit.SetText("same");
        // The second call sets the text that is already there, and is reported all the same.
        EXPECT_EQ(host.Heard(), (Notes{{id, EN_CHANGE}, {id, EN_CHANGE}}));
        ui.Press("End Left");
        EXPECT_FALSE(edit.IsModified());

        // The caret stands before the e: é goes in front of it and Delete removes the e, which
        // makes two changes.
        ui.Type("é").Press("Delete");
        EXPECT_EQ(host.Heard(), (Notes{{id, EN_CHANGE}, {id, EN_CHANGE}}));
        EXPECT_EQ(edit.Text(), "samé");
        EXPECT_TRUE(edit.IsModified());
        edit.SetText("new");
        EXPECT_FALSE(edit.IsModified());
    }
}

TEST_F(Edits, TheLimitHoldsTheUserBackAndNeverCutsTheProgramsText) {
    // Room for three characters: ä, ö and the emoji fit although they take eight bytes, and the x
    // does not.
    TEdit& edit = AddEdit(0, 4);
    Enter(edit);
    ui.Type("äö😀x");
    EXPECT_EQ(edit.Text(), "äö😀");
    EXPECT_THAT(host.Heard(), Contains(ControlHost::Note{kFirst, EN_MAXTEXT}));

    edit.SetText("[]");
    SetClipboardText("😀23");
    // Setting the text leaves the caret at the start, so Right puts it between the brackets. They
    // use two of the three places, which leaves one for the emoji.
    ui.Press("Right Ctrl+V");
    EXPECT_EQ(edit.Text(), "[😀]");

    const std::string longText(40'000, 'x');
    edit.SetText(longText);
    // The limit refuses the y. Deleting an x and undoing that must give back all 40,000, though
    // the text is far beyond the limit.
    ui.Type("y").Press("Delete Ctrl+Z");
    EXPECT_EQ(edit.Text(), longText);
}

/// A number cut short is another number: one too long for its field leaves the field as it was.
TEST_F(Edits, ANumberTooLongIsRefusedWholeWithTheTextItWouldReplace) {
    TEdit& edit = AddNumber(9, "120");
    // Ten digits for a field of nine. A plain cut would leave 123456789, a valid but different
    // number.
    Paste("1234567890", "Ctrl+A Ctrl+V");
    EXPECT_EQ(edit.Text(), "120");
    EXPECT_THAT(host.Heard(), Contains(ControlHost::Note{kFirst, EN_MAXTEXT}));
    // The same without a selection: the number has room for six more digits, yet none of the ten
    // is taken.
    ui.Press("End Ctrl+V");
    EXPECT_EQ(edit.Text(), "120");

    // Exactly nine digits, the most that fit.
    Paste("987654321", "Ctrl+A Ctrl+V");
    EXPECT_EQ(edit.Text(), "987654321");
    ui.Type("5");
    EXPECT_EQ(edit.Text(), "987654321");
}

/// The refusal is the undo of what the user entered: the selection it replaced stands again for
/// the next key, and what was typed before it is still there to undo.
TEST_F(Edits, ARefusedNumberLeavesTheSelectionAndTheUndoBeforeIt) {
    TEdit& edit = AddNumber(5, "1234");
    ui.Press("End").Type("5");
    // Selects 45, the last two digits of 12345, and pastes ten digits over them.
    Paste("1234567890", "Shift+Left Shift+Left Ctrl+V");
    EXPECT_EQ(edit.Text(), "12345");
    EXPECT_EQ(edit.Selection(), (TextRange{3, 5}));
    // The selection stands again, so the 9 replaces 45 and makes 1239.
    ui.Type("9");
    EXPECT_EQ(edit.Text(), "1239");
    ui.Press("Ctrl+A Ctrl+V");
    EXPECT_EQ(edit.Selection(), (TextRange{0, 4}));
    // Takes back the 9. Had the refused pastes left steps of their own on the undo stack, this key
    // would undo one of those instead.
    ui.Press("Ctrl+Z");
    EXPECT_EQ(edit.Text(), "12345");
}

/// A number is pasted without the blanks around it, as it is typed without them, and fits the
/// field where it alone would.
TEST_F(Edits, ANumberPastedWithBlanksAroundItIsKeptWithoutThem) {
    TEdit& edit = AddNumber(5, "7");
    // Seven characters with the blanks but five digits without them, which is what the field
    // holds.
    Paste(" 12345\t", "Ctrl+A Ctrl+V");
    EXPECT_EQ(edit.Text(), "12345");
    ui.Press("Ctrl+Z");
    EXPECT_EQ(edit.Text(), "7");
    EXPECT_EQ(edit.Selection(), (TextRange{0, 1}));

    // No key selects here: the undo above has left the 7 selected, and this paste goes over it. It
    // has six digits without its blanks, so it is refused.
    Paste(" 123456 ");
    EXPECT_EQ(edit.Text(), "7");
    EXPECT_EQ(edit.Selection(), (TextRange{0, 1}));
}

/// What the limit takes back of a paste is whole letters as they are seen: a letter keeps its mark
/// or goes with it, and a joined emoji or a flag is not torn into parts that stand alone.
TEST_F(Edits, TheLimitTakesBackWholeLetters) {
    // Inside this test the name stands for the struct and hides the fixture's Paste, so the
    // clipboard is set directly.
    struct Paste {
        std::string_view pasted;
        std::string_view kept;
    };
    // Room for one character between the brackets.
    const Paste pastes[] = {
        {"e\u0301", "[]"},
        {"\U0001F469\u200D\U0001F469\u200D\U0001F467", "[]"},
        {"\U0001F1F3\U0001F1F4", "[]"},
        {"\U0001F44D\U0001F3FD", "[]"},
        {"\u00E9z", "[\u00E9]"},
    };
    TEdit& edit = AddEdit(0, 4);
    Enter(edit);
    // In the first four rows one visible letter is made of two or more characters and only one
    // would fit, so nothing stays. In the last, é is a single character and fits, and the z goes.
    for (const Paste& paste : pastes) {
        SCOPED_TRACE(paste.pasted);
        edit.SetText("[]");
        SetClipboardText(paste.pasted);
        ui.Press("Right Ctrl+V");
        EXPECT_EQ(edit.Text(), paste.kept);
    }

    // A mark that joins a letter typed before is taken back alone.
    edit.SetText("[e]");
    SetClipboardText("\u0301\u0301");
    // The text is full with its three characters. Both marks would attach to the e, which was
    // there before the paste and must not go with them.
    ui.Press("Right Right Ctrl+V");
    EXPECT_EQ(edit.Text(), "[e]");
}

/// What is pasted over a selection is entered whole, though the text grows by less: as a new name
/// pasted over the one shown.
TEST_F(Edits, TheLimitTakesBackWholeLettersOfWhatReplacesTheSelection) {
    for (const WindowStyle style : {WindowStyle{0}, ES_MULTILINE}) {
        const int id = kFirst + static_cast<int>(style);
        TEdit& edit = AddEdit(style, 4, id);
        Enter(edit);
        edit.SetText("[ab]");
        SetClipboardText("xe\u0301");
        // The program's text has four characters, one over the limit. With ab replaced, the
        // brackets leave room for one, so x stays and the e goes together with its mark.
        ui.Press("Right Shift+Right Shift+Right Ctrl+V");
        EXPECT_EQ(edit.Text(), "[x]");

        edit.SetText("abce");
        SetClipboardText("abce\u0301");
        // Old and new text share abce, so comparing them would show just the mark as new. The
        // whole paste counts as entered: three characters fit, and the e that carried the mark is
        // dropped with it.
        ui.Press("Ctrl+A Ctrl+V");
        EXPECT_EQ(edit.Text(), "abc");
    }
}

/// As it takes no typed line break, a line takes what is pasted up to the first; a break that the
/// program has set stays through the user's typing.
TEST_F(Edits, ALineTakesThePastedTextUpToItsFirstBreak) {
    TEdit& edit = AddEdit();
    Enter(edit);
    edit.SetText("[]");
    // Holds a break of two characters and one of a single character; the text ends at whichever
    // comes first.
    SetClipboardText("ab\r\ncd\ne");
    ui.Press("Right Ctrl+V");
    EXPECT_EQ(edit.Text(), "[ab]");
    ui.Press("Ctrl+Z");
    EXPECT_EQ(edit.Text(), "[]");
    edit.SetText("[old]");
    // Shift+End selects up to the closing bracket and Shift+Left gives that back, so the paste
    // replaces just old.
    ui.Press("Home Right Shift+End Shift+Left Ctrl+V");
    EXPECT_EQ(edit.Text(), "[ab]");

    edit.SetText("x\ny");
    // Home goes to the start of the whole text, past the break, and Shift+Insert pastes as Ctrl+V
    // does. The break between x and y is the program's and stays.
    ui.Press("End").Type("z").Press("Home Shift+Insert");
    EXPECT_EQ(edit.Text(), "abx\nyz");

    // Nor does the program's entry after typing take the break, or more than its own text.
    edit.SetText("");
    ui.Type("pq");
    // Insert is cut at the break like a paste, and the typed pq before it is left alone.
    edit.Insert("r\r\ns");
    EXPECT_EQ(edit.Text(), "pqr");
}

/// Where the entry went is known from the caret, not guessed from the text; a password keeps
/// what it held, and the break cut off is not brought back by a redo.
TEST_F(Edits, ABreakEndsThePastedEntryWhereverItStands) {
    struct Paste {
        WindowStyle style;
        std::string_view text;
        std::string_view keys;
        std::string_view pasted;
        std::string_view kept;
    };
    // In the first row the entry starts with a break, so nothing goes in, and the text's own break
    // after the caret stays. In the second a b replaces a b: the text alone would not show where
    // the entry went.
    const Paste pastes[] = {
        {0, "x\ny", "Home Right", "\nq", "x\ny"},
        {0, "abc", "Home Right Shift+Right", "b\nx", "abc"},
        {0, "abc", "End", "\ntail", "abc"},
        {ES_PASSWORD, "old", "End", "new\nline", "oldnew"},
        {ES_PASSWORD, "old", "Home Shift+Right", "N\n", "Nld"},
    };
    // The rows share these two edits, so each row starts by setting its text anew.
    TEdit& line = AddEdit(0, 0, kFirst);
    TEdit& password = AddEdit(ES_PASSWORD, 0, kSecond);
    for (const Paste& paste : pastes) {
        SCOPED_TRACE(paste.pasted);
        TEdit& edit = paste.style == ES_PASSWORD ? password : line;
        Enter(edit);
        edit.SetText(paste.text);
        SetClipboardText(paste.pasted);
        ui.Press(paste.keys).Press("Ctrl+V");
        EXPECT_EQ(edit.Text(), paste.kept);
        // A redo after the cut must find nothing to repeat, or the part behind the break would
        // return.
        ui.Press("Ctrl+Shift+Z");
        EXPECT_EQ(edit.Text(), paste.kept);
    }
}

/// A drop or a paste that the toolkit's undo takes back with the typing before it is cut as well,
/// and the undo still takes both back.
TEST_F(Edits, ABreakEndsAnEntryThatJoinsTheTyping) {
    TEdit& edit = AddEdit();
    Enter(edit);
    ui.Type("ab");
    edit.Insert("c\nd");
    EXPECT_EQ(edit.Text(), "abc");
    ui.Press("Ctrl+Z");
    // How much one undo takes back is left open. It has to change the text, and no line break may
    // come to light on the way.
    EXPECT_NE(edit.Text(), "abc");
    EXPECT_EQ(edit.Text().find('\n'), std::string::npos);
}

TEST_F(Edits, LinesReadBackWithCrLfAndPositionsCountBytes) {
    TEdit& edit = AddEdit(ES_MULTILINE | ES_WANTRETURN);
    Enter(edit);
    edit.SetText("ä\r\n\u00A0b");
    // Both ways of ending a line are used: the Enter key, and a posted WM_CHAR with a line feed.
    // Each has to read back as CR LF.
    ui.Press("Ctrl+End Enter").Type("c").Start([&] { edit.Post(WM_CHAR, '\n'); });
    EXPECT_EQ(edit.Text(), "ä\r\n\u00A0b\r\nc\r\n");

    // Counted in bytes: ä takes two and CR LF two, so the second line starts at 4. Its no-break
    // space takes two and the b one, which gives 7.
    edit.SetSelection({4, 7});
    EXPECT_EQ(edit.Selection(), (TextRange{4, 7}));
    host.Heard();
    edit.Insert("X");
    EXPECT_EQ(edit.Text(), "ä\r\nX\r\nc\r\n");
    // Replacing the selection removes and inserts, but is reported as one change.
    EXPECT_EQ(host.Heard(), (Notes{{kFirst, EN_CHANGE}}));
}

TEST_F(Edits, StylesAndSubclassesDecideWhatIsTyped) {
    TEdit& edit = AddEdit(ES_UPPERCASE);
    // The lambda refers to next, which gets the earlier procedure when SubclassWindow returns,
    // before any key is sent.
    WindowProc next;
    next = SubclassWindow(edit.Handle(), [&](HWND window, unsigned message, WPARAM w, LPARAM l) {
        return message == WM_CHAR && w == '-' ? 0 : next(window, message, w, l);
    });
    Enter(edit);
    // The subclass swallows the dash before the edit sees it, and the style turns the rest into
    // capitals.
    ui.Type("a-é");
    EXPECT_EQ(edit.Text(), "AÉ");

    edit.SetReadOnly();
    host.Heard();
    // Typing, erasing and cutting must all fail without any notification, EN_MAXTEXT included.
    ui.Type("b").Press("Backspace Ctrl+A Ctrl+X");
    EXPECT_EQ(edit.Text(), "AÉ");
    EXPECT_THAT(host.Heard(), IsEmpty());
    // The subclass procedure uses the local variable next, so the window has to go before this
    // function returns.
    DestroyWindow(edit.Handle());
}

TEST_F(Edits, AChangeHandlerMayRewriteOrDestroyTheEdit) {
    TEdit& edit = AddEdit(ES_MULTILINE);
    // Typing a makes the handler set b, which leaves the caret in front of it. The exclamation
    // mark then gives !b, and the handler destroys the edit while the edit is still reporting the
    // change.
    host.reactions[{kFirst, EN_CHANGE}] = [&] {
        if (edit.Text() == "a") edit.SetText("b");
        if (edit.Text() == "!b") DestroyWindow(edit.Handle());
    };
    Enter(edit);
    ui.Type("a!");
    EXPECT_EQ(edit.Handle(), 0);
}

/// One that cannot be typed in never takes on the frame of one that can, and still shows the focus,
/// on one line or on several.
TEST_F(Edits, AReadOnlyEditWithTheFocusDoesNotLookTypedIn) {
    for (const WindowStyle style : {WindowStyle{0}, ES_MULTILINE}) {
        SCOPED_TRACE(style);
        const bool isLine = !(style & ES_MULTILINE);
        // Three ids for each style, spaced so that the fields of the second round do not meet
        // those of the first.
        const int first = kFirst + 10 * static_cast<int>(style);
        const int shownId = first + 1;
        const int otherId = first + 2;
        TEdit& typed = AddEdit(style, 0, first);
        TEdit& shown = AddEdit(ES_READONLY | style, 0, shownId);
        // Stays without the focus throughout, as the measure of how a read-only field looks at
        // rest.
        AddEdit(ES_READONLY | style, 0, otherId);
        const Size size = isLine ? kField : Size{200, 100};
        // The middle of the top edge, on the frame. The point below it is the centre of the field,
        // on its ground.
        const Point frame{size.width / 2, 0};
        const Point ground{size.width / 2, size.height / 2};
        Enter(typed);
        const Color typingFrame = ui.PixelAt(first, frame);
        // Taken while the editable field has the focus, to be compared with the same field once it
        // is focused.
        const std::vector<std::uint32_t> unfocused = ui.Picture(shownId);
        Enter(shown);
        ui.Screenshot(isLine ? "read_only_focus" : "read_only_lines_focus");
        // A field of several lines shows the caret where it is typed in, and no accent.
        if (isLine) {
            EXPECT_NE(ui.PixelAt(shownId, frame), typingFrame);
        }
        EXPECT_EQ(ui.PixelAt(shownId, frame), ui.PixelAt(otherId, frame));
        EXPECT_EQ(ui.PixelAt(shownId, ground), ui.PixelAt(otherId, ground))
            << "the ground is tinted";
        // The frame and the ground may not change, so the whole picture is compared: the focus has
        // to show somewhere.
        EXPECT_NE(ui.Picture(shownId), unfocused) << "the focus does not show";

        // Made editable again, it is drawn as any other.
        ui.Start([&] { shown.SetReadOnly(false); });
        EXPECT_EQ(ui.PixelAt(shownId, frame), typingFrame);
    }
}

/// Of all the fields of a window, only the one that has the focus shows what is selected in it.
TEST_F(Edits, OnlyTheFocusedEditShowsItsSelection) {
    for (const WindowStyle style : {WindowStyle{0}, ES_MULTILINE}) {
        SCOPED_TRACE(style);
        const int id = kFirst + 10 + 2 * static_cast<int>(style);
        TEdit& typed = AddEdit(style, 0, id);
        TEdit& marked = AddEdit(style, 0, id + 1);
        Enter(typed);
        ui.Start([&] { marked.SetText("11"); });
        // The picture with text but neither selection nor focus, to which the field must return at
        // the end.
        const std::vector<std::uint32_t> plain = ui.Picture(id + 1);
        ui.Start([&] { marked.SelectAll(); });
        EXPECT_EQ(marked.Selection(), (TextRange{0, 2}));
        EXPECT_EQ(ui.Picture(id + 1), plain) << "the selection shows without the focus";
        Enter(marked);
        // Gives a focused picture without a selection. Compared with that one, a difference can
        // come from the selection and not from the focus.
        ui.Start([&] { marked.SetSelection({0, 0}); });
        const std::vector<std::uint32_t> focused = ui.Picture(id + 1);
        ui.Start([&] { marked.SelectAll(); });
        EXPECT_NE(ui.Picture(id + 1), focused) << "the selection does not show with the focus";
        // The selection itself is not cleared here; moving the focus away has to hide it.
        Enter(typed);
        EXPECT_EQ(ui.Picture(id + 1), plain) << "the selection still shows without the focus";
    }
}

/// As in most desktop programs, the keyboard's menu key and Shift+F10 alike open the edit's own
/// menu at its caret, in every kind of edit.
TEST_F(Edits, BothMenuKeysOpenTheEditsMenuAtItsCaret) {
    for (const WindowStyle style : {WindowStyle{0}, ES_MULTILINE, ES_READONLY}) {
        const int id = kFirst + 20 + static_cast<int>(style);
        TEdit& edit = AddEdit(style, 0, id);
        edit.SetText("pear");
        Enter(edit);
        for (const char* key : {"Menu", "Shift+F10"}) {
            SCOPED_TRACE(testing::Message() << style << " " << key);
            ui.Press(key);
            // The cast gives null for a popup that is no menu, as it does when nothing is open.
            const auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            ASSERT_NE(menu, nullptr);
            std::vector<std::string> items;
            for (const QAction* action : menu->actions())
                items.push_back(action->text().toStdString());
            // Compares the beginning only, as the toolkit may add the shortcut to an item's text.
            EXPECT_THAT(items, Contains(testing::StartsWith("Select All")));
            const Rect field = GetWindowRect(edit.Handle());
            // The menu's top left corner has to lie within the field, which a menu opened
            // elsewhere in the window would miss.
            EXPECT_TRUE(field.Contains({menu->x(), menu->y()}));
            ui.Press("Esc");
            EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
            EXPECT_TRUE(edit.HasFocus());
        }
    }
}

/// As in every desktop edit: a double click selects the word under the pointer, a triple click
/// its line.
TEST_F(Edits, ADoubleClickSelectsAWordAndATripleClickItsLine) {
    // Three words of eight letters. The second covers 9 to 17, and the whole line has 26 bytes.
    const std::string first = "aaaaaaaa bbbbbbbb cccccccc";
    for (const WindowStyle style : {WindowStyle{0}, ES_MULTILINE}) {
        SCOPED_TRACE(style);
        const int id = kFirst + static_cast<int>(style);
        TEdit& edit = AddEdit(style, 0, id);
        Enter(edit);
        edit.SetText(style ? first + "\r\nddd eee" : first);
        // The point lies within the second word in both kinds of edit, so a much wider or narrower
        // font would need another x.
        ui.DoubleClick(id, {95, 8});
        EXPECT_EQ(edit.Selection(), (TextRange{9, 17}));
        // Of many lines, with its line break.
        ui.TripleClick(id, {95, 8});
        // The line break counts as CR LF, so the line ends at 28 in the edit of several lines and
        // at 26 in the other.
        const int lineEnd = static_cast<int>(first.size()) + (style ? 2 : 0);
        EXPECT_EQ(edit.Selection(), (TextRange{0, lineEnd}));
        // Typing replaces what the click selected.
        ui.DoubleClick(id, {95, 8}).Type("x");
        EXPECT_EQ(edit.Text().substr(0, 19), "aaaaaaaa x cccccccc");
    }
}

/// Before the user has moved the mouse at all; the process then also ends as it should.
TEST_F(Edits, AClickThatTheProgramMakesItselfPlacesTheCaret) {
    TEdit& edit = AddEdit();
    edit.SetText("aaaaaaaa bbbbbbbb cccccccc");
    // The messages go straight to the edit, with no mouse event from the toolkit before them.
    ui.Start([&] {
        edit.Send(WM_LBUTTONDOWN, MK_LBUTTON, MakeLong(95, 8));
        edit.Send(WM_LBUTTONUP, 0, MakeLong(95, 8));
    });
    const TextRange caret = edit.Selection();
    EXPECT_EQ(caret.start, caret.end);
    // Strictly inside the second word, so a caret left at the start or put at the end of the text
    // fails.
    EXPECT_GT(caret.start, 9);
    EXPECT_LT(caret.start, 17);
}

TEST_F(Edits, BoundToAStaticOnlyTheTextCallsWorkAndTextReadsBackUnchanged) {
    TEdit& label = host.Add<TEdit>(kStaticClass, kFirst, SS_LEFT, kField, 3);
    // An ampersand, a break in reverse order and markup: none of these may be interpreted or
    // tidied. The text is also far longer than the 3 given as its length, which has no effect on a
    // static.
    std::string text = "R&D\n\r<b>Sales</b>";
    label.SetTransferBuffer(&text);
    host.Transfer(TransferDirection::kToControls);
    // A static has neither a caret nor a modified state, so this call and the next must do
    // nothing.
    label.Insert("x");
    label.SetModified();
    EXPECT_EQ(label.Text(), text);
    EXPECT_FALSE(label.IsModified());
    EXPECT_THAT(host.Heard(), IsEmpty());
}

class Buttons : public ControlTest {
protected:
    // TCheckBox serves for push buttons and radio buttons too; the style alone decides the kind.
    TCheckBox& AddButton(int id, WindowStyle style) {
        return host.Add<TCheckBox>(kButtonClass, id, WS_TABSTOP | style, kField);
    }
};

/// At the plain scale a label's text, and the line under its mnemonic, stand where those of a check
/// box of its height stand, whatever that height.
TEST_F(Buttons, ALabelsMnemonicStandsWhereACheckBoxsDoes) {
    // The rows that hold ink: the letters and the line, not the check box's paler frame.
    const auto inkedRows = [&](int id, int width) {
        const std::vector<std::uint32_t> pixels = ui.Picture(id);
        std::set<std::size_t> rows;
        for (std::size_t i = 0; i < pixels.size(); ++i) {
            const std::uint32_t p = pixels[i];
            if ((p >> 16 & 0xFF) + (p >> 8 & 0xFF) + (p & 0xFF) < 3 * 64) rows.insert(i / width);
        }
        return rows;
    };
    // Takes in even and odd heights, where rounding while centring could shift one text by a row
    // against the other.
    for (int height = 20; height < 28; ++height) {
        SCOPED_TRACE(height);
        const Size size{120, height};
        // Two ids for each height, the label's being one higher than the box's.
        const int box = kFirst + 2 * height;
        SetWindowText(host.Add<TCheckBox>(kButtonClass, box, BS_AUTOCHECKBOX, size).Handle(),
                      "&Name");
        host.Add<TStatic>(kStaticClass, box + 1, SS_LEFT, size).SetText("&Name");
        EXPECT_EQ(inkedRows(box + 1, size.width), inkedRows(box, size.width));
    }
}

TEST_F(Buttons, OnlyAutomaticKindsChangeAndTheyDoSoBeforeTheyNotify) {
    const std::pair<WindowStyle, std::vector<int>> kinds[] = {
        {BS_CHECKBOX, {0, 0, 0}},   {BS_AUTOCHECKBOX, {1, 0, 1}}, {BS_3STATE, {0, 0, 0}},
        {BS_AUTO3STATE, {1, 2, 0}}, {BS_RADIOBUTTON, {0, 0, 0}},  {BS_AUTORADIOBUTTON, {1, 1, 1}},
    };
    // The id is raised before use, so every kind has its own button and its own reaction.
    for (int id = kFirst; const auto& [kind, expected] : kinds) {
        TCheckBox& button = AddButton(++id, kind);
        std::vector<int> seen;
        // The state is read inside the handler, so a button that changed after notifying would
        // show its old value here.
        host.reactions[{id, BN_CLICKED}] = [&] { seen.push_back(button.GetCheck()); };
        // A double click counts as two clicks and Space is the third, hence three values for each
        // kind: the automatic three-state box goes 1, 2, 0.
        ui.DoubleClick(id, {8, 13}).Press("Space");
        // The program's own change must not notify: a fourth value in seen would fail the
        // comparison.
        button.SetCheck(BF_CHECKED);
        EXPECT_EQ(seen, expected) << "kind " << kind;
    }
}

TEST_F(Buttons, ARadioButtonClearsItsOwnGroupOnly) {
    TCheckBox& first = AddButton(kFirst, BS_AUTORADIOBUTTON | WS_GROUP);
    TCheckBox& second = AddButton(kSecond, BS_AUTORADIOBUTTON);
    TCheckBox& apart = AddButton(kThird, BS_AUTORADIOBUTTON | WS_GROUP);
    // The second button clears the first, which is in its group. The third has WS_GROUP and so
    // begins a group of its own, and keeps its check.
    ui.Click(kFirst).Click(kThird).Click(kSecond);
    EXPECT_EQ((std::vector{first.GetCheck(), second.GetCheck(), apart.GetCheck()}),
              (std::vector{0, 1, 1}));
}

TEST_F(Buttons, FocusLossComesBeforeTheClickAndMayPreventIt) {
    TEdit& edit = host.Add<TEdit>(kEditClass, kFirst, WS_TABSTOP, kField);
    AddButton(kSecond, BS_PUSHBUTTON);
    Enter(edit);
    ui.Click(kSecond);
    EXPECT_EQ(host.Heard(), (Notes{{kFirst, EN_KILLFOCUS}, {kSecond, BN_CLICKED}}));
    // Released at y 80, well below a button 26 high, so this is no click.
    ui.MouseDown(kSecond, {5, 5}).MouseMove(kSecond, {5, 80}).MouseUp(kSecond, {5, 80});
    EXPECT_THAT(host.Heard(), IsEmpty());

    Enter(edit);
    // The handler takes the focus back while the button is being pressed, and the press must then
    // not end in a click.
    host.reactions[{kFirst, EN_KILLFOCUS}] = [&] { edit.Focus(); };
    ui.Click(kSecond);
    EXPECT_THAT(host.Heard(), Not(Contains(ControlHost::Note{kSecond, BN_CLICKED})));
    // Without this the edit would go on taking the focus back whenever it lost it.
    host.reactions.clear();
}

TEST_F(Buttons, AnOwnerDrawsEachState) {
    constexpr Color kIdle{0, 0, 200};
    constexpr Color kPressed{200, 0, 0};
    // The owner gets the drawing request in place of the button, and picks the colour by the state
    // that comes with it.
    host.OnMessage(WM_DRAWITEM, [&](TMessage& message) {
        const DRAWITEMSTRUCT& item = *FromParam<DRAWITEMSTRUCT>(message.lParam);
        item.context.FillRect(item.area, item.itemState & ODS_SELECTED ? kPressed : kIdle);
    });
    AddButton(kFirst, BS_OWNERDRAW);
    EXPECT_EQ(ui.MouseDown(kFirst, {5, 5}).PixelAt(kFirst, {9, 9}), kPressed);
    EXPECT_EQ(ui.MouseUp(kFirst, {5, 5}).PixelAt(kFirst, {9, 9}), kIdle);
    // Being drawn by its owner does not change how the button notifies.
    EXPECT_EQ(host.Heard(), (Notes{{kFirst, BN_CLICKED}}));
}

class ComboBoxes : public ControlTest {
protected:
    TComboBox& AddCombo(WindowStyle style, int textLength = 0) {
        auto& combo =
            host.Add<TComboBox>(kComboBoxClass, kFirst, WS_TABSTOP | style, kField, textLength);
        for (const char* text : {"pear", "Apple", "fig"}) {
            // Uses the index that AddString returns, as a sorted box does not add at the end. The
            // data is the entry's first letter, which lets a test see whether it moved with its
            // text.
            combo.SetItemData(combo.AddString(text), text[0]);
        }
        // Gives the box the focus and drops whatever the filling may have sent.
        Enter(combo);
        return combo;
    }
};

TEST_F(ComboBoxes, OnlyTheUsersChoiceNotifiesAndDataStaysWithItsEntry) {
    TComboBox& combo = AddCombo(CBS_DROPDOWNLIST | CBS_SORT);
    EXPECT_EQ(combo.GetStrings(), (Texts{"Apple", "fig", "pear"}));
    EXPECT_EQ(combo.GetSelIndex(), CB_ERR);
    combo.SetSelIndex(1);
    // Goes in ahead of fig, whose index moves from 1 to 2. The selection and the data have to move
    // with it.
    combo.AddString("date");
    EXPECT_EQ(combo.GetItemData(combo.GetSelIndex()), 'f');
    EXPECT_THAT(host.Heard(), IsEmpty());

    ui.Press("Down");
    EXPECT_EQ(host.Heard(), (Notes{{kFirst, CBN_SELCHANGE}}));
    // The list closes before the choice is reported, so a handler of CBN_SELCHANGE finds it
    // closed.
    ui.Choose(kFirst, "Apple");
    EXPECT_EQ(host.Heard(),
              (Notes{{kFirst, CBN_DROPDOWN}, {kFirst, CBN_CLOSEUP}, {kFirst, CBN_SELCHANGE}}));
    EXPECT_EQ(combo.Text(), "Apple");
    // Apple is the first entry and the selected one; deleting it has to empty the box's text as
    // well.
    combo.DeleteString(0);
    EXPECT_EQ(combo.Text(), "");
}

TEST_F(ComboBoxes, TypedTextIsLimitedAndOutlastsARefillOnDroppingDown) {
    // Room for four characters, so of the typed st only the s fits after fig.
    TComboBox& combo = AddCombo(CBS_DROPDOWN, 5);
    combo.SetSelIndex(2);
    ui.Press("End").Type("st");
    EXPECT_EQ(combo.Text(), "figs");
    // The text no longer matches the entry that was selected, so none is.
    EXPECT_EQ(combo.GetSelIndex(), CB_ERR);
    EXPECT_THAT(host.Heard(), Each(ControlHost::Note{kFirst, CBN_EDITCHANGE}));

    // Posts a message where it could refill at once, so the list is replaced while it is already
    // open.
    host.reactions[{kFirst, CBN_DROPDOWN}] = [&] { host.Post(WM_USER); };
    host.OnMessage(WM_USER, [&] {
        combo.ClearList();
        combo.AddString("plum");
    });
    ui.Press("Alt+Down");
    EXPECT_TRUE(combo.Send(CB_GETDROPPEDSTATE));
    // Clearing the list must not take the typed text with it.
    EXPECT_EQ(combo.Text(), "figs");
    ui.Press("Esc");
    EXPECT_EQ(host.Heard(), (Notes{{kFirst, CBN_DROPDOWN}, {kFirst, CBN_CLOSEUP}}));
    EXPECT_EQ(ui.Choose(kFirst, "plum").Text(kFirst), "plum");
}

TEST_F(ComboBoxes, StartWithTheTextOfTheirTemplateWhichTheUserCanTypeOver) {
    // Created without an object bound to it, as a template's control is at first, so the text is
    // read through the driver by id.
    ui.Start([&] {
        CreateWindow({.className = kComboBoxClass,
                      .text = "SYS",
                      .style = WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_BORDER | CBS_DROPDOWN,
                      .bounds = Rect::At({10, 100}, kField),
                      .parent = host.Handle(),
                      .id = kSecond});
    });
    EXPECT_EQ(ui.Text(kSecond), "SYS");
    EXPECT_THAT(host.Heard(), IsEmpty());

    TComboBox& combo = AddCombo(CBS_DROPDOWN);
    combo.SetText("fig");
    // The selection covers the whole of fig, so typing replaces it and adds nothing to it.
    ui.Start([&] { combo.SelectAll(); }).Type("plum");
    EXPECT_EQ(combo.Text(), "plum");
}

TEST_F(ComboBoxes, AnOpenListShowsItsWidestEntryWholeAndKeepsToTheScreen) {
    TComboBox& combo = AddCombo(CBS_DROPDOWNLIST);
    const std::string longest(60, 'W');
    combo.AddString(longest);
    ui.Press("Alt+Down");
    const QWidget* list = QApplication::activePopupWidget();
    ASSERT_NE(list, nullptr);
    // Strictly wider than the text alone, which leaves something for the list's own frame.
    EXPECT_GT(list->width(),
              list->fontMetrics().horizontalAdvance(QString::fromStdString(longest)));
    EXPECT_TRUE(list->screen()->availableGeometry().contains(list->geometry()));
    ui.Press("Esc");
}

TEST_F(ComboBoxes, AWideListNearTheScreensCornerStaysOnItScrollsAndChoosesAsBefore) {
    TComboBox& combo = AddCombo(CBS_DROPDOWNLIST);
    const QWidget* const narrow = [&] {
        ui.Press("Alt+Down");
        return QApplication::activePopupWidget();
    }();
    ASSERT_NE(narrow, nullptr);
    // Read while the list is still open, to be compared with its width once the long entry is
    // there.
    const int narrowWidth = narrow->width();
    ui.Press("Esc");

    const Size screen{GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    // Leaves 240 by 120 pixels of the window on the screen, so a list opened just below the box
    // and as wide as its entries would run off it.
    MoveWindow(host.Handle(), Rect::At({screen.width - 240, screen.height - 120}, {600, 400}));
    // With the three entries from AddCombo and the long one after these, 44 have to share the
    // list, which forces a vertical scroll bar.
    for (int index = 0; index < 40; ++index) combo.AddString("kiwi " + std::to_string(index));
    const std::string longest(200, 'W');
    combo.AddString(longest);
    ui.Press("Alt+Down");
    const QWidget* list = QApplication::activePopupWidget();
    ASSERT_NE(list, nullptr);
    EXPECT_GT(list->width(), narrowWidth);
    EXPECT_TRUE(list->screen()->availableGeometry().contains(list->geometry()));
    const auto* view = list->findChild<QAbstractItemView*>();
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->verticalScrollBar()->isVisible());
    // End goes to the last entry, which is the long one as this box does not sort.
    ui.Press("End Enter");
    EXPECT_EQ(combo.Text(), longest);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    // Choosing by first letter still has to work; fig is the one entry that starts with f.
    ui.Press("Alt+Down").Type("f").Press("Enter");
    EXPECT_EQ(combo.Text(), "fig");
}

TEST_F(ComboBoxes, BothMenuKeysOpenTheMenuOfAnEditableBoxsField) {
    TComboBox& combo = AddCombo(CBS_DROPDOWN);
    for (const char* key : {"Menu", "Shift+F10"}) {
        ui.Press(key);
        const auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr) << key;
        // The menu must open at the box's own field, not elsewhere in the window.
        EXPECT_TRUE(GetWindowRect(combo.Handle()).Contains({menu->x(), menu->y()})) << key;
        ui.Press("Esc");
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    }
    // Neither key may drop the list down as well.
    EXPECT_FALSE(combo.Send(CB_GETDROPPEDSTATE));
}

TEST_F(ComboBoxes, AnEntryWiderThanTheScreenScrollsSidewaysAndHidesNoOther) {
    TComboBox& combo = AddCombo(CBS_DROPDOWNLIST);
    const int screen = GetSystemMetrics(SM_CXSCREEN);
    // Wider than the screen as long as a W takes more than four pixels.
    const std::string longest(screen / 4, 'W');
    combo.AddString(longest);
    ui.Press("Alt+Down");
    const QWidget* list = QApplication::activePopupWidget();
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(list->screen()->availableGeometry().contains(list->geometry()));
    const auto* view = list->findChild<QAbstractItemView*>();
    ASSERT_NE(view, nullptr);
    const QScrollBar* sideways = view->horizontalScrollBar();
    EXPECT_TRUE(sideways->isVisible());
    // The furthest scroll position plus the visible width has to reach the end of the widest
    // entry, or part of it could not be read.
    EXPECT_GE(sideways->maximum() + view->viewport()->width(), view->sizeHintForColumn(0));
    // The bar lies below the last entry, not over it.
    const QModelIndex last = view->model()->index(view->model()->rowCount() - 1, 0);
    // Tests the bottom left corner alone, as the row itself is wider than the view. A scroll bar
    // lying over the list would cover that corner.
    EXPECT_TRUE(view->viewport()->rect().contains(view->visualRect(last).bottomLeft()));
    ui.Press("End Enter");
    EXPECT_EQ(combo.Text(), longest);
}

using Spinners = ControlTest;

TEST_F(Spinners, AScrollBarWithoutARangeStillSteps) {
    host.Add<TScrollBar>(kScrollBarClass, kFirst, SBS_VERT, {16, 40});
    // The bar is 40 high, so these two points lie near its ends, on the arrows.
    ui.Click(kFirst, {8, 4}).Click(kFirst, {8, 36});
    Notes heard = host.Heard();
    // The messages that mark the end of scrolling are dropped, which leaves the steps to compare.
    std::erase(heard, ControlHost::Note{kFirst, SB_ENDSCROLL});
    EXPECT_EQ(heard, (Notes{{kFirst, SB_LINEUP}, {kFirst, SB_LINEDOWN}}));
}

TEST_F(Spinners, TheSpinControlSendsOneMessageAStepAndRepeatsWhileHeld) {
    constexpr Point kUp{8, 4};
    constexpr Point kDown{8, 22};
    // Held for the whole test, so it is loaded before the spin control is made.
    const Library library("MUSCROLL.DLL");
    TEdit& edit = host.Add<TEdit>(kEditClass, kFirst, WS_TABSTOP, kField);
    TControl& spin = host.Add<TControl>(kSpinClass, kSecond, 0, {16, 26});
    Enter(edit);
    ui.Click(kSecond, kUp).Click(kSecond, kDown).Wheel(kSecond, 1);
    // One note for each click and one for the wheel, with no SB_ENDSCROLL among them, unlike the
    // scroll bar above.
    EXPECT_EQ(host.Heard(),
              (Notes{{kSecond, SB_LINEUP}, {kSecond, SB_LINEDOWN}, {kSecond, SB_LINEUP}}));
    // Clicking the spin control must leave the focus in the edit beside it.
    EXPECT_TRUE(edit.HasFocus());

    int steps = 0;
    // The first two steps leave the control enabled. At the third, ++steps < 3 is false and the
    // control is disabled under the held button.
    host.reactions[{kSecond, SB_LINEDOWN}] = [&] { spin.Enable(++steps < 3); };
    // The button is not released. The further 200 milliseconds give a repeat that had not stopped
    // time to show up as a fourth step.
    ui.MouseDown(kSecond, kDown).WaitUntil([&] { return steps == 3; }).Wait(200);
    EXPECT_EQ(steps, 3);
    // The control has to give up the mouse when it is disabled, though no release has reached it.
    EXPECT_EQ(GetCapture(), 0);
}

}  // namespace
