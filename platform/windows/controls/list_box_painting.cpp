/*
 * Paints the list box and works out the row sizes that its view counts with. A paint fills the
 * invalid area with the window colour, then walks the entries from the top one on and hands each
 * to the entry painter. That either sends the owner a WM_DRAWITEM or draws the text itself, cell
 * by cell between tab stops.
 */
#include "platform/system/text.h"
#include "platform/windows/controls/control.h"
#include "platform/windows/controls/list_box.h"

namespace windows {
namespace {

constexpr int kTextMargin = 3;
constexpr int kRowPadding = 2;
/// Room for the picture of an object's class.
constexpr int kLeastOwnerDrawnRow = 20;
// Column width offered before the owner is asked: an average character of 6 pixels gives 90.
constexpr int kColumnCharacters = 15;
constexpr int kTabUnitsPerCharacter = 4;
constexpr int kUsualTabDistance = 8 * kTabUnitsPerCharacter;

}  // namespace

Font ListBoxWindow::CurrentFont() {
    // The qualified call goes straight to the base class and passes over any override of
    // DefaultProc.
    return static_cast<Font>(PlainWindow::DefaultProc(WM_GETFONT, 0, 0));
}

void ListBoxWindow::MeasureRows() {
    DeviceContext screen;
    screen.SetFont(CurrentFont());
    const TextMetrics metrics = screen.GetTextMetrics();
    MEASUREITEMSTRUCT row{.controlId = Id(),
                          .itemWidth = kColumnCharacters * metrics.averageCharWidth,
                          .itemHeight = metrics.height + kRowPadding};
    // Raised before the owner is asked, so an owner that answers WM_MEASUREITEM may still choose a
    // lower row.
    if (IsOwnerDrawn()) row.itemHeight = std::max(row.itemHeight, kLeastOwnerDrawnRow);
    if (HasStyle(LBS_OWNERDRAWFIXED)) AskOwner(WM_MEASUREITEM, Id(), ToParam(&row));
    // ListView divides by both sizes, so neither may be 0.
    view->rowHeight = std::max(1, row.itemHeight);
    view->columnWidth = std::max(1, row.itemWidth);
}

void ListBoxWindow::Paint() {
    // Refresh leaves the range of a bar that is already shown to this call.
    view->UpdateBars();
    PaintContext dc(Handle());
    const Rect invalid = dc.Area();
    dc.FillRect(invalid, dc.SysColor(COLOR_WINDOW));
    // Drawing may send a message to the owner, who may destroy the window or remove entries, so
    // both are checked anew for each row.
    for (int index = view->Top(); IsAlive() && entries.Has(index); ++index) {
        const Rect area = view->RectOf(index);
        // Entries run rightwards with columns and downwards without, so the first one past the
        // invalid edge ends the walk.
        if (view->HasColumns() ? area.left >= invalid.right : area.top >= invalid.bottom) break;
        if (area.Intersection(invalid).IsEmpty()) continue;
        dc.SetClip(area.Intersection(invalid));
        // Set again for each row, since an owner may have left another font in the context.
        dc.SetFont(CurrentFont());
        DrawEntry(dc, index, area);
    }
    if (entries.Count() == 0 && (OwnerDrawState(*this) & ODS_FOCUS)) {
        dc.DrawFocusRect(view->RectOf(0));
    }
}

void ListBoxWindow::DrawEntry(DeviceContext& dc, int index, const Rect& area) {
    const bool selected = entries.IsSelected(index);
    unsigned state = OwnerDrawState(*this) | (selected ? ODS_SELECTED : 0);
    // The state is that of the whole control; only the caret's entry keeps the focus flag.
    if (index != Caret()) state &= ~ODS_FOCUS;

    if (IsOwnerDrawn()) {
        dc.SetTextColor(dc.SysColor(COLOR_WINDOWTEXT));
        DRAWITEMSTRUCT item{.controlId = Id(),
                            .itemId = index,
                            .itemState = state,
                            .control = Handle(),
                            .context = dc,
                            .area = area,
                            .itemData = entries[index].data};
        AskOwner(WM_DRAWITEM, Id(), ToParam(&item));
        return;
    }

    const bool enabled = !(state & ODS_DISABLED);
    if (selected) dc.FillRect(area, dc.SysColor(enabled ? COLOR_HIGHLIGHT : COLOR_BTNFACE));
    const SystemColor ink = selected ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT;
    dc.SetTextColor(dc.SysColor(enabled ? ink : COLOR_GRAYTEXT));
    DrawText(dc, entries[index].text, area);
    if (state & ODS_FOCUS) dc.DrawFocusRect(area);
}

void ListBoxWindow::DrawText(DeviceContext& dc, std::string_view text, const Rect& area) const {
    const int characterWidth = dc.GetTextMetrics().averageCharWidth;
    int x = 0;
    for (const std::string_view cell : Split(text, '\t')) {
        dc.DrawText(cell, {area.left + kTextMargin + x, area.top, area.right, area.bottom},
                    DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
        x = TabStopAfter(x + dc.TextExtent(cell).width, characterWidth);
    }
}

// Answers the first stop strictly behind x. Past the last one, the distance between the last two
// repeats. With characters 6 pixels wide and stops at 20 and 60 units, the stops lie at 30 and 90,
// and x = 100 gives 90 + (10 / 60 + 1) * 60 = 150.
int ListBoxWindow::TabStopAfter(int x, int characterWidth) const {
    const auto pixels = [&](int units) { return units * characterWidth / kTabUnitsPerCharacter; };
    int stop = 0;
    int distance = pixels(kUsualTabDistance);
    for (const int units : tabStops) {
        distance = pixels(units) - stop;
        stop = pixels(units);
        if (stop > x) return stop;
    }
    // Two equal stops at the end would otherwise make the next line divide by 0.
    distance = std::max(1, distance);
    return stop + ((x - stop) / distance + 1) * distance;
}

}  // namespace windows
