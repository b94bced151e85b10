#pragma once

#include <optional>

#include "platform/classes/control.h"
#include "platform/windows/drawing.h"

namespace qxpagesc {

/// Where the pie of `percent` ends in a circle of radius `r` whose bounding square has its corner
/// at (0, 0). The pie starts at the top and runs counter-clockwise; the point walks along the
/// square, half a side for each 12.5 per cent. Shares outside 0 to 100 are taken as the nearest.
QX_API Point PieEndPoint(int percent, int r);
/// None for an empty pie: green below 25 per cent, blue below 75, red from there.
QX_API std::optional<Color> PieColour(int percent);

/// A circle with the share of it that is used, and that share as a number beside it.
class QX_API NSPieGraphControl : public TControl {
public:
    NSPieGraphControl(TWindowsObject* parent, int id, int percent = 0);

    int Percent() const { return percent; }
    void SetPercent(int value);

protected:
    std::string GetClassName() const override;
    /// Without a background of its own, so that the graph stands on its group's.
    void GetWindowClass(WindowClass& windowClass) const override;
    void Paint(PaintContext& dc) override;

private:
    int percent;
};

}  // namespace qxpagesc
