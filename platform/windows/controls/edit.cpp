/*
 * Answers the messages of an edit by way of one TextField, which stands for either a QLineEdit or
 * a QPlainTextEdit, so that most of the code need not ask which it has. Text that the program sets
 * goes through SetText and counts as unmodified. The user's keys go to the widget, whose change
 * signal comes back deferred to Edited, which marks the text, cuts it to the limit and tells the
 * parent. The widget has to be created first, since that is what fills the field.
 */
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QValidator>

#include "platform/system/text.h"
#include "platform/windows/controls/control.h"
#include "platform/windows/controls/text_field.h"
#include "platform/windows/input.h"
#include "platform/windows/message_loop.h"

namespace windows {
namespace {

constexpr std::string_view kLineBreak = "\r\n";
constexpr int kTabCharacters = 8;
/// How far the toolkit sets the text of a line in from the edges of what it has inside its frame.
constexpr int kLineIndent = 2;

// Refuses nothing. It relies on QLineEdit taking over the text that its validator has rewritten.
class UpperCase : public QValidator {
public:
    using QValidator::QValidator;

    State validate(QString& text, int&) const override {
        text = ToQt(ToUpper(FromQt(text)));
        return Acceptable;
    }
};

class EditWindow : public Control {
public:
    // The text of an area is drawn in its viewport, beside which the scroll bars lie.
    QWidget* Client() const override { return area ? area->viewport() : Content(); }

    LRESULT DefaultProc(unsigned message, WPARAM wParam, LPARAM lParam) override {
        switch (message) {
        case WM_SETTEXT: SetText(TextOf(lParam)); return true;
        // Falls through, since the answer is the length of the text in both cases.
        case WM_GETTEXT: *FromParam<std::string>(lParam) = field->Text(); [[fallthrough]];
        case WM_GETTEXTLENGTH: return std::ssize(field->Text());
        case EM_GETSEL: *FromParam<TextRange>(lParam) = field->Selection(); return 0;
        case EM_SETSEL: field->Select(static_cast<int>(wParam), static_cast<int>(lParam)); return 0;
        case EM_GETMODIFY: return modified;
        case EM_SETMODIFY: modified = wParam != 0; return 0;
        case EM_LIMITTEXT: field->SetLimit(static_cast<int>(wParam)); return 0;
        case EM_SETREADONLY:
            SetStyle(wParam ? Style() | ES_READONLY : Style() & ~ES_READONLY);
            return true;
        // Goes past the checks for read-only and for room that Enter makes; Edited cuts what is
        // too long afterwards.
        case EM_REPLACESEL: Replace(TextOf(lParam)); return 0;
        // Entering nothing deletes the selection, and a read-only edit ignores it.
        case WM_CLEAR: Enter(""); return 0;
        case WM_CUT:
        case WM_COPY:
        case WM_PASTE: Operate([&] { field->UseClipboard(message); }); return 0;
        case WM_GETDLGCODE: return DialogCode(FromParam<const MSG>(lParam));
        case WM_SETFOCUS:
            field->SetFocused(true);
            NotifyParent(EN_SETFOCUS);
            return 0;
        case WM_KILLFOCUS:
            field->SetFocused(false);
            NotifyParent(EN_KILLFOCUS);
            return 0;
        case WM_CHAR: Type(wParam, lParam); return 0;
        }
        // The wheel goes to the widget only in an edit of several lines; one line leaves it to the
        // base class.
        if (!IsKeyOrMouseMessage(message) && !(area && message == WM_MOUSEWHEEL)) {
            return Control::DefaultProc(message, wParam, lParam);
        }
        if (OpenedEditMenu(message, wParam, *FocusWidget())) return 0;
        Replay(message, wParam, lParam);
        return 0;
    }

private:
    QWidget* CreateWidget(QWidget* parentWidget) override {
        QWidget* made =
            HasStyle(ES_MULTILINE) ? CreateArea(parentWidget) : CreateLine(parentWidget);
        // Straight to the field, past SetText, which would send the parent an EN_CHANGE.
        field->SetText(Text());
        field->SetReadOnly(HasStyle(ES_READONLY));
        field->SetWhole(HasStyle(ES_NUMBER));
        return made;
    }

    QWidget* CreateLine(QWidget* parentWidget) {
        auto* line = new QLineEdit(parentWidget);
        line->setFrame(HasStyle(WS_BORDER));
        // The toolkit sets a line's text in from its edges; one without a frame shows it where a
        // label beside it would.
        if (!HasStyle(WS_BORDER)) line->setTextMargins(-kLineIndent, 0, -kLineIndent, 0);
        if (HasStyle(ES_CENTER)) line->setAlignment(Qt::AlignCenter);
        // Comes after the test for ES_CENTER, so that right wins if both are set.
        if (HasStyle(ES_RIGHT)) line->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        if (HasStyle(ES_PASSWORD)) line->setEchoMode(QLineEdit::Password);
        if (HasStyle(ES_UPPERCASE)) line->setValidator(new UpperCase(line));
        // Whatever the widget changes by itself, as when it is typed in or pasted to, ends up in
        // Edited this way.
        field = TextField::On(*line, [this] { Defer([this] { Edited(); }); });
        return line;
    }

    QWidget* CreateArea(QWidget* parentWidget) {
        area = new QPlainTextEdit(parentWidget);
        if (!HasStyle(WS_BORDER)) area->setFrameShape(QFrame::NoFrame);
        if (HasStyle(WS_HSCROLL)) area->setLineWrapMode(QPlainTextEdit::NoWrap);
        // With characters 7 pixels wide on average, a tab stop comes every 8 * 7 = 56 pixels.
        area->setTabStopDistance(kTabCharacters * area->fontMetrics().averageCharWidth());
        field = TextField::On(*area, [this] { Defer([this] { Edited(); }); });
        return area;
    }

    void StyleChanged(WindowStyle) override {
        field->SetReadOnly(HasStyle(ES_READONLY));
        field->SetWhole(HasStyle(ES_NUMBER));
    }

    // Tells a dialog which keys to leave to the edit. Return is claimed only in an area that can
    // be written in, with ES_WANTRETURN or Ctrl held; otherwise the dialog may use it for its
    // default button. DLGC_HASSETSEL, on which a dialog selects the whole text when it moves the
    // focus here, is given for one line only. The message asked about may be null.
    LRESULT DialogCode(const MSG* asked) const {
        constexpr LRESULT kWanted = DLGC_WANTCHARS | DLGC_WANTARROWS;
        if (!area) return kWanted | DLGC_HASSETSEL;
        const bool breaksLine = asked && asked->message == WM_KEYDOWN &&
                                asked->wParam == VK_RETURN && !HasStyle(ES_READONLY) &&
                                (HasStyle(ES_WANTRETURN) || IsKeyDown(VK_CONTROL));
        return breaksLine ? kWanted | DLGC_WANTMESSAGE : kWanted;
    }

    void SetText(std::string_view text) {
        field->SetText(text);
        modified = false;
        NotifyParent(EN_CHANGE);
    }

    // Characters below the space, such as backspace, reach the widget even when the edit is full,
    // or nothing could be deleted by key. A read-only edit passes them all on too, so that it does
    // not report being full. In an edit of one line, Return and Tab are dropped.
    void Type(WPARAM character, LPARAM keyData) {
        if (character == '\r' || character == '\n') {
            if (area) Enter(kLineBreak);
        } else if (character == '\t') {
            if (area) Enter("\t");
        } else if (character < ' ' || HasStyle(ES_READONLY) || field->HasRoomFor(1)) {
            Replay(WM_CHAR, character, keyData);
        } else {
            ReportFull();
        }
    }

    /// As if the user had typed it.
    void Enter(std::string_view text) {
        if (HasStyle(ES_READONLY)) return;
        // All or nothing: a line break asks for room for two characters, so with one place left
        // neither CR nor LF goes in. Empty text needs no room, so a full edit can still be
        // cleared.
        if (!text.empty() && !field->HasRoomFor(static_cast<int>(text.size()))) return ReportFull();
        Replace(text);
    }

    void Replace(std::string_view text) {
        field->ReplaceSelection(text);
        Edited();
    }

    void Edited() {
        modified = true;
        if (field->CutToLimit()) ReportFull();
        // The parent may have destroyed the edit when it was told of EN_MAXTEXT.
        if (IsAlive()) NotifyParent(EN_CHANGE);
    }

    void ReportFull() {
        MessageBeep();
        NotifyParent(EN_MAXTEXT);
    }

    std::unique_ptr<TextField> field;
    /// Null in an edit of one line.
    QPlainTextEdit* area = nullptr;
    // Set by each edit and cleared by SetText; the program can set it either way with
    // EM_SETMODIFY.
    bool modified = false;
};

const StandardClass<EditWindow> kEdit{kEditClass};

}  // namespace
}  // namespace windows
