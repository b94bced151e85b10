#pragma once

#include "controls/details/mpew_dialog.h"
#include "pagectl/time_grid/time_grid.h"

/// A page around a week grid, on a template made with res::WeekGrid. It draws the hours and the
/// days beside the grid, and tells the time of the cell that is pointed at.
class QX_API NTimeGridDialog : public MpewDialog {
public:
    NTimeGridDialog(TWindowsObject* window, ResourceName name);

    /// The grid is a member of the derived page.
    virtual NTimeGrid& Grid() = 0;

protected:
    /// Shows the value of the cell that is pointed at, if the template has a place for it.
    virtual void SetCurrValue(int value);
    /// For a user who may only look.
    void DisableGrid();

    void SetupWindow() override;

private:
    friend class NTimeGrid;

    void PointAt(TimeCell cell);
    void GridChanged();

    int ClockHour(int hour) const;
    void WMPaint();
    void PaintHours(DeviceContext& dc, Point origin, Size cell) const;

    bool twelveHours = false;
};
