/*
 * Registers two window classes, so that a dialog template can place picture buttons by class name
 * without an object for each. Both use one procedure that differs only in its family of bitmaps.
 * The state of a button lives in its window: the "Pressed" property, the focus and the mouse
 * capture. A press sets the property, and a release that finds it set sends the click to the
 * parent.
 */
#include "controls/buttons/template_button.h"

#include "framework/resources.h"
#include "platform/windows/control_messages.h"
#include "platform/windows/input.h"
#include "platform/windows/window.h"
#include "resources/controls/elements.h"

namespace {

/// Set on a button while it looks pressed.
constexpr std::string_view kPressed = "Pressed";

/// The procedure of one class, whose bitmaps are "<family>UP", "<family>DOWN" and "<family>FOCUS".
struct TemplateButton {
    LRESULT operator()(HWND button, unsigned message, WPARAM wParam, LPARAM lParam) const {
        // Means something only for the mouse messages, where lParam holds a position in the client
        // area.
        const bool inside = GetClientRect(button).Contains(PointOf(lParam));
        switch (message) {
        case WM_PAINT: Paint(button); break;
        case WM_SETFOCUS:
        case WM_KILLFOCUS:
        case WM_ENABLE:
        // Clears the look without a click, so a later release finds nothing to send.
        case WM_CANCELMODE: SetPressed(button, false); break;
        case WM_KEYDOWN:
            if (wParam == VK_SPACE) SetPressed(button, true);
            break;
        case WM_KEYUP:
            if (wParam == VK_SPACE) Release(button);
            break;
        case WM_LBUTTONDOWN:
            // The focus has to come first: the WM_SETFOCUS it causes clears the property that the
            // press then sets.
            SetFocus(button);
            SetCapture(button);
            SetPressed(button, true);
            break;
        case WM_MOUSEMOVE:
            // Holding the capture shows that the press began on this button; a pointer merely
            // passing over changes nothing.
            if (GetCapture() == button) SetPressed(button, inside);
            break;
        case WM_LBUTTONUP:
            if (GetCapture() != button) break;
            ReleaseCapture();
            // A release outside clears the property, so Release sends no click.
            SetPressed(button, inside);
            Release(button);
            break;
        default: return DefWindowProc(button, message, wParam, lParam);
        }
        return 1;
    }

    static void SetPressed(HWND button, bool pressed) {
        SetProp(button, kPressed, pressed);
        InvalidateRect(button);
    }

    static void Release(HWND button) {
        if (!GetProp(button, kPressed)) return;
        // Cleared before the parent is told, so the button looks released while the handler runs
        // and is not touched afterwards.
        SetPressed(button, false);
        SendMessage(GetParent(button), WM_COMMAND, GetDlgCtrlID(button),
                    MakeLong(button, BN_CLICKED));
    }

    void Paint(HWND button) const {
        // Pressed outranks the focus, and the focus the plain look; a disabled button goes through
        // the same choice.
        const char* look = GetProp(button, kPressed) ? "DOWN"
                           : GetFocus() == button    ? "FOCUS"
                                                     : "UP";
        PaintContext dc(button);
        const Bitmap face = LoadBitmap(ConsoleResources(), family + look);
        const Size size = face.Extent();
        // Used only for the disabled look, which keeps its own size: a 24 by 20 picture in a 40 by
        // 30 button starts at (8, 5).
        const Point corner =
            GetClientRect(button).Center() - Point{size.width / 2, size.height / 2};
        if (IsWindowEnabled(button)) {
            dc.StretchBitmap(GetClientRect(button), face);
        } else {
            dc.DrawBitmap(corner, face, false);
        }
    }

    std::string family;
};

bool RegisterButton(const char* className, const char* family) {
    // A class that is already registered counts as success, so calling again does no harm. The
    // redraw styles repaint the whole button on resizing, as its picture is stretched or centred.
    // Without CS_DBLCLKS a quick second press arrives as another WM_LBUTTONDOWN.
    return IsClassRegistered(className) || RegisterClass({.name = className,
                                                          .procedure = TemplateButton{family},
                                                          .style = CS_HREDRAW | CS_VREDRAW,
                                                          .background = COLOR_BTNFACE});
}

}  // namespace

// Has to run before a dialog whose template names the class is created, since Windows cannot
// create a control of an unregistered class.
bool MVEBBLIBMAIN() {
    return RegisterButton(kMultiValueButtonClass, "MVEBB");
}

// The same holds for this class, whose pictures are "TREEUP", "TREEDOWN" and "TREEFOCUS".
bool BROWSEBLIBMAIN() {
    return RegisterButton(kBrowseButtonClass, "TREE");
}
