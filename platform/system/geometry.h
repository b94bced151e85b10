/*
 * Small value types for points, sizes and rectangles, whose operations return new values and
 * change nothing. Rect keeps four edges rather than a corner and a size, so neighbours that share
 * an edge share no pixel. Nothing stops the edges from crossing, and IsEmpty is the test for that.
 */
#pragma once

// Positions are logical pixels: the window layer applies the screen's scale.

#include <algorithm>

struct Point {
    int x = 0;
    int y = 0;

    bool operator==(const Point&) const = default;
    constexpr Point operator+(Point other) const { return {x + other.x, y + other.y}; }
    constexpr Point operator-(Point other) const { return {x - other.x, y - other.y}; }
};

struct Size {
    int width = 0;
    int height = 0;

    bool operator==(const Size&) const = default;
};

/// The right and bottom edges lie just outside.
struct Rect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    static constexpr Rect At(Point corner, Size size) {
        return {corner.x, corner.y, corner.x + size.width, corner.y + size.height};
    }

    bool operator==(const Rect&) const = default;
    constexpr int Width() const { return right - left; }
    constexpr int Height() const { return bottom - top; }
    constexpr Size Extent() const { return {Width(), Height()}; }
    constexpr Point TopLeft() const { return {left, top}; }
    constexpr Point Center() const { return {left + Width() / 2, top + Height() / 2}; }
    constexpr bool IsEmpty() const { return right <= left || bottom <= top; }

    constexpr bool Contains(Point point) const {
        return point.x >= left && point.x < right && point.y >= top && point.y < bottom;
    }
    constexpr Rect Offset(int dx, int dy) const {
        return {left + dx, top + dy, right + dx, bottom + dy};
    }
    constexpr Rect Inflated(int dx, int dy) const {
        // Both sides move, so the width grows by twice dx; negative values shrink it.
        return {left - dx, top - dy, right + dx, bottom + dy};
    }
    constexpr Rect Intersection(const Rect& other) const {
        // Rectangles that do not meet give crossed edges: 0 to 10 with 20 to 30 gives left 20 and
        // right 10, which IsEmpty reports, while Width is -10.
        return {std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
                std::min(bottom, other.bottom)};
    }
};
