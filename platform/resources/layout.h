#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/resources/catalog.h"

/// What the font and the desktop's style make of sizes.
struct LayoutMetrics {
    int charWidth = 0;
    int lineHeight = 0;
    /// Of an edit, a combo box or a push button.
    int fieldHeight = 0;
    /// What a check box or radio button needs beside its text.
    int indicatorWidth = 0;
    int scrollBarWidth = 0;
    /// The size of a text as it stands, wrapped at `width` unless that is 0.
    std::function<Size(std::string_view text, bool bold, int width)> measure;
};

struct PlacedControl {
    std::string className;
    std::string text;
    int id = kNoId;
    WindowStyle style = 0;
    Rect bounds;
    /// Of a button in the dialog's row or column of buttons.
    enum class Bar { kNone, kRow, kColumn } bar = Bar::kNone;
};

struct DialogLayout {
    std::string caption;
    WindowStyle style = 0;
    /// Of the client area.
    Size size;
    /// In the template's order.
    std::vector<PlacedControl> controls;
};

QX_API DialogLayout LayOut(const DialogTemplate& dialog, const LayoutMetrics& metrics);

/// The text as it is shown: "&Name" gives "Name", "&&" gives "&".
QX_API std::string WithoutMnemonic(std::string_view text);
