// The desktop's colours and fonts.

#include <algorithm>
#include <cmath>
#include <iterator>
#include <optional>
#include <utility>

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QPalette>

#include "platform/windows/drawing/qt_drawing.h"

namespace {

constexpr int kFrameContrast = 45;
constexpr qreal kSmallFontFactor = 0.85;
/// The contrast asked of a control's parts and of large text: a name in pure red on white, as the
/// light palettes draw it, keeps its colour.
constexpr double kLegibleContrast = 3.0;
constexpr int kLegibleStep = 5;
/// Below this a greyed text can no longer be told from what it stands on; above it lie the faint
/// greys of the light palettes.
constexpr double kGreyedContrast = 1.2;
constexpr int kGreyedShare = 50;

/// The luminance that the eye sees, from 0 for black to 1 for white.
double Luminance(Color color) {
    const auto linear = [](std::uint8_t channel) {
        const double value = channel / 255.0;
        return value <= 0.03928 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(color.red) + 0.7152 * linear(color.green) + 0.0722 * linear(color.blue);
}

double Contrast(Color one, Color other) {
    const double first = Luminance(one);
    const double second = Luminance(other);
    return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}

Color FromQColor(const QColor& color) {
    return {static_cast<std::uint8_t>(color.red()), static_cast<std::uint8_t>(color.green()),
            static_cast<std::uint8_t>(color.blue())};
}

Color FromPalette(QPalette::ColorRole role, QPalette::ColorGroup group = QPalette::Active) {
    return FromQColor(QApplication::palette().color(group, role));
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

Color Legible(Color ink, Color ground) {
    const Color away = Luminance(ground) < 0.5 ? Color{255, 255, 255} : Color{};
    for (int percent = 0; percent < 100; percent += kLegibleStep) {
        const Color shown = Blend(ink, away, percent);
        if (Contrast(shown, ground) >= kLegibleContrast) return shown;
    }
    return away;
}

namespace windows {

QColor ToQColor(Color color) {
    return {color.red, color.green, color.blue};
}

void KeepGreyedTextVisible() {
    constexpr std::pair<QPalette::ColorRole, QPalette::ColorRole> kInks[] = {
        {QPalette::Text, QPalette::Base},
        {QPalette::WindowText, QPalette::Window},
        {QPalette::ButtonText, QPalette::Button}};
    // The greyed colours put in place of the desktop's own, by ink, and the bits of the palette's
    // mask that they set.
    static std::optional<QColor> standIns[std::size(kInks)];
    static QPalette::ResolveMask standInMask = 0;
    // Setting the palette here tells every window again, and so comes back here.
    static bool setting = false;
    if (setting) return;
    const auto set = [](const QPalette& palette) {
        setting = true;
        QApplication::setPalette(palette);
        setting = false;
    };

    QPalette palette = QApplication::palette();
    // Once the desktop changes its palette, the colours put in place of its own give way to its new
    // ones, which are replaced again only where they too cannot be seen.
    bool ours = standInMask && (palette.resolveMask() & standInMask) == standInMask;
    for (std::size_t at = 0; at < std::size(kInks); ++at) {
        if (standIns[at] && palette.color(QPalette::Disabled, kInks[at].first) != *standIns[at])
            ours = false;
    }
    if (ours) {
        palette.setResolveMask(palette.resolveMask() & ~standInMask);
        set(palette);
        palette = QApplication::palette();
    }
    const QPalette::ResolveMask own = palette.resolveMask();
    bool changed = false;
    for (std::size_t at = 0; at < std::size(kInks); ++at) {
        const auto [ink, ground] = kInks[at];
        standIns[at].reset();
        const Color greyed = FromQColor(palette.color(QPalette::Disabled, ink));
        if (Contrast(greyed, FromQColor(palette.color(QPalette::Disabled, ground))) >=
            kGreyedContrast)
            continue;
        const Color between = Blend(FromQColor(palette.color(QPalette::Active, ground)),
                                    FromQColor(palette.color(QPalette::Active, ink)), kGreyedShare);
        standIns[at] = ToQColor(between);
        palette.setColor(QPalette::Disabled, ink, *standIns[at]);
        changed = true;
    }
    standInMask = palette.resolveMask() & ~own;
    if (changed) set(palette);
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
