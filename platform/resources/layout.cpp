#include "platform/resources/layout.h"

#include <algorithm>
#include <map>
#include <span>
#include <tuple>

#include "platform/system/scope_guard.h"

using res::Element;
using Kind = Element::Kind;
using Bar = PlacedControl::Bar;

namespace {

constexpr int kMargin = 12;
constexpr int kGap = 6;
constexpr int kColumnGap = 8;
constexpr int kJoinedGap = 2;
constexpr int kFramePadding = 10;
constexpr int kTextPadding = 10;
constexpr int kButtonChars = 12;

/// The rows and columns of evenly wide buttons are the dialog's own.
Bar BarOf(const Element& buttons) {
    return buttons.kind == Kind::kColumn ? Bar::kColumn : Bar::kRow;
}

/// The room that a cell needs along one axis, and whether it takes more.
struct Track {
    int size = 0;
    bool grows = false;
};

int Total(std::span<const Track> tracks, int gap) {
    int total = 0;
    for (const Track& track : tracks) total += track.size + gap;
    return tracks.empty() ? 0 : total - gap;
}

/// Shares what is left of `room` among the tracks that grow.
void Stretch(std::span<Track> tracks, int gap, int room) {
    int spare = std::max(room - Total(tracks, gap), 0);
    auto growing = std::ranges::count_if(tracks, &Track::grows);
    for (Track& track : tracks) {
        if (!track.grows) continue;
        const int share = spare / static_cast<int>(growing--);
        track.size += share;
        spare -= share;
    }
}

bool Is(const Element& element, std::string_view className) {
    return element.kind == Kind::kControl && element.className == className;
}

bool IsButton(const Element& element, std::initializer_list<WindowStyle> kinds) {
    return Is(element, kButtonClass) && std::ranges::count(kinds, element.style & BS_KIND) > 0;
}

bool IsPushButton(const Element& element) {
    return IsButton(element, {BS_PUSHBUTTON, BS_DEFPUSHBUTTON});
}

bool IsRule(const Element& element) {
    return Is(element, kStaticClass) && (element.style & SS_KIND) == SS_RULE;
}

/// An edit of one line without a frame, which shows a value where a label would.
bool IsBareLine(const Element& element) {
    return Is(element, kEditClass) && !(element.style & (WS_BORDER | ES_MULTILINE));
}

bool IsParagraph(const Element& element) {
    return Is(element, kStaticClass) && (element.style & SS_WRAP);
}

bool IsEmptySpace(const Element& element) {
    return element.kind == Kind::kSpace && !element.fixed;
}

/// A Space only grows along its own row or column, and never makes that grow.
bool Grows(const Element& element, bool Element::*direction) {
    if (element.fixed) return false;
    return element.*direction || std::ranges::any_of(element.children, [&](const Element& child) {
               return Grows(child, direction);
           });
}

int GapOf(const Element& row) {
    if (row.joined) return kJoinedGap;
    return row.even ? kGap : kColumnGap;
}

class Layouter {
public:
    explicit Layouter(const LayoutMetrics& metrics) : metrics(metrics) {}

    int Width(const Element& element) const {
        if (element.pixels.width) return element.pixels.width;
        const int padding = element.style & WS_BORDER ? kTextPadding : 0;
        const int asked = element.chars ? element.chars * metrics.charWidth + padding : 0;
        return std::max(asked + Decoration(element), NaturalWidth(element));
    }

    int Height(const Element& element, int width) const {
        if (element.pixels.height) return element.pixels.height;
        const int padding = element.style & WS_BORDER ? kTextPadding : 0;
        const int asked = element.lines ? element.lines * metrics.lineHeight + padding : 0;
        return std::max(asked, NaturalHeight(element, width));
    }

    void Place(const Element& element, const Rect& area) {
        const ScopedValue inBar(bar, bar == Bar::kNone && element.even ? BarOf(element) : bar);
        switch (element.kind) {
        case Kind::kSpace: break;
        case Kind::kControl: Add(element, area); break;
        case Kind::kRow: PlaceRow(element, Cells(element, area.Width()), area); break;
        case Kind::kColumn:
        case Kind::kGrid: PlaceRows(element, area); break;
        case Kind::kStack:
            for (const Element& child : element.children) {
                Place(child, Fit(child, area, area.Height()));
            }
            break;
        case Kind::kGroup:
            Add(element, area);
            PlaceWhole(element.children.front(), Inside(area));
            break;
        }
    }

    /// Gives an arrangement all of the area, and a single control what it wants of it.
    void PlaceWhole(const Element& element, const Rect& area) {
        Place(element, element.kind == Kind::kControl ? Fit(element, area, 0) : area);
    }

    std::vector<PlacedControl> controls;

private:
    /// Each arrangement asks for the texts within it as it is sized, and again as the one around
    /// it is: the texts are measured once each.
    Size TextSize(const Element& element, int wrapAt = 0) const {
        const bool isStatic = Is(element, kStaticClass);
        const bool literal = isStatic && (element.style & SS_NOPREFIX);
        const bool bold = isStatic && (element.style & SS_BOLD);
        auto [known, added] = measured.try_emplace(
            {literal ? element.text : WithoutMnemonic(element.text), bold, wrapAt});
        if (added) {
            const auto& [text, inBold, width] = known->first;
            known->second = metrics.measure(text, inBold, width);
        }
        return known->second;
    }

    /// What a control needs beside the characters that were asked for.
    int Decoration(const Element& element) const {
        const bool hasBar = Is(element, kComboBoxClass) || (element.style & WS_VSCROLL);
        return hasBar ? metrics.scrollBarWidth : 0;
    }

    int NaturalWidth(const Element& element) const {
        switch (element.kind) {
        case Kind::kSpace: return 0;
        case Kind::kControl: return ControlWidth(element);
        case Kind::kRow: return Total(Cells(element, 0), GapOf(element));
        case Kind::kGrid: return Total(GridColumns(element, 0), kColumnGap);
        case Kind::kGroup:
            return std::max(Widest(element), TextSize(element).width) + 2 * kFramePadding;
        default: return Widest(element);
        }
    }

    int Widest(const Element& parent) const {
        int widest = 0;
        for (const Element& child : parent.children) widest = std::max(widest, Width(child));
        return widest;
    }

    int ControlWidth(const Element& control) const {
        if (IsParagraph(control) || IsRule(control)) return 0;
        if (Is(control, kStaticClass)) return TextSize(control).width + kJoinedGap;
        if (Is(control, kSpinClass)) return metrics.fieldHeight * 2 / 3;
        if (Is(control, kScrollBarClass)) return metrics.scrollBarWidth;
        if (IsPushButton(control)) {
            const int least = control.chars ? 0 : kButtonChars * metrics.charWidth;
            return std::max(least, TextSize(control).width + 2 * kTextPadding);
        }
        if (Is(control, kButtonClass) && !IsButton(control, {BS_OWNERDRAW})) {
            return metrics.indicatorWidth + TextSize(control).width + kJoinedGap;
        }
        return metrics.fieldHeight;
    }

    int NaturalHeight(const Element& element, int width) const {
        switch (element.kind) {
        case Kind::kSpace: return 0;
        case Kind::kControl: return ControlHeight(element, width);
        case Kind::kRow: return RowHeight(element, Cells(element, width));
        case Kind::kColumn:
        case Kind::kGrid: return Total(Rows(element, width), kGap);
        case Kind::kGroup:
            return Height(element.children.front(), width - 2 * kFramePadding) + TitleHeight() +
                   2 * kFramePadding;
        case Kind::kStack: break;
        }
        int tallest = 0;
        for (const Element& child : element.children) {
            tallest = std::max(tallest, Height(child, FitWidth(child, width)));
        }
        return tallest;
    }

    int ControlHeight(const Element& control, int width) const {
        if (IsRule(control)) return kGap;
        const bool isPlain = Is(control, kStaticClass) || IsBareLine(control) ||
                             (Is(control, kButtonClass) && !IsPushButton(control) &&
                              !IsButton(control, {BS_OWNERDRAW}));
        if (!isPlain) return metrics.fieldHeight;
        const int text = TextSize(control, IsParagraph(control) ? width : 0).height;
        const int padding = Is(control, kButtonClass) ? 2 * kJoinedGap : 0;
        return std::max(text, metrics.lineHeight) + padding;
    }

    int TitleHeight() const { return metrics.lineHeight + kJoinedGap; }

    Rect Inside(const Rect& group) const {
        Rect inside = group.Inflated(-kFramePadding, -kFramePadding);
        inside.top += TitleHeight();
        return inside;
    }

    /// The widths of a row's children.
    std::vector<Track> Cells(const Element& row, int width) const {
        int buttonWidth = 0;
        for (const Element& child : row.children) {
            if (row.even && IsPushButton(child)) buttonWidth = std::max(buttonWidth, Width(child));
        }
        std::vector<Track> cells;
        for (const Element& child : row.children) {
            cells.push_back({std::max(Width(child), IsPushButton(child) ? buttonWidth : 0),
                             IsEmptySpace(child) || Grows(child, &Element::wide)});
        }
        Stretch(cells, GapOf(row), width);
        return cells;
    }

    std::vector<Track> GridColumns(const Element& grid, int width) const {
        std::size_t count = 0;
        for (const Element& row : grid.children) count = std::max(count, row.children.size());
        std::vector<Track> columns(count);
        const auto spans = [&](const Element& row, std::size_t i) {
            return i + 1 == row.children.size() && i + 1 < count;
        };
        for (const bool spanning : {false, true}) {
            for (const Element& row : grid.children) {
                for (std::size_t i = 0; i < row.children.size(); ++i) {
                    if (spans(row, i) != spanning) continue;
                    const auto covered = std::span(columns).subspan(i, spanning ? count - i : 1);
                    Require(covered, row.children[i]);
                }
            }
        }
        Stretch(columns, kColumnGap, width);
        return columns;
    }

    /// Makes the columns that a cell covers wide enough for it.
    void Require(std::span<Track> covered, const Element& cell) const {
        covered.back().size += std::max(Width(cell) - Total(covered, kColumnGap), 0);
        if (std::ranges::none_of(covered, &Track::grows)) {
            covered.back().grows = Grows(cell, &Element::wide);
        }
    }

    /// The widths of the cells in one row of a grid.
    static std::vector<Track> GridCells(const Element& row, std::span<const Track> columns) {
        std::vector<Track> cells(columns.begin(), columns.begin() + row.children.size());
        if (!cells.empty())
            cells.back().size = Total(columns.subspan(cells.size() - 1), kColumnGap);
        return cells;
    }

    int RowHeight(const Element& row, std::span<const Track> cells) const {
        int height = 0;
        for (std::size_t i = 0; i < cells.size(); ++i) {
            const Element& child = row.children[i];
            height = std::max(height, Height(child, FitWidth(child, cells[i].size)));
        }
        return height;
    }

    /// The heights of a column's children, or of a grid's rows.
    std::vector<Track> Rows(const Element& parent, int width) const {
        const bool isGrid = parent.kind == Kind::kGrid;
        const auto columns = isGrid ? GridColumns(parent, width) : std::vector<Track>();
        std::vector<Track> rows;
        for (const Element& child : parent.children) {
            const int height = isGrid ? RowHeight(child, GridCells(child, columns))
                                      : Height(child, FitWidth(child, width));
            rows.push_back({height, IsEmptySpace(child) || Grows(child, &Element::tall)});
        }
        return rows;
    }

    int FitWidth(const Element& element, int room) const {
        const bool fills = element.kind != Kind::kControl || element.wide || IsRule(element);
        return fills && !element.fixed ? room : std::min(room, Width(element));
    }

    /// The part of an area that an element takes. One that is no higher than `line` is centred on
    /// that first line, so that a label sits beside its field's text.
    Rect Fit(const Element& element, const Rect& area, int line) const {
        const int width = FitWidth(element, area.Width());
        const bool fills = Grows(element, &Element::tall) || element.kind == Kind::kGroup ||
                           element.kind == Kind::kColumn;
        const int height = fills && !element.fixed ? area.Height() : Height(element, width);
        const int drop =
            std::max(std::min({line, metrics.fieldHeight, area.Height()}) - height, 0) / 2;
        return Rect::At({area.left, area.top + drop}, {width, height});
    }

    void PlaceRow(const Element& row, std::span<const Track> cells, const Rect& area) {
        int left = area.left;
        for (std::size_t i = 0; i < cells.size(); ++i) {
            const Element& child = row.children[i];
            const Rect cell{left, area.top, left + cells[i].size, area.bottom};
            Rect bounds = Fit(child, cell, area.Height());
            if (row.even) bounds.right = cell.right;
            Place(child, bounds);
            left = cell.right + GapOf(row);
        }
    }

    void PlaceRows(const Element& parent, const Rect& area) {
        std::vector<Track> rows = Rows(parent, area.Width());
        Stretch(rows, kGap, area.Height());
        const bool isGrid = parent.kind == Kind::kGrid;
        const auto columns = isGrid ? GridColumns(parent, area.Width()) : std::vector<Track>();
        int top = area.top;
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const Element& child = parent.children[i];
            const Rect line{area.left, top, area.right, top + rows[i].size};
            if (isGrid) {
                PlaceRow(child, GridCells(child, columns), line);
            } else {
                Place(child, parent.even ? line : Fit(child, line, 0));
            }
            top = line.bottom + kGap;
        }
    }

    void Add(const Element& control, const Rect& bounds) {
        // The arrow keys move within a run of radio buttons, and from nothing else.
        const bool isRadio = IsButton(control, {BS_RADIOBUTTON, BS_AUTORADIOBUTTON});
        const WindowStyle group = isRadio && afterRadio ? 0 : WS_GROUP;
        afterRadio = isRadio;
        controls.push_back(
            {control.className, control.text, control.id, control.style | group, bounds, bar});
    }

    const LayoutMetrics& metrics;
    mutable std::map<std::tuple<std::string, bool, int>, Size> measured;
    bool afterRadio = false;
    PlacedControl::Bar bar = Bar::kNone;
};

}  // namespace

DialogLayout LayOut(const DialogTemplate& dialog, const LayoutMetrics& metrics) {
    Layouter layouter(metrics);
    const int width =
        std::max(layouter.Width(dialog.Content()), dialog.least.width * metrics.charWidth);
    const int height = std::max(layouter.Height(dialog.Content(), width),
                                dialog.least.height * metrics.lineHeight);
    layouter.PlaceWhole(dialog.Content(), Rect::At({kMargin, kMargin}, {width, height}));
    return {dialog.caption,
            dialog.style,
            {width + 2 * kMargin, height + 2 * kMargin},
            std::move(layouter.controls)};
}

std::string WithoutMnemonic(std::string_view text) {
    std::string shown;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '&' && i + 1 < text.size()) ++i;
        shown += text[i];
    }
    return shown;
}
