#pragma once

#include <array>

#include "pagectl/time_grid/time_grid_page.h"

class OctetList;

/// A week grid with one bit for each cell, which is set when logging in is allowed.
class QX_API NTimeRstr : public NTimeGrid {
public:
    using NTimeGrid::NTimeGrid;

    int GetMode(TimeCell cell) const override;

protected:
    void UpdateBitmap(TimeCell cell, int value) override;
};

/// The times at which a user may log in: stored in universal time, and shown in local time.
class QX_API NTimeRstrDialog : public NTimeGridDialog {
public:
    using TimeMap = std::array<std::uint8_t, TimeCell::kPerWeek / 8>;

    /// The list must outlive the page.
    NTimeRstrDialog(TWindowsObject* window, OctetList& list);

    NTimeGrid& Grid() override { return grid; }
    bool CanClose() override;

    /// The whole hours by which universal time is ahead of local time now.
    static int GetDiffTime();
    /// A map that has, for each time, what this one has so many hours later.
    static TimeMap ConvertTimeZones(const TimeMap& map, int hours);

protected:
    void SetupWindow() override;

private:
    OctetList& list;
    /// Taken once, so that a change to summer time cannot shift the map while it is shown.
    const int diffTime;
    TimeMap localMap;
    NTimeRstr grid;
};
