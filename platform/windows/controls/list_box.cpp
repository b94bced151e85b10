/*
 * Keeps the entries, the selection and the layout of a list box and answers the messages about
 * them. A message is offered to the handlers for content, selection, layout and input in turn, and
 * the first that has an answer ends the search; painting, scrolling and the plain window come
 * after. The caret and the anchor are row numbers, so Place and Erase shift them along with the
 * entries. The owner is asked by message in the middle of some changes and may alter the list
 * meanwhile, which is why indexes are checked again afterwards. Changes to the entries end by
 * refreshing the view, once for a whole batch.
 */
#include "platform/windows/controls/list_box.h"

#include "platform/windows/controls/control.h"

namespace windows {
namespace {

const StandardClass<ListBoxWindow> kListBox{kListBoxClass};

}  // namespace

LRESULT ListBoxWindow::DefaultProc(unsigned message, WPARAM wParam, LPARAM lParam) {
    // Has to come before the handlers, which use the view without checking that it is there.
    if (!view) view.emplace(Handle(), Style(), entries);
    // A wParam of -1 arrives as index -1, which stands for the end when inserting and for no row
    // when the caret is set.
    const int index = static_cast<int>(wParam);
    if (const auto answer = HandleContent(message, index, lParam)) return *answer;
    if (const auto answer = HandleSelection(message, index, lParam)) return *answer;
    if (const auto answer = HandleLayout(message, index, lParam)) return *answer;
    if (const auto answer = HandleInput(message, wParam, lParam)) return *answer;

    switch (message) {
    case WM_TELLROWS: TellRows(*FromParam<RowsTold>(lParam)); return true;
    case WM_TELLROW: return TellRow(*FromParam<RowTold>(lParam));
    case WM_PAINT: Paint(); return 0;
    case WM_ERASEBKGND: return true;
    case WM_VSCROLL:
    case WM_HSCROLL: view->Scroll(message, wParam, ScrollPosition(lParam)); return 0;
    }

    // The window takes in its new font, size or state first; the rows are measured and the view
    // refreshed after that.
    const LRESULT result = PlainWindow::DefaultProc(message, wParam, lParam);
    switch (message) {
    case WM_CREATE:
    case WM_SETFONT:
        // An owner-drawn list is measured at creation only, so a later font leaves the row heights
        // that its owner has set.
        if (message == WM_CREATE || !IsOwnerDrawn()) MeasureRows();
        [[fallthrough]];
    case WM_SIZE:
    case WM_ENABLE:
    case WM_SETREDRAW: view->Refresh(); break;
    // Gives the owner of a list that it draws a WM_DELETEITEM for each entry left.
    case WM_DESTROY: Clear(); break;
    }
    return result;
}

/// As the list answers its messages, so that a list that shows other texts than it holds tells the
/// shown ones.
void ListBoxWindow::TellRows(RowsTold& rows) {
    rows.count = static_cast<int>(std::max<LRESULT>(0, Send(LB_GETCOUNT)));
    rows.caret = static_cast<int>(Send(LB_GETCARETINDEX));
    rows.selectsMany = SelectsMany();
}

// The row has to exist among the list's own entries, while its text and selection are asked by
// message. The area is filled in only if part of the row shows: in a client area 100 high, a row
// from -4 to 12 counts, but one from -16 to 0 or from 100 to 116 does not.
bool ListBoxWindow::TellRow(RowTold& row) {
    std::string text;
    if (!entries.Has(row.index) || Send(LB_GETTEXT, row.index, ToParam(&text)) == LB_ERR) {
        return false;
    }
    row.cells = {std::move(text)};
    row.selected = Send(LB_GETSEL, row.index) > 0;
    const Rect shown = view->RectOf(row.index);
    const Size area = GetClientRect(Handle()).Extent();
    if (shown.bottom > 0 && shown.top < area.height && shown.right > 0 && shown.left < area.width) {
        row.area = shown;
    }
    return true;
}

LRESULT ListBoxWindow::AskOwner(unsigned message, WPARAM wParam, LPARAM lParam) const {
    return SendMessage(GetParent(Handle()), message, wParam, lParam);
}

std::optional<LRESULT> ListBoxWindow::HandleContent(unsigned message, int index, LPARAM lParam) {
    switch (message) {
    case LB_ADDSTRING: return Add(EntryFrom(lParam));
    case LB_INSERTSTRING: return Insert(index == -1 ? entries.Count() : index, EntryFrom(lParam));
    case LB_INSERTSTRINGS:
        return InsertAll(index == -1 ? entries.Count() : index,
                         *FromParam<const std::span<const ListBoxEntry>>(lParam));
    case LB_DELETESTRING: return Delete(index);
    case LB_RESETCONTENT: Clear(); return 0;
    case LB_SETITEMDATA: view->Refresh(); break;
    case LB_FINDSTRING:
    case LB_FINDSTRINGEXACT:
        if (HasStrings()) break;
        // Without strings there is no text to compare, so the search is for the owner's value
        // itself.
        return entries.Find(index, [&](const auto& entry) { return entry.data == lParam; });
    }
    // Also reached by the cases above that break.
    return entries.Answer(message, index, lParam);
}

std::optional<LRESULT> ListBoxWindow::HandleSelection(unsigned message, int index, LPARAM lParam) {
    switch (message) {
    case LB_GETCURSEL: return SelectsMany() ? Caret() : CurrentSelection();
    case LB_SETCURSEL: return SelectsMany() ? LB_ERR : SelectOnly(index);
    case LB_SELECTSTRING: {
        // Sent rather than called, so that a subclass can answer the search in its own way.
        const int found = static_cast<int>(Send(LB_FINDSTRING, index, lParam));
        return found < 0 ? LB_ERR : SelectOnly(found);
    }
    case LB_GETSEL: return entries.Has(index) ? entries.IsSelected(index) : LB_ERR;
    // The other way round from its neighbours: the row is in lParam, and wParam says whether to
    // select it.
    case LB_SETSEL: return SetSelected(static_cast<int>(lParam), index != 0);
    case LB_GETSELITEMS:
        *FromParam<std::vector<int>>(lParam) = entries.Selection();
        [[fallthrough]];
    case LB_GETSELCOUNT: return entries.SelectedCount();
    case LB_GETCARETINDEX: return Caret();
    case LB_GETANCHORINDEX: return anchor;
    case LB_SETCARETINDEX:
        // -1 is let through and leaves the list without a caret, so that Caret answers LB_ERR.
        if (index != -1 && !entries.Has(index)) return LB_ERR;
        SetCaret(index);
        return 0;
    case LB_SETANCHORINDEX: anchor = entries.Has(index) ? index : LB_ERR; return 0;
    default: return std::nullopt;
    }
}

// Cases that change the layout break, to reach the refresh at the end; questions and failures
// return before it.
std::optional<LRESULT> ListBoxWindow::HandleLayout(unsigned message, int index, LPARAM lParam) {
    const bool rowsVary = HasStyle(LBS_OWNERDRAWVARIABLE);
    switch (message) {
    case LB_GETTOPINDEX: return view->Top();
    case LB_GETITEMHEIGHT: return view->HeightOf(index);
    case LB_GETHORIZONTALEXTENT: return view->horizontalExtent;
    case LB_GETITEMRECT:
        if (!entries.Has(index)) return LB_ERR;
        *FromParam<Rect>(lParam) = view->RectOf(index);
        return 0;
    case LB_ITEMFROMPOINT: {
        const int found = view->IndexAt(PointOf(lParam));
        const bool inside = GetClientRect(Handle()).Contains(PointOf(lParam));
        // The view may name a row for a point outside the client area too, so that is tested
        // separately.
        return inside && entries.Has(found) ? found : LB_ERR;
    }
    case LB_SETTOPINDEX:
        if (!entries.Has(index)) return LB_ERR;
        view->SetTop(index);
        return 0;
    case LB_SETITEMHEIGHT:
        // With varying rows the height belongs to one entry, which must exist; otherwise it
        // applies to all rows and the index is ignored.
        if (lParam <= 0 || (rowsVary && !entries.Has(index))) return LB_ERR;
        (rowsVary ? entries[index].height : view->rowHeight) = static_cast<int>(lParam);
        break;
    case LB_SETHORIZONTALEXTENT:
        // Owners set it while they draw, so the same extent must not cause another paint.
        if (std::exchange(view->horizontalExtent, index) == index) return 0;
        break;
    case LB_SETCOLUMNWIDTH: view->columnWidth = std::max(1, index); break;
    case LB_SETTABSTOPS:
        // For this message wParam is the number of stops at lParam. Zero removes them all.
        tabStops.assign(FromParam<const int>(lParam), FromParam<const int>(lParam) + index);
        break;
    default: return std::nullopt;
    }
    view->Refresh();
    return 0;
}

// In a list without strings, lParam is the owner's value and must not be read as a pointer to
// text.
ListEntries::Entry ListBoxWindow::EntryFrom(LPARAM lParam) const {
    if (HasStrings()) return {.text = std::string(TextOf(lParam))};
    return {.data = lParam};
}

int ListBoxWindow::Add(ListEntries::Entry entry) {
    // A negative answer from the owner puts the new entry before the other; zero or more does not.
    const auto ownerPutsItBefore = [&](const ListEntries::Entry& other) {
        COMPAREITEMSTRUCT pair{ODT_LISTBOX, Id(), Handle(), entry.data, other.data};
        return AskOwner(WM_COMPAREITEM, Id(), ToParam(&pair)) < 0;
    };
    int index = entries.Count();
    if (HasStyle(LBS_SORT)) {
        index = HasStrings() ? entries.SortedPlace(entry) : entries.PlaceBy(ownerPutsItBefore);
    }
    return Insert(index, std::move(entry));
}

int ListBoxWindow::Insert(int index, ListEntries::Entry entry) {
    // An index equal to the count is valid and appends.
    if (index < 0 || index > entries.Count()) return LB_ERR;
    Place(index, std::move(entry));
    view->Refresh();
    return index;
}

// Filling a list of a hundred thousand entries one message at a time brought the view up to date
// twice for each.
int ListBoxWindow::InsertAll(int index, std::span<const ListBoxEntry> added) {
    if (index < 0 || index > entries.Count()) return LB_ERR;
    for (int at = index; const ListBoxEntry& one : added) {
        const char* text = HasStrings() && one.text ? one.text : "";
        Place(at++, {.text = text, .data = one.data});
    }
    view->Refresh();
    return index;
}

void ListBoxWindow::Place(int index, ListEntries::Entry entry) {
    // Starts from the common row height, which stays if the owner does not fill in another.
    MEASUREITEMSTRUCT row{ODT_LISTBOX, Id(), index, 0, view->rowHeight, entry.data};
    entries.Insert(index, std::move(entry));
    // With the caret on row 3, inserting at 3 moves it to 4 and inserting at 4 leaves it. A caret
    // not yet placed compares as less than any index, so it is not touched, and neither is an
    // anchor of LB_ERR, which is negative.
    if (caret >= index) ++*caret;
    if (anchor >= index) ++anchor;
    if (HasStyle(LBS_OWNERDRAWVARIABLE)) {
        AskOwner(WM_MEASUREITEM, Id(), ToParam(&row));
        // The owner may have removed entries while it was measuring.
        if (entries.Has(index)) entries[index].height = row.itemHeight;
    }
}

int ListBoxWindow::Delete(int index) {
    if (!Erase(index)) return LB_ERR;
    view->Refresh();
    return entries.Count();
}

bool ListBoxWindow::Erase(int index) {
    if (IsOwnerDrawn() && entries.Has(index)) {
        // Sent while the entry is still in the list. Its index is looked up again afterwards,
        // since the owner may have changed the list.
        DELETEITEMSTRUCT item{ODT_LISTBOX, Id(), index, Handle(), entries[index].data};
        AskOwner(WM_DELETEITEM, Id(), ToParam(&item));
    }
    if (!entries.Has(index)) return false;
    entries.Erase(index);
    // The second test is for the last row: with 3 entries and the caret on 2, deleting row 2
    // leaves a count of 2, and the caret steps back to 1. When the only entry goes, the anchor
    // drops from 0 to -1, which is LB_ERR, and the caret is reset below.
    if (caret > index || caret == entries.Count()) --*caret;
    if (anchor > index || anchor == entries.Count()) --anchor;
    if (entries.Count() == 0) caret.reset();
    return true;
}

// An owner-drawn list is emptied entry by entry from the end, so that its owner hears of each; any
// other is dropped at once.
void ListBoxWindow::Clear() {
    // The view follows once, not for each of thousands of entries.
    while (IsOwnerDrawn() && entries.Count() > 0) Erase(entries.Count() - 1);
    entries = {};
    caret.reset();
    anchor = LB_ERR;
    view->Refresh();
}

int ListBoxWindow::Caret() const {
    return entries.Has(caret.value_or(0)) ? caret.value_or(0) : LB_ERR;
}

// The caret's row is tried first, which mostly spares going through the entries.
int ListBoxWindow::CurrentSelection() const {
    if (entries.IsSelected(Caret())) return Caret();
    return entries.SelectedCount() > 0 ? entries.Selection().front() : LB_ERR;
}

void ListBoxWindow::SetCaret(int index) {
    caret = index;
    view->Reveal(index);
    TellRowFocused(Handle(), index);
}

int ListBoxWindow::SelectOnly(int index) {
    entries.Select(Caret(), false);  // Mostly the only one, which spares the search.
    entries.SelectNone();
    // The old selection is gone by now, so LB_SETCURSEL with -1 clears it although the answer is
    // LB_ERR. Caret and anchor stay.
    if (!entries.Has(index)) {
        view->Refresh();
        return LB_ERR;
    }
    entries.Select(index, true);
    anchor = index;
    SetCaret(index);
    return index;
}

// An index of -1 means all entries and leaves the caret alone. For a single entry, caret and
// anchor move only when it is selected, not when it is deselected.
int ListBoxWindow::SetSelected(int index, bool selected) {
    if (!SelectsMany() || (index != -1 && !entries.Has(index))) return LB_ERR;
    if (index == -1) {
        entries.SelectRange(0, entries.Count(), selected);
    } else {
        entries.Select(index, selected);
        if (selected) SetCaret(anchor = index);
    }
    view->Refresh();
    return 0;
}

}  // namespace windows
