#pragma once

#include "controls/buttons/owner_draw_button.h"

// What a spin button tells its parent, with its id as wParam. A click is one step; holding the
// button gives ticks, and no step at the end if the parent has acknowledged one.
inline constexpr unsigned WM_SPINUPTICK = WM_USER + 1;
inline constexpr unsigned WM_SPINDOWNTICK = WM_USER + 2;
inline constexpr unsigned WM_SPINUPRELEASED = WM_USER + 3;
inline constexpr unsigned WM_SPINDOWNRELEASED = WM_USER + 4;
inline constexpr unsigned WM_SPINUPSTEP = WM_USER + 7;
inline constexpr unsigned WM_SPINDOWNSTEP = WM_USER + 8;

/// A button that repeats while it is held.
class QX_API NButtonSpin : public NOwnerDrawButton {
public:
    /// The parent has acted on a tick.
    void TimerMsgReceived() { tickSeen = true; }

protected:
    enum class Direction { kUp, kDown };

    NButtonSpin(TWindowsObject* parent, int id, Direction direction, ButtonBitmaps bitmaps);
    NButtonSpin(TWindowsObject* parent, int id, const Rect& bounds, Direction direction,
                ButtonBitmaps bitmaps);

    void WMLButtonDown(TMessage& message) override;
    void WMLButtonUp(TMessage& message) override;
    void WMKeyUp(TMessage& message) override;
    void LetGo() override;

private:
    void WMTimer();
    void Tell(unsigned ifUp, unsigned ifDown) const;

    Direction direction;
    bool tickSeen = false;
};

// The small pair at the right of a date or time.

class QX_API NButtonSpinUp : public NButtonSpin {
public:
    NButtonSpinUp(TWindowsObject* parent, int id, const Rect& bounds = {});
};

class QX_API NButtonSpinDown : public NButtonSpin {
public:
    NButtonSpinDown(TWindowsObject* parent, int id, const Rect& bounds = {});
};

// The large pair that moves an entry through a list; on owner-drawn buttons of a template.

class QX_API NUpArrowButton : public NButtonSpin {
public:
    NUpArrowButton(TWindowsObject* parent, int id);
};

class QX_API NDownArrowButton : public NButtonSpin {
public:
    NDownArrowButton(TWindowsObject* parent, int id);
};
