#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "platform/classes/button.h"

class NTimeGridDialog;

/// A half hour of the week, which begins on Sunday at midnight.
struct TimeCell {
    static constexpr int kDays = 7;
    static constexpr int kPerDay = 48;
    static constexpr int kPerWeek = kDays * kPerDay;

    int day = 0;
    int halfHour = 0;

    bool operator==(const TimeCell&) const = default;
    constexpr int Index() const { return day * kPerDay + halfHour; }
};

/// A chart of the week's half hours that the user marks with the mouse or the keyboard. By itself
/// it keeps a byte for each cell, and marking turns cells on and off.
class QX_API NTimeGrid : public TButton {
public:
    /// In one-per-row mode, what the other cells of a day hold.
    static constexpr int kNoValue = 255;

    /// Edits the map in place; it must outlive the grid.
    NTimeGrid(NTimeGridDialog* page, std::span<std::uint8_t> map);

    /// Takes another map, or the same one afresh, as what Reset goes back to.
    void SetTimeMap(std::span<std::uint8_t> newMap);
    virtual void Reset();
    virtual int GetMode(TimeCell cell) const { return map[cell.Index()]; }

    /// One-per-row mode: marking a cell takes the values of all others of its day.
    void SetTimeGridFlag(bool on) { onePerRow = on; }
    bool GetTimeGridFlag() const { return onePerRow; }

    Size CellSize() const;
    /// From the lines on the cell's left and top up to, but without, the next ones.
    Rect CellRect(TimeCell cell) const;

protected:
    virtual Color GetBrushColor(int value) const;
    /// The cell's colour as drawn, faded while the grid is disabled.
    Color CellColor(const DeviceContext& dc, TimeCell cell) const;
    Color LineColor(const DeviceContext& dc) const;
    /// What marking writes into an area whose first cell this is.
    virtual int GetNewValue(TimeCell first) const { return GetMode(first) == 0; }
    virtual void UpdateBitmap(TimeCell cell, int value);

    std::string GetClassName() const override { return "QXShellTimeGridButton"; }
    void WMPaint(TMessage& message) override;
    void Paint(PaintContext& dc) override;

    std::span<std::uint8_t> map;
    /// What Reset restores.
    std::vector<std::uint8_t> saved;

private:
    struct Drag {
        TimeCell start;
        TimeCell end;
        /// Where the band was begun and where it reaches, in pixels.
        Point from;
        Point to;
        bool byMouse = false;

        TimeCell First() const;
        TimeCell Last() const;
    };

    bool IsOnGrid(Point point) const;
    /// A point on the line between two cells counts for the left or upper one.
    TimeCell NearestCell(Point point) const;
    /// The outline from where the drag began to where it reaches, drawn so that drawing it again
    /// takes it away.
    void DrawBand(DeviceContext& dc) const;
    /// Where the keyboard's drag stands in a cell.
    Point MiddleOf(TimeCell cell) const;

    void WMLButtonDown(TMessage& message);
    void WMMouseMove(TMessage& message);
    void WMLButtonUp(TMessage& message);
    void WMKeyDown(TMessage& message);
    void WMKeyUp(TMessage& message);
    void WMChar(TMessage& message);
    void WMSetFocus();
    void WMKillFocus();

    void DragStart(TimeCell cell, Point point, bool byMouse);
    /// Answers the cell that the drag has reached, which one-per-row mode keeps in its column.
    TimeCell DragMove(TimeCell cell, Point point);
    void DragEnd();
    void CancelDrag();
    void Fill(TimeCell first, TimeCell last);
    /// Stores the value and shows it.
    void Mark(TimeCell cell, int value);
    /// In one-per-row mode, before a cell of the day is marked.
    void ClearDay(int day);
    void MoveCaret(TimeCell cell);

    NTimeGridDialog& page;
    TimeCell caret;
    std::optional<Drag> drag;
    bool onePerRow = false;
};
