#pragma once

/// Where a list's drawing has stopped, a work on many of its rows that stops to ask or tell the
/// user something shows what it has done so far, and goes on unseen again after.
template <typename List>
class ShownMeanwhile {
public:
    explicit ShownMeanwhile(List& list) : list(list), stopped(!list.IsDrawing()) {
        if (stopped) list.StartDraw();
    }
    ~ShownMeanwhile() {
        if (stopped) list.StopDraw();
    }
    ShownMeanwhile(const ShownMeanwhile&) = delete;
    ShownMeanwhile& operator=(const ShownMeanwhile&) = delete;

private:
    List& list;
    bool stopped;
};
