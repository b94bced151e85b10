#pragma once

// The entries of the owner-drawn lists.

#include <string>
#include <string_view>

#include "platform/windows/drawing.h"

/// A text that is shown, one that is not (mostly an object's full name), and a value of the
/// caller's. A derived entry may put a picture before the text.
class QX_API NOwnerDrawListBoxItem {
public:
    NOwnerDrawListBoxItem(std::string_view hidden, std::string_view shown, LPARAM data = 0,
                          SystemColor textColor = COLOR_WINDOWTEXT)
        : hidden(hidden), shown(shown), data(data), textColor(textColor) {}
    virtual ~NOwnerDrawListBoxItem();

    const std::string& HiddenName() const { return hidden; }
    const std::string& DisplayName() const { return shown; }
    LPARAM GetItemData() const { return data; }
    void SetItemData(LPARAM value) { data = value; }
    SystemColor GetTextColor() const { return textColor; }
    void SetTextColor(SystemColor color) { textColor = color; }

    /// Empty for no picture. The row grows to hold it.
    virtual Size PictureSize() const { return {}; }
    /// `area` is as wide as the picture and as high as the row.
    virtual void DrawPicture(DeviceContext& dc, const Rect& area, bool enabled) const;
    /// Prints it at the line's corner, and answers the room that the text has to leave.
    virtual int PrintPicture(DeviceContext& printer, const Rect& line) const;

private:
    std::string hidden;
    std::string shown;
    LPARAM data;
    SystemColor textColor;
};

class QX_API NIconTextItem : public NOwnerDrawListBoxItem {
public:
    NIconTextItem(std::string_view hidden, std::string_view shown, Bitmap bitmap, LPARAM data = 0,
                  SystemColor textColor = COLOR_WINDOWTEXT)
        : NOwnerDrawListBoxItem(hidden, shown, data, textColor), bitmap(std::move(bitmap)) {}

    const Bitmap& GetBitmap() const { return bitmap; }
    void SetBitmap(Bitmap picture) { bitmap = std::move(picture); }

    Size PictureSize() const override;
    void DrawPicture(DeviceContext& dc, const Rect& area, bool enabled) const override;
    /// As high as the printer's text.
    int PrintPicture(DeviceContext& printer, const Rect& line) const override;

private:
    Bitmap bitmap;
};

/// Its picture is a swatch, which is not printed.
class QX_API NColorTextItem : public NOwnerDrawListBoxItem {
public:
    NColorTextItem(std::string_view hidden, std::string_view shown, Color swatch, LPARAM data = 0,
                   SystemColor textColor = COLOR_WINDOWTEXT)
        : NOwnerDrawListBoxItem(hidden, shown, data, textColor), swatch(swatch) {}

    Color GetColor() const { return swatch; }
    void SetColor(Color color) { swatch = color; }

    Size PictureSize() const override;
    void DrawPicture(DeviceContext& dc, const Rect& area, bool enabled) const override;

private:
    Color swatch;
};
