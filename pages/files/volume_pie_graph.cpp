#include "pages/files/volume_pie_graph.h"

#include <algorithm>

#include "platform/system/format.h"
#include "resources/pages_files/volume.h"

namespace qxpagesc {
namespace {

/// The share of one half side of the bounding square, in tenths of a per cent.
constexpr int kTenthsPerStep = 125;
constexpr int kTextGap = 5;
constexpr int kTextTop = 3;

constexpr Color kGreen{0, 255, 0};
constexpr Color kBlue{0, 0, 255};
constexpr Color kRed{255, 0, 0};

}  // namespace

Point PieEndPoint(int percent, int r) {
    const int tenths = std::clamp(percent, 0, 100) * 10;
    const int s = tenths % kTenthsPerStep * r / kTenthsPerStep;
    switch (tenths / kTenthsPerStep) {
    case 0: return {r - s, 0};
    case 1: return {0, s};
    case 2: return {0, r + s};
    case 3: return {s, 2 * r};
    case 4: return {r + s, 2 * r};
    case 5: return {2 * r, 2 * r - s};
    case 6: return {2 * r, r - s};
    case 7: return {2 * r - s, 0};
    default: return {r - s, 0};
    }
}

std::optional<Color> PieColour(int percent) {
    if (percent <= 0) return std::nullopt;
    if (percent < 25) return kGreen;
    if (percent < 75) return kBlue;
    return kRed;
}

NSPieGraphControl::NSPieGraphControl(TWindowsObject* parent, int id, int percent)
    : TControl(parent, id), percent(percent) {}

std::string NSPieGraphControl::GetClassName() const {
    return volume_statistics::kPieClass;
}

void NSPieGraphControl::GetWindowClass(WindowClass& windowClass) const {
    TControl::GetWindowClass(windowClass);
    windowClass.background.reset();
}

void NSPieGraphControl::SetPercent(int value) {
    percent = std::clamp(value, 0, 100);
    Invalidate();
}

void NSPieGraphControl::Paint(PaintContext& dc) {
    const Size size = dc.Extent();
    const int r = std::min(size.width, size.height) / 2;
    const Rect square{0, 0, 2 * r, 2 * r};
    const Point start{r, 0};
    const Color outline = dc.SysColor(COLOR_WINDOWTEXT);
    // Equal points draw the whole circle.
    dc.Pie(square, start, start, dc.SysColor(COLOR_WINDOW), outline);
    if (const std::optional<Color> fill = PieColour(percent)) {
        dc.Pie(square, start, PieEndPoint(percent, r), *fill, outline);
    }
    dc.SetTextColor(dc.SysColor(COLOR_BTNTEXT));
    dc.TextOut({2 * r + kTextGap, kTextTop}, Format("%d%%", percent));
}

}  // namespace qxpagesc
