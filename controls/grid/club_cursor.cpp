// The grid's focus frame.

#include "controls/grid/club.h"
#include "controls/grid/club_trace.h"

using qxgadget::Trace;

NClub::NClubCursor::NClubCursor() {
    Trace("CURS: CONSTRUCT");
}

NClub::NClubCursor::~NClubCursor() {
    Trace("CURS: DESTRUCT");
}

void NClub::NClubCursor::Init(NClub& owner) {
    Trace("CURS: INIT");
    grid = &owner;
}

CLUB_ERR NClub::NClubCursor::Set(int newRow) {
    Trace("CURS: SET %d", newRow);
    const bool emptyGrid = newRow == 0 && grid->CountRows() == 0;
    if (!grid->IsRow(newRow) && !emptyGrid) return CLUB_ERR_RANGE;
    if (!visible) {
        row = newRow;
        return CLUB_OK;
    }
    Hide();
    row = newRow;
    Show();
    TellRowFocused(grid->Handle(), row);
    return CLUB_OK;
}

void NClub::NClubCursor::Show() {
    Trace("CURS: SHOW");
    visible = true;
    Draw();
}

void NClub::NClubCursor::Hide() {
    Trace("CURS: HIDE %d", row);
    visible = false;
    Draw();
}

void NClub::NClubCursor::PaintOver() {
    Trace("CURS: PAINT OVER");
    drawn = false;
}

// A frame is drawn only within a paint, which erases first: so it is never drawn on a frame that
// is already there, nor left where the rows have moved since.
void NClub::NClubCursor::Draw(DeviceContext* paint) {
    Trace("CURS: START DRAW");
    if (visible == drawn) return;
    if (!paint) {
        grid->RedrawRow(row);
    } else if (const auto frame = grid->GetRowRect(row)) {
        Trace("CURS:\t DRAW FOCUS RECT (%d,%d,%d,%d)", frame->left, frame->top, frame->right,
              frame->bottom);
        paint->DrawFocusRect(*frame);
    }
    drawn = !drawn;
    Trace("CURS: END DRAW");
}
