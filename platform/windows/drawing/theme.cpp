// The desktop's colours and fonts.

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QPalette>

#include "platform/windows/drawing/qt_drawing.h"

namespace {

constexpr int kFrameContrast = 45;
constexpr qreal kSmallFontFactor = 0.85;

Color FromPalette(QPalette::ColorRole role, QPalette::ColorGroup group = QPalette::Active) {
    const QColor color = QApplication::palette().color(group, role);
    return {static_cast<std::uint8_t>(color.red()), static_cast<std::uint8_t>(color.green()),
            static_cast<std::uint8_t>(color.blue())};
}

}  // namespace

Color GetSysColor(SystemColor color) {
    switch (color) {
    case COLOR_WINDOW: return FromPalette(QPalette::Base);
    case COLOR_WINDOWTEXT: return FromPalette(QPalette::Text);
    case COLOR_WINDOWFRAME:
        return Blend(FromPalette(QPalette::Window), FromPalette(QPalette::WindowText),
                     kFrameContrast);
    case COLOR_HIGHLIGHT: return FromPalette(QPalette::Highlight);
    case COLOR_HIGHLIGHTTEXT: return FromPalette(QPalette::HighlightedText);
    case COLOR_GRAYTEXT: return FromPalette(QPalette::Text, QPalette::Disabled);
    case COLOR_BTNFACE: return FromPalette(QPalette::Window);
    case COLOR_BTNTEXT: return FromPalette(QPalette::WindowText);
    case COLOR_BTNSHADOW: return FromPalette(QPalette::Dark);
    case COLOR_BTNHIGHLIGHT: return FromPalette(QPalette::Light);
    }
    return {};
}

Color Blend(Color from, Color to, int percent) {
    const auto mix = [percent](int a, int b) {
        return static_cast<std::uint8_t>(a + (b - a) * percent / 100);
    };
    return {mix(from.red, to.red), mix(from.green, to.green), mix(from.blue, to.blue)};
}

namespace windows {

QColor ToQColor(Color color) {
    return {color.red, color.green, color.blue};
}

QFont ToQFont(Font font) {
    QFont face = QApplication::font();
    switch (font) {
    case Font::kNormal: break;
    case Font::kBold: face.setBold(true); break;
    case Font::kSmall: face.setPointSizeF(QFontInfo(face).pointSizeF() * kSmallFontFactor); break;
    case Font::kFixed:
        face.setFamilies({QFontDatabase::systemFont(QFontDatabase::FixedFont).family()});
        face.setStyleHint(QFont::Monospace);
        break;
    }
    return face;
}

}  // namespace windows
