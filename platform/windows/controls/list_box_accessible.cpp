// What a screen reader is told of a list box: its entries as they are shown, which of them are
// selected, and which has the caret.

#include <map>

#include <QAccessible>
#include <QAccessibleWidget>

#include "platform/windows/control_messages.h"
#include "platform/windows/controls/control.h"
#include "platform/windows/controls/list_box.h"
#include "platform/windows/input.h"
#include "platform/windows/messages.h"

namespace windows {
namespace {

/// Everything is asked of the list by message, so that a list that shows other texts than it
/// holds, as one that draws its own entries, answers with the shown ones.
class ListAccessible : public QAccessibleWidget {
public:
    ListAccessible(QWidget* widget, HWND list)
        : QAccessibleWidget(widget, QAccessible::List), list(list) {}

    // The toolkit keeps the registered entries by id. They refer to this list, so they have to go
    // with it.
    ~ListAccessible() override {
        for (const auto& [index, id] : entries) QAccessible::deleteAccessibleInterface(id);
    }

    HWND List() const { return list; }
    QWidget* Shown() const { return widget(); }

    // An error is negative and counts as an empty list.
    int Count() const {
        const LRESULT count = SendMessage(list, LB_GETCOUNT);
        return count > 0 ? static_cast<int>(count) : 0;
    }

    int Caret() const { return static_cast<int>(SendMessage(list, LB_GETCARETINDEX)); }

    int childCount() const override { return Count(); }

    QAccessibleInterface* child(int index) const override;

    // Looks only among the entries handed out so far. One whose row has since gone from the end of
    // the list has no index any more.
    int indexOfChild(const QAccessibleInterface* child) const override {
        for (const auto& [index, id] : entries) {
            if (QAccessible::accessibleInterface(id) == child) return index < Count() ? index : -1;
        }
        return -1;
    }

    QAccessibleInterface* childAt(int x, int y) const override {
        // Rows before the top one are scrolled out of view and cannot be under the point.
        for (int index = static_cast<int>(SendMessage(list, LB_GETTOPINDEX)); index < Count();
             ++index) {
            QAccessibleInterface* entry = child(index);
            const QRect place = entry->rect();
            if (place.contains(x, y)) return entry;
            if (place.top() > y) break;
        }
        return nullptr;
    }

    // Null unless the list has the focus and its caret is on a row; a caret of LB_ERR fails the
    // range check.
    QAccessibleInterface* focusChild() const override {
        const int caret = Caret();
        return widget()->hasFocus() && caret >= 0 && caret < Count() ? child(caret) : nullptr;
    }

    QAccessible::State state() const override {
        QAccessible::State told = QAccessibleWidget::state();
        // LBS_EXTENDEDSEL sets both this flag and the next, LBS_MULTIPLESEL this one only.
        told.multiSelectable = (GetWindowStyle(list) & (LBS_MULTIPLESEL | LBS_EXTENDEDSEL)) != 0;
        told.extSelectable = (GetWindowStyle(list) & LBS_EXTENDEDSEL) != 0;
        return told;
    }

private:
    HWND list;
    // By row number, filled by child() as rows are asked for, which is why it is mutable. An entry
    // stands for its row and not for a text: after an insertion at the top, the same entry for row
    // 0 tells the new text.
    mutable std::map<int, QAccessible::Id> entries;
};

// One row of the list. It holds nothing but its number and asks the list anew for each answer, so
// it cannot go stale when texts or selection change. As it has no widget of its own, window, focus
// and visibility come from the list.
class EntryAccessible : public QAccessibleInterface {
public:
    EntryAccessible(const ListAccessible& list, int index) : list(list), index(index) {}

    // An entry outlives its row when the list gets shorter, and becomes valid again if the list
    // grows back.
    bool isValid() const override { return list.isValid() && index < list.Count(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return list.window(); }
    QAccessibleInterface* parent() const override {
        return const_cast<ListAccessible*>(&list);  // NOLINT: the toolkit's interface is not const
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    void setText(QAccessible::Text, const QString&) override {}

    QString text(QAccessible::Text kind) const override {
        // The text is the entry's name; other kinds of text stay empty.
        if (kind != QAccessible::Name || !isValid()) return {};
        std::string shown;
        SendMessage(list.List(), LB_GETTEXT, index, ToParam(&shown));
        return QString::fromUtf8(shown.data(), static_cast<qsizetype>(shown.size()));
    }

    // The list answers in its client coordinates, while the toolkit wants those of the screen: a
    // row at (0, 32) in a widget at (100, 200) is told at (100, 232). Empty if the row is gone or
    // the list answers with an error.
    QRect rect() const override {
        Rect place;
        if (!isValid() || SendMessage(list.List(), LB_GETITEMRECT, index, ToParam(&place)) < 0) {
            return {};
        }
        const QWidget* widget = list.Shown();
        return {widget->mapToGlobal(QPoint(place.left, place.top)),
                QSize(place.Width(), place.Height())};
    }

    QAccessible::State state() const override {
        QAccessible::State told;
        if (!isValid()) {
            told.invalid = true;
            return told;
        }
        const QAccessible::State ofList = list.state();
        told.disabled = ofList.disabled;
        told.selectable = told.focusable = !ofList.disabled;
        // LB_ERR is negative, so a failed question counts as not selected.
        told.selected = SendMessage(list.List(), LB_GETSEL, index) > 0;
        told.focused = ofList.focused && list.Caret() == index;
        told.invisible = ofList.invisible;
        const QRect shown = rect();
        // A row without a place counts as off screen, as does one that lies wholly outside the
        // widget.
        told.offscreen =
            shown.isEmpty() ||
            !QRect(list.Shown()->mapToGlobal(QPoint()), list.Shown()->size()).intersects(shown);
        return told;
    }

private:
    // Valid for as long as the entry exists, because the list's destructor deletes its entries.
    const ListAccessible& list;
    int index;
};

QAccessibleInterface* ListAccessible::child(int index) const {
    if (index < 0 || index >= Count()) return nullptr;
    // Makes the entry the first time its row is asked for and finds the same one again later, so
    // that a screen reader can recognise it.
    auto [place, added] = entries.try_emplace(index);
    if (added) {
        place->second = QAccessible::registerAccessibleInterface(new EntryAccessible(*this, index));
    }
    return QAccessible::accessibleInterface(place->second);
}

}  // namespace

/// The list is told where its focus is taken: in its client area.
QAccessibleInterface* TellListBox(const QString&, QObject* object) {
    auto* widget = qobject_cast<QWidget*>(object);
    const Window* window = widget ? Window::Of(widget) : nullptr;
    // Null lets the toolkit go on to its other factories, here for every widget but the one that
    // takes a window's focus.
    if (!window || window->FocusWidget() != widget) return nullptr;
    // Window classes based on the list box are told as lists too.
    if (window->Class().base != kListBoxClass && window->Class().name != kListBoxClass) {
        return nullptr;
    }
    return new ListAccessible(widget, window->Handle());
}

// Says nothing unless accessibility is in use and the list has the focus, since the event
// announces a new focus. A caret of -1 has no child, so no event is sent for it.
void TellCaretMoved(const Window& list, int caret) {
    if (!QAccessible::isActive() || GetFocus() != list.Handle()) return;
    QAccessibleInterface* told = QAccessible::queryAccessibleInterface(list.FocusWidget());
    if (QAccessibleInterface* entry = told ? told->child(caret) : nullptr) {
        QAccessibleEvent moved(entry, QAccessible::Focus);
        QAccessible::updateAccessibility(&moved);
    }
}

}  // namespace windows
