#pragma once

#include "platform/classes/button.h"

/// The looks of a button, each of which is stretched over all of it.
struct ButtonBitmaps {
    Bitmap normal;
    Bitmap pressed;
    Bitmap disabled;
    Bitmap focused;
};

/// A push button that is drawn from bitmaps. It paints itself and follows the mouse and the space
/// bar itself, so it needs nothing of its parent, and suits a template's control of any class.
class QX_API NOwnerDrawButton : public TButton {
public:
    NOwnerDrawButton(TWindowsObject* parent, int id, ButtonBitmaps bitmaps,
                     TModule* module = nullptr);
    NOwnerDrawButton(TWindowsObject* parent, int id, const Rect& bounds, ButtonBitmaps bitmaps,
                     TModule* module = nullptr);

    /// From a press to its release, wherever the pointer goes meanwhile.
    bool IsMouseDown() const { return holder == Holder::kMouse; }
    /// Whether it looks pressed: it is held, and the pointer has not left it.
    bool IsPressed() const { return pressed; }
    const Bitmap& CurrentBitmap() const;

protected:
    /// Also the second press of a double click.
    virtual void WMLButtonDown(TMessage& message);
    virtual void WMMouseMove(TMessage& message);
    /// Sends the click, whose handler may close the dialog.
    virtual void WMLButtonUp(TMessage& message);
    virtual void WMKeyDown(TMessage& message);
    virtual void WMKeyUp(TMessage& message);
    /// Ends a press without a click. Also runs when the focus or the mouse is taken away, and when
    /// the button is disabled.
    virtual void LetGo();

    void WMPaint(TMessage& message) override;
    void Paint(PaintContext& dc) override;

private:
    enum class Holder { kNone, kMouse, kKey };

    void BindHandlers();
    void SetPressed(bool down);
    void Release(Holder by);

    ButtonBitmaps bitmaps;
    Holder holder = Holder::kNone;
    bool pressed = false;
};
