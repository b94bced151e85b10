#pragma once

#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <string_view>

#include <QString>

#include "platform/windows/control_messages.h"

class QLineEdit;
class QPlainTextEdit;

namespace windows {

/// The text of an edit widget of one line or of many, and the limit on what the user enters. The
/// toolkit's own limit will not do, since it also cuts what the program sets.
class TextField {
public:
    /// `edited` is called, from inside the widget, for each change that the user makes.
    static std::unique_ptr<TextField> On(QLineEdit& widget, std::function<void()> edited);
    static std::unique_ptr<TextField> On(QPlainTextEdit& widget, std::function<void()> edited);
    virtual ~TextField() = default;

    std::string Text() const { return Spelled(Shown()); }
    /// Leaves the caret at the start.
    void SetText(std::string_view text);
    /// In bytes of Text().
    TextRange Selection() const;
    void Select(int anchor, int caret);
    void ReplaceSelection(std::string_view text);

    /// In characters; 0 for none.
    void SetLimit(int characters) { limit = characters; }
    /// Whether so many characters may take the selection's place.
    bool HasRoomFor(int characters) const;
    /// Takes back as much of what was just entered as is over the limit, in whole letters as they
    /// are seen. False if none is.
    bool CutToLimit();
    /// For a number, which cut short would be another: what the user enters over the limit is
    /// taken back whole, with the text that it replaced.
    void SetWhole(bool entersWhole) { whole = entersWhole; }

    /// WM_CUT, WM_COPY or WM_PASTE.
    virtual void UseClipboard(unsigned message) = 0;
    virtual void SetReadOnly(bool readOnly) = 0;
    /// As the window's focus comes and goes: only the field that has it shows its selection.
    virtual void SetFocused(bool focused) = 0;

protected:
    explicit TextField(std::function<void()> edited) : edited(std::move(edited)) {}
    /// The user's change, whose entry began at `enteredAt`.
    void Changed(int enteredAt);
    bool HoldsNumber() const { return whole; }

    // In the widget's terms: UTF-16, with one character for a line break.
    virtual QString Shown() const = 0;
    virtual void Show(std::string_view text) = 0;
    virtual void Insert(std::string_view text) = 0;
    virtual TextRange Marked() const = 0;
    virtual void Mark(int anchor, int caret) = 0;
    /// A piece of Shown() as the program reads it.
    virtual std::string Spelled(QStringView piece) const = 0;
    /// Takes back the user's last entry as an undo would, with the selection that it replaced.
    /// False where the widget keeps no entry to take back.
    virtual bool UndoEntry() { return false; }

private:
    struct Settled {
        std::string text;
        TextRange marked;
    };

    int Length(QStringView piece) const;
    int PositionOf(int offset) const;
    void TakeBack(int entryStart, int excess);
    /// Leaves the text and the selection as they stood before the user's entry.
    void Refuse();
    /// Keeps the text as it stands between the user's entries.
    void Settle();

    std::function<void()> edited;
    int limit = 0;
    /// A longer text that the program has set stays whole through cut, paste and undo.
    int lengthAsSet = 0;
    static constexpr int kNothingEntered = std::numeric_limits<int>::max();
    /// Where what was entered since the limit last held it back begins, as Shown() counts.
    int enteredFrom = kNothingEntered;
    bool changingItself = false;
    bool whole = false;
    Settled settled;
};

}  // namespace windows
