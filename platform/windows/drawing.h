#pragma once

// Drawing to windows, bitmaps and printers. Colours, fonts, bitmaps and cursors are values: there
// is nothing to select, restore or free.

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string_view>

#include "platform/resources/resource_name.h"
#include "platform/system/export.h"
#include "platform/system/geometry.h"
#include "platform/system/library.h"
#include "platform/windows/messages.h"

struct Color {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;

    bool operator==(const Color&) const = default;
};

enum SystemColor {
    COLOR_WINDOW,
    COLOR_WINDOWTEXT,
    COLOR_WINDOWFRAME,
    COLOR_HIGHLIGHT,
    COLOR_HIGHLIGHTTEXT,
    COLOR_GRAYTEXT,
    /// Also the background of dialogs.
    COLOR_BTNFACE,
    COLOR_BTNTEXT,
    COLOR_BTNSHADOW,
    COLOR_BTNHIGHLIGHT,
};
QX_API Color GetSysColor(SystemColor color);
/// `percent` of the way from one colour to another.
QX_API Color Blend(Color from, Color to, int percent);
/// A colour of its own, such as a kind of object's, lightened or darkened as little as it must be
/// to stand out from the ground that it is drawn on, as the desktop's dark and light palettes make
/// it.
QX_API Color Legible(Color ink, Color ground);

/// The desktop's fonts.
enum class Font { kNormal, kBold, kSmall, kFixed };

struct TextMetrics {
    int height = 0;
    int ascent = 0;
    int averageCharWidth = 0;
    int maxCharWidth = 0;
};

/// A picture with transparency that is sharp at any scale. Copies share it, and loading one
/// resource twice gives equal bitmaps.
class QX_API Bitmap {
public:
    struct Data;

    Bitmap() = default;
    explicit Bitmap(std::shared_ptr<Data> data) : data(std::move(data)) {}
    /// A transparent one to draw on.
    explicit Bitmap(Size size);

    bool operator==(const Bitmap&) const = default;
    explicit operator bool() const { return data != nullptr; }
    Size Extent() const;
    Data* Get() const { return data.get(); }

private:
    std::shared_ptr<Data> data;
};

/// Null when there is no such resource.
QX_API Bitmap LoadBitmap(HINSTANCE library, const ResourceName& name);
QX_API Bitmap LoadIcon(HINSTANCE library, const ResourceName& name);

enum CursorShape { IDC_ARROW, IDC_IBEAM, IDC_WAIT, IDC_SIZEWE, IDC_NO };

/// A standard shape, or a picture with a hot spot.
struct Cursor {
    CursorShape shape = IDC_ARROW;
    Bitmap picture;
    Point hotSpot;

    bool operator==(const Cursor&) const = default;
};
/// The arrow when there is no such resource.
QX_API Cursor LoadCursor(HINSTANCE library, const ResourceName& name);

inline constexpr unsigned DT_LEFT = 0x0000;
inline constexpr unsigned DT_CENTER = 0x0001;
inline constexpr unsigned DT_RIGHT = 0x0002;
inline constexpr unsigned DT_VCENTER = 0x0004;
inline constexpr unsigned DT_WORDBREAK = 0x0010;
inline constexpr unsigned DT_SINGLELINE = 0x0020;
inline constexpr unsigned DT_EXPANDTABS = 0x0040;
inline constexpr unsigned DT_NOPREFIX = 0x0800;
inline constexpr unsigned DT_END_ELLIPSIS = 0x8000;

/// How a button face looks.
struct ButtonState {
    bool pressed = false;
    bool focused = false;
    bool enabled = true;
};

/// Somewhere to draw. A window keeps what is drawn on it, also outside WM_PAINT, and several
/// contexts may be open on it at once. One on a window that is gone draws nothing.
class QX_API DeviceContext {
public:
    struct State;

    /// Only for measuring, as on the screen.
    DeviceContext();
    /// On the client area.
    explicit DeviceContext(HWND window);
    explicit DeviceContext(const Bitmap& bitmap);
    explicit DeviceContext(std::unique_ptr<State> state);
    virtual ~DeviceContext();

    /// The desktop's colour, or on a printer its black-on-white counterpart.
    Color SysColor(SystemColor color) const;
    bool IsPrinter() const;
    /// Of the whole surface. A printer's pixels are as large as the screen's.
    Size Extent() const;

    // Each answers the setting that it replaces.
    Font SetFont(Font font);
    Color SetTextColor(Color color);
    std::optional<Rect> SetClip(std::optional<Rect> area);

    TextMetrics GetTextMetrics() const;
    Size TextExtent(std::string_view text) const;
    /// The size that DrawText would need within `width`.
    Size MeasureText(std::string_view text, int width, unsigned flags) const;
    /// Text has no background of its own.
    void TextOut(Point topLeft, std::string_view text);
    /// Clipped to the area.
    void DrawText(std::string_view text, const Rect& area, unsigned flags);

    void FillRect(const Rect& area, Color color);
    void FrameRect(const Rect& area, Color color);
    /// Without its last point.
    void Line(Point from, Point to, Color color);
    void Polygon(std::span<const Point> corners, Color fill, Color outline);
    /// Counter-clockwise between two radial points; equal points give the whole ellipse.
    void Pie(const Rect& bounds, Point start, Point end, Color fill, Color outline);
    void DrawBitmap(Point topLeft, const Bitmap& bitmap, bool enabled = true);
    void StretchBitmap(const Rect& area, const Bitmap& bitmap);
    /// In the desktop's style.
    void DrawButtonFace(const Rect& area, ButtonState state);
    void DrawHeaderFace(const Rect& area, ButtonState state);
    void DrawFieldFrame(const Rect& area, bool focused);

    // Drawing one of these a second time takes it away again.
    void InvertRect(const Rect& area);
    void InvertLine(Point from, Point to);
    void DrawFocusRect(const Rect& area);

protected:
    std::unique_ptr<State> state;
};

/// For answering WM_PAINT: clipped to what was invalid, which is erased if that was asked for.
class QX_API PaintContext : public DeviceContext {
public:
    explicit PaintContext(HWND window);

    const Rect& Area() const { return area; }

private:
    Rect area;
};
