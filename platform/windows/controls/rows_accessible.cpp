// What a screen reader is told of a control that draws its own rows: the rows as they are shown,
// which of them are selected, and which has the focus frame.

#include <map>

#include <QAccessible>
#include <QAccessibleWidget>

#include "platform/windows/controls/control.h"
#include "platform/windows/input.h"

namespace windows {
namespace {

// No value means that the control did not answer the message, which is how TellRows recognises
// windows without rows of their own.
std::optional<RowsTold> AskRows(HWND control) {
    RowsTold rows;
    if (!SendMessage(control, WM_TELLROWS, 0, ToParam(&rows))) return std::nullopt;
    return rows;
}

/// Everything is asked of the control at once, since its rows change without a word to the
/// toolkit.
class RowsAccessible : public QAccessibleWidget {
public:
    RowsAccessible(QWidget* widget, HWND control, bool isTable)
        : QAccessibleWidget(widget, isTable ? QAccessible::Table : QAccessible::List),
          control(control) {}

    // The rows are registered with the toolkit and refer to this object, so they have to go before
    // it does.
    ~RowsAccessible() override {
        for (const auto& [index, id] : rows) QAccessible::deleteAccessibleInterface(id);
    }

    HWND Control() const { return control; }
    QWidget* Shown() const { return widget(); }
    // A control that does not answer yields a default RowsTold, so callers need no check of their
    // own.
    RowsTold Rows() const { return AskRows(control).value_or(RowsTold{}); }

    // The index goes out in the struct and the control fills in the rest. No value comes back for
    // an index outside the present count or when the control does not answer.
    std::optional<RowTold> Row(int index) const {
        RowTold row{.index = index};
        if (index < 0 || index >= Rows().count ||
            !SendMessage(control, WM_TELLROW, 0, ToParam(&row))) {
            return std::nullopt;
        }
        return row;
    }

    int childCount() const override { return Rows().count; }

    QAccessibleInterface* child(int index) const override;

    int indexOfChild(const QAccessibleInterface* child) const override {
        // Looks only through the rows that were handed out so far. One that the list has since
        // become too short for answers -1.
        for (const auto& [index, id] : rows) {
            if (QAccessible::accessibleInterface(id) == child) {
                return index < Rows().count ? index : -1;
            }
        }
        return -1;
    }

    // The point is in screen coordinates, so each row's area is mapped there first. A row with an
    // empty area cannot be hit.
    QAccessibleInterface* childAt(int x, int y) const override {
        for (int index = 0, count = Rows().count; index < count; ++index) {
            const std::optional<RowTold> row = Row(index);
            if (row && !row->area.IsEmpty() && Global(row->area).contains(x, y)) {
                return child(index);
            }
        }
        return nullptr;
    }

    QAccessibleInterface* focusChild() const override {
        // A caret outside the rows gives null, because child() checks the range.
        return widget()->hasFocus() ? child(Rows().caret) : nullptr;
    }

    QAccessible::State state() const override {
        QAccessible::State told = QAccessibleWidget::state();
        told.multiSelectable = Rows().selectsMany;
        return told;
    }

    QRect Global(const Rect& area) const {
        return {widget()->mapToGlobal(QPoint(area.left, area.top)),
                QSize(area.Width(), area.Height())};
    }

private:
    HWND control;
    // Filled on demand by child(), which the toolkit declares const. The key is a position and not
    // an entry: after a deletion the same interface speaks for whatever has moved up to its index.
    mutable std::map<int, QAccessible::Id> rows;
};

// One row, known only by its index. It stores nothing of the row's content and asks the control at
// each question, so it needs no notice when entries change. Its parent is held by reference and
// must outlive it, which the parent's destructor sees to.
class RowAccessible : public QAccessibleInterface {
public:
    RowAccessible(const RowsAccessible& rows, int index, bool isTable)
        : rows(rows), index(index), isTable(isTable) {}

    // The parent is asked first, so that no message goes to the control once its widget is gone. A
    // row beyond the end turns invalid, and valid again if the list grows back.
    bool isValid() const override { return rows.isValid() && index < rows.Rows().count; }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return rows.window(); }
    QAccessibleInterface* parent() const override {
        return const_cast<RowsAccessible*>(&rows);  // NOLINT: the toolkit's interface is not const
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessible::Role role() const override {
        return isTable ? QAccessible::Row : QAccessible::ListItem;
    }
    void setText(QAccessible::Text, const QString&) override {}

    /// A row of a table reads each cell after its column's title.
    QString text(QAccessible::Text kind) const override {
        const std::optional<RowTold> row = rows.Row(index);
        // Only the name is told; a description, value or help text comes back empty.
        if (kind != QAccessible::Name || !row) return {};
        const std::vector<std::string> titles = rows.Rows().titles;
        QStringList cells;
        for (std::size_t column = 0; column < row->cells.size(); ++column) {
            const QString cell = ToQt(row->cells[column]);
            // With the titles Name and Size, the cells "a.txt" and "" read "Name: a.txt". A plain
            // list keeps its empty cells.
            if (cell.isEmpty() && isTable) continue;
            // There may be more cells than titles; the extra ones are read bare.
            const bool titled = column < titles.size() && !titles[column].empty();
            cells << (titled ? ToQt(titles[column]) + ": " + cell : cell);
        }
        return cells.join(", ");
    }

    QRect rect() const override {
        const std::optional<RowTold> row = rows.Row(index);
        return row && !row->area.IsEmpty() ? rows.Global(row->area) : QRect();
    }

    QAccessible::State state() const override {
        QAccessible::State told;
        const std::optional<RowTold> row = rows.Row(index);
        // The row may have vanished since the reader got hold of it.
        if (!row) {
            told.invalid = true;
            return told;
        }
        // Being disabled, focused or invisible is a matter of the whole control, so these are
        // taken from the parent.
        const QAccessible::State ofRows = rows.state();
        told.disabled = ofRows.disabled;
        told.selectable = told.focusable = !ofRows.disabled;
        told.selected = row->selected;
        // The caret stays in its row when the control loses the focus, so both conditions are
        // needed.
        told.focused = ofRows.focused && rows.Rows().caret == index;
        told.invisible = ofRows.invisible;
        // Both rectangles are in screen coordinates. A row counts as offscreen if it has no area
        // or does not overlap the widget.
        told.offscreen =
            row->area.IsEmpty() ||
            !QRect(rows.Shown()->mapToGlobal(QPoint()), rows.Shown()->size()).intersects(rect());
        return told;
    }

private:
    const RowsAccessible& rows;
    int index;
    bool isTable;
};

// Creates the interface of a row at the first request and finds it by its id afterwards, so a
// reader that asks twice for row 3 gets the same object. The toolkit owns it from its registration
// on.
QAccessibleInterface* RowsAccessible::child(int index) const {
    if (index < 0 || index >= Rows().count) return nullptr;
    auto [place, added] = rows.try_emplace(index);
    if (added) {
        // The role was fixed when the parent was made, so the rows agree with it about being a
        // table.
        place->second = QAccessible::registerAccessibleInterface(
            new RowAccessible(*this, index, role() == QAccessible::Table));
    }
    return QAccessible::accessibleInterface(place->second);
}

}  // namespace

/// The rows are told where the focus is taken: in the client area.
QAccessibleInterface* TellRows(const QString&, QObject* object) {
    auto* widget = qobject_cast<QWidget*>(object);
    const Window* window = widget ? Window::Of(widget) : nullptr;
    // A window may consist of several widgets, and only the one that takes the focus speaks for
    // the rows. Null leaves the others to the toolkit's usual interface.
    if (!window || window->FocusWidget() != widget) return nullptr;
    const std::optional<RowsTold> rows = AskRows(window->Handle());
    // Column titles make it a table; without any it is a list.
    return rows ? new RowsAccessible(widget, window->Handle(), !rows->titles.empty()) : nullptr;
}

}  // namespace windows

void TellRowFocused(HWND control, int row) {
    // Without a screen reader at work there is nobody to tell, and no interfaces need to be made.
    // A caret that moves in a control without the focus is not reported either.
    if (!QAccessible::isActive() || GetFocus() != control) return;
    QAccessibleInterface* told =
        QAccessible::queryAccessibleInterface(windows::ClientWidgetOf(control));
    // Null for a row out of range, in which case no event is sent.
    if (QAccessibleInterface* focused = told ? told->child(row) : nullptr) {
        QAccessibleEvent moved(focused, QAccessible::Focus);
        QAccessible::updateAccessibility(&moved);
    }
}
