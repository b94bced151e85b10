#include "platform/windows/controls/text_field.h"

#include <algorithm>
#include <limits>
#include <utility>

#include <QApplication>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleOption>
#include <QTextBoundaryFinder>

#include "platform/system/scope_guard.h"
#include "platform/system/text.h"
#include "platform/windows/controls/control.h"

namespace windows {
namespace {

/// Draws a field that cannot be typed in without the accent of one that can, and marks the focus
/// in it with a dotted line, which leaves its ground that of every other such field.
class ReadOnlyStyle : public QProxyStyle {
public:
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override {
        // A field of several lines is framed as any scrolled area is, and shows no caret here, so
        // that the mark alone tells a keyboard user that the focus has come to it.
        const bool framesLines = element == PE_Frame && qobject_cast<const QPlainTextEdit*>(widget);
        const bool framesField =
            framesLines || element == PE_PanelLineEdit || element == PE_FrameLineEdit;
        const auto* frame = qstyleoption_cast<const QStyleOptionFrame*>(option);
        if (!framesField || !frame || !(frame->state & State_HasFocus)) {
            return QProxyStyle::drawPrimitive(element, option, painter, widget);
        }
        QStyleOptionFrame unfocused = *frame;
        unfocused.state &= ~State_HasFocus;
        QProxyStyle::drawPrimitive(element, &unfocused, painter, widget);
        // One without a frame stands where a label would, and has no room for the mark around its
        // text; the mouse alone leads there, and what it selects shows where the focus is.
        if ((element != PE_PanelLineEdit && !framesLines) || frame->lineWidth == 0) return;
        // The style's own focus mark fills what it frames, as the accent of a typed field would.
        const int inset = frame->lineWidth + 1;
        painter->save();
        painter->setPen(QPen(option->palette.color(QPalette::WindowText), 1, Qt::DotLine));
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(option->rect.adjusted(inset, inset, -inset - 1, -inset - 1));
        painter->restore();
    }
};

/// Follows the application's style, and ends with the application.
QStyle* ReadOnlyFieldStyle() {
    static QPointer<ReadOnlyStyle> style;
    if (!style) {
        style = new ReadOnlyStyle;
        style->setParent(qApp);
    }
    return style;
}

/// What the two widgets spell alike.
template <typename Widget>
class FieldOn : public TextField {
public:
    FieldOn(Widget& widget, std::function<void()> edited)
        : TextField(std::move(edited)), widget(widget) {
        Colour();
    }

    void SetFocused(bool hasFocus) override {
        focused = hasFocus;
        Colour();
        // Nor does it keep a caret. The toolkit shows and hides it only where it saw the focus come
        // and go, which it does not while its window is inactive; the selection stays either way,
        // as the field's own.
        if (!hasFocus || widget.hasFocus()) {
            QFocusEvent event(hasFocus ? QEvent::FocusIn : QEvent::FocusOut,
                              Qt::ActiveWindowFocusReason);
            QCoreApplication::sendEvent(&widget, &event);
        }
    }

    void UseClipboard(unsigned message) override {
        if (message != WM_PASTE) widget.copy();
        if (widget.isReadOnly()) return;
        if (message == WM_CUT) widget.cut();
        if (message == WM_PASTE) widget.paste();
    }

    void SetReadOnly(bool readOnly) override {
        widget.setReadOnly(readOnly);
        Colour();
        if (readOnly) {
            widget.setStyle(ReadOnlyFieldStyle());
        } else if (widget.style() == ReadOnlyFieldStyle()) {
            widget.setStyle(nullptr);
        }
    }

protected:
    Widget& widget;
    /// Ends the widget's signals with this object.
    QObject receiver;

private:
    /// A field that cannot be typed in shows the ground beneath it; one without the focus shows no
    /// selection, though it keeps it.
    void Colour() {
        QPalette palette;
        if (widget.isReadOnly()) palette.setColor(QPalette::Base, Qt::transparent);
        if (!focused) {
            palette.setColor(QPalette::Highlight, Qt::transparent);
            palette.setColor(QPalette::HighlightedText, palette.color(QPalette::Text));
        }
        widget.setPalette(palette);
    }

    bool focused = false;
};

class LineField : public FieldOn<QLineEdit> {
public:
    LineField(QLineEdit& widget, std::function<void()> edited)
        : FieldOn(widget, std::move(edited)) {
        widget.setMaxLength(std::numeric_limits<int>::max());
        QObject::connect(&widget, &QLineEdit::textEdited, &receiver, [this] {
            if (cutting) return;
            const int start = EntryStart();
            KeepEntered(start);
            Changed(start);
        });
        QObject::connect(&widget, &QLineEdit::cursorPositionChanged, &receiver,
                         [this] { RememberMark(); });
        QObject::connect(&widget, &QLineEdit::selectionChanged, &receiver,
                         [this] { RememberMark(); });
    }

private:
    QString Shown() const override { return widget.text(); }
    void Show(std::string_view text) override {
        widget.setText(ToQt(text));
        RememberText();
    }

    /// Where the user's entry that has just ended at the caret began.
    int EntryStart() const {
        // The toolkit tells of the caret's move only after the change, so the mark still stands
        // where the user's entry began. A redo's began no later than its growth before the caret.
        const int end = widget.cursorPosition();
        const int growth = static_cast<int>(widget.text().size()) - lengthBefore;
        return std::max(0, std::min({markedBefore.start, end, end - std::max(growth, 0)}));
    }

    /// Makes what the user has just entered again as the line keeps it.
    void KeepEntered(int start) {
        const QString shown = widget.text();
        const int end = widget.cursorPosition();
        const QStringView entered = QStringView(shown).sliced(start, end - start);
        const QString kept = Kept(entered).toString();
        if (kept.size() == entered.size()) return RememberText();

        const QString wanted = shown.first(start) + kept + shown.sliced(end);
        const ScopedValue quiet(cutting, true);
        // The entry is made again, shorter, so that one undo takes it back whole, together with
        // whatever the toolkit's undo takes back with it.
        widget.undo();
        const QString undone = widget.text();
        // Made over the selection that the undo put back, as the entry was where it can be, so
        // that the next undo leaves that selection as the user left it.
        const auto [selected, selectedEnd] = Marked();
        const bool overSelection =
            undone.first(selected) + kept + undone.sliced(selectedEnd) == wanted;
        const auto [from, to] =
            overSelection ? TextRange{selected, selectedEnd} : Difference(undone, wanted);
        Mark(from, to);
        widget.insert(QStringView(wanted)
                          .sliced(from, wanted.size() - (undone.size() - to) - from)
                          .toString());
        RememberText();
    }

    /// A line takes what is pasted into it up to its first line break, as it takes no typed one;
    /// a break in what the program has set stays. A number takes none of the blanks around it.
    QStringView Kept(QStringView entered) const {
        const auto isBreak = [](QChar character) {
            return character == u'\r' || character == u'\n';
        };
        const QStringView line =
            entered.first(std::ranges::find_if(entered, isBreak) - entered.begin());
        return HoldsNumber() ? line.trimmed() : line;
    }

    /// The part of `text` that must be replaced to make it `wanted`.
    static TextRange Difference(QStringView text, QStringView wanted) {
        const qsizetype shorter = std::min(text.size(), wanted.size());
        qsizetype head = 0;
        while (head < shorter && text[head] == wanted[head]) ++head;
        qsizetype tail = 0;
        while (tail < shorter - head && text.rbegin()[tail] == wanted.rbegin()[tail]) ++tail;
        return {static_cast<int>(head), static_cast<int>(text.size() - tail)};
    }

    void RememberMark() { markedBefore = Marked(); }
    void RememberText() {
        RememberMark();
        lengthBefore = static_cast<int>(widget.text().size());
    }

    bool UndoEntry() override {
        if (!widget.isUndoAvailable()) return false;
        const ScopedValue quiet(cutting, true);
        widget.undo();
        RememberText();
        return true;
    }

    void Insert(std::string_view text) override { widget.insert(ToQt(text)); }
    void Mark(int anchor, int caret) override {
        widget.setCursorPosition(caret);
        if (caret != anchor) widget.setSelection(anchor, caret - anchor);
    }
    std::string Spelled(QStringView piece) const override { return FromQt(piece.toString()); }

    TextRange Marked() const override {
        if (widget.hasSelectedText()) return {widget.selectionStart(), widget.selectionEnd()};
        return {widget.cursorPosition(), widget.cursorPosition()};
    }

    /// The selection or the caret as it stood before the user's change, where the entry begins.
    TextRange markedBefore;
    /// In UTF-16 units, after the last change.
    int lengthBefore = 0;
    bool cutting = false;
};

class MultiLineField : public FieldOn<QPlainTextEdit> {
public:
    MultiLineField(QPlainTextEdit& widget, std::function<void()> edited)
        : FieldOn(widget, std::move(edited)) {
        QObject::connect(widget.document(), &QTextDocument::contentsChange, &receiver,
                         [this](int position) { Changed(position); });
    }

private:
    // The plain text would have lost its non-breaking spaces.
    QString Shown() const override { return widget.document()->toRawText(); }
    void Show(std::string_view text) override { widget.setPlainText(WithPlainBreaks(text)); }
    void Insert(std::string_view text) override { widget.insertPlainText(WithPlainBreaks(text)); }

    TextRange Marked() const override {
        const QTextCursor cursor = widget.textCursor();
        return {cursor.selectionStart(), cursor.selectionEnd()};
    }

    void Mark(int anchor, int caret) override {
        QTextCursor cursor = widget.textCursor();
        cursor.setPosition(anchor);
        cursor.setPosition(caret, QTextCursor::KeepAnchor);
        widget.setTextCursor(cursor);
    }

    std::string Spelled(QStringView piece) const override {
        return FromQt(piece.toString().replace(QChar::ParagraphSeparator, "\r\n"));
    }
};

}  // namespace

std::unique_ptr<TextField> TextField::On(QLineEdit& widget, std::function<void()> edited) {
    return std::make_unique<LineField>(widget, std::move(edited));
}

std::unique_ptr<TextField> TextField::On(QPlainTextEdit& widget, std::function<void()> edited) {
    return std::make_unique<MultiLineField>(widget, std::move(edited));
}

void TextField::SetText(std::string_view text) {
    const ScopedValue quiet(changingItself, true);
    Show(text);
    Mark(0, 0);
    lengthAsSet = Length(Shown());
    enteredFrom = kNothingEntered;
    Settle();
}

TextRange TextField::Selection() const {
    const QString shown = Shown();
    const auto offsetOf = [&](int position) {
        return static_cast<int>(Spelled(QStringView(shown).first(position)).size());
    };
    const TextRange marked = Marked();
    return {offsetOf(marked.start), offsetOf(marked.end)};
}

void TextField::Select(int anchor, int caret) {
    Mark(PositionOf(anchor), PositionOf(caret));
}

void TextField::ReplaceSelection(std::string_view text) {
    const ScopedValue quiet(changingItself, true);
    enteredFrom = std::min(enteredFrom, Marked().start);
    Insert(text);
}

bool TextField::HasRoomFor(int characters) const {
    if (limit == 0) return true;
    const QString shown = Shown();
    const auto [start, end] = Marked();
    return Length(shown) - Length(QStringView(shown).sliced(start, end - start)) + characters <=
           limit;
}

bool TextField::CutToLimit() {
    const int entryStart = std::exchange(enteredFrom, kNothingEntered);
    const int excess = limit == 0 ? 0 : Length(Shown()) - std::max(limit, lengthAsSet);
    if (excess > 0 && whole) {
        Refuse();
    } else if (excess > 0) {
        TakeBack(entryStart, excess);
    }
    Settle();
    return excess > 0;
}

void TextField::TakeBack(int entryStart, int excess) {
    const QString shown = Shown();
    const int end = Marked().end;
    int start = end;
    while (excess > 0 && start > 0) {
        const int units = start > 1 && shown[start - 1].isLowSurrogate() ? 2 : 1;
        start -= units;
        excess -= Length(QStringView(shown).sliced(start, units));
    }
    // A letter is taken back whole with its marks, and a joined emoji or a flag with all its
    // parts, where all of it was just entered: what stays is never one changed or torn, and a
    // letter typed before keeps a mark that joined it.
    const int entered = std::clamp(entryStart, 0, end);
    QTextBoundaryFinder letters(QTextBoundaryFinder::Grapheme, shown);
    letters.setPosition(start);
    if (!letters.isAtBoundary()) {
        const auto letterStart = static_cast<int>(letters.toPreviousBoundary());
        if (letterStart >= entered) start = letterStart;
    }
    Mark(start, end);
    ReplaceSelection("");
    enteredFrom = kNothingEntered;
}

void TextField::Refuse() {
    const ScopedValue quiet(changingItself, true);
    // Taken back as the user's own undo would take it, the entry leaves the selection that it
    // replaced, and what was entered before it can still be undone.
    if (UndoEntry() && Text() == settled.text) return;
    Show(settled.text);
    Mark(settled.marked.start, settled.marked.end);
}

void TextField::Settle() {
    settled = {Text(), Marked()};
}

void TextField::Changed(int enteredAt) {
    if (changingItself) return;
    enteredFrom = std::min(enteredFrom, enteredAt);
    edited();
}

int TextField::Length(QStringView piece) const {
    return static_cast<int>(CharacterCount(Spelled(piece)));
}

int TextField::PositionOf(int offset) const {
    const QString shown = Shown();
    const std::string text = Spelled(shown);
    const std::string_view before = offset < 0 ? text : FirstBytes(text, offset);
    const bool breaksAreSpelledOut = shown.contains(QChar::ParagraphSeparator);
    const QString head = breaksAreSpelledOut ? WithPlainBreaks(before) : ToQt(before);
    return static_cast<int>(std::min(head.size(), shown.size()));
}

}  // namespace windows
