// A context's settings, and its text.

#include <QFontMetrics>

#include "platform/windows/core/convert.h"
#include "platform/windows/drawing/context_state.h"
#include "platform/windows/drawing/qt_drawing.h"

using namespace windows;

namespace {

constexpr Color kInk{0, 0, 0};
constexpr Color kPaper{255, 255, 255};
constexpr Color kPencil{128, 128, 128};
// Stands for no limit, yet is small enough that adding a position or a margin does not overflow an
// int.
constexpr int kUnlimited = 1 << 20;

// DT_LEFT is 0 and cannot be tested for; it is what remains when neither of the other two is set.
int ToTextFlags(unsigned flags) {
    int result = flags & DT_VCENTER ? Qt::AlignVCenter : Qt::AlignTop;
    if (flags & DT_CENTER) result |= Qt::AlignHCenter;
    if (flags & DT_RIGHT) result |= Qt::AlignRight;
    if (flags & DT_WORDBREAK) result |= Qt::TextWordWrap;
    if (flags & DT_SINGLELINE) result |= Qt::TextSingleLine;
    if (flags & DT_EXPANDTABS) result |= Qt::TextExpandTabs;
    // The sense is reversed: DT_NOPREFIX turns mnemonics off, while Qt wants them turned on.
    // Without it "&Save" shows an underlined S and no ampersand.
    if (!(flags & DT_NOPREFIX)) result |= Qt::TextShowMnemonic;
    return result;
}

QString ToLines(std::string_view text) {
    // Leaves "\n" of "\r\n", so that a line end counts once.
    return ToQt(text).remove(u'\r');
}

}  // namespace

DeviceContext::DeviceContext() : state(std::make_unique<State>()) {}

DeviceContext::DeviceContext(std::unique_ptr<State> state) : state(std::move(state)) {}

DeviceContext::~DeviceContext() = default;

Color DeviceContext::SysColor(SystemColor color) const {
    if (!IsPrinter()) return GetSysColor(color);
    // Grounds turn white and the rest black or grey. COLOR_HIGHLIGHT falls to black and its text
    // is white, so a selection stays readable on paper.
    switch (color) {
    case COLOR_WINDOW:
    case COLOR_HIGHLIGHTTEXT:
    case COLOR_BTNFACE:
    case COLOR_BTNHIGHLIGHT: return kPaper;
    case COLOR_GRAYTEXT:
    case COLOR_BTNSHADOW: return kPencil;
    default: return kInk;
    }
}

bool DeviceContext::IsPrinter() const {
    return state->IsPrinter();
}

Size DeviceContext::Extent() const {
    return state->Extent();
}

Font DeviceContext::SetFont(Font font) {
    const Font old = state->font;
    // Skipping an unchanged font is sound because the state starts out with the face of
    // Font::kNormal.
    if (font != old) state->UseFont(font);
    return old;
}

Color DeviceContext::SetTextColor(Color color) {
    return std::exchange(state->textColor, color);
}

std::optional<Rect> DeviceContext::SetClip(std::optional<Rect> area) {
    return std::exchange(state->clip, area);
}

TextMetrics DeviceContext::GetTextMetrics() const {
    const QFontMetrics metrics(state->face);
    // A font's own figures cover all of its scripts, and are far too wide for what is shown.
    const QString letters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
    // The average is taken over the 52 letters and rounded: a total of 390 gives 7.5 and so 8.
    return {.height = metrics.height(),
            .ascent = metrics.ascent(),
            .averageCharWidth = qRound(qreal(metrics.horizontalAdvance(letters)) / letters.size()),
            .maxCharWidth = metrics.horizontalAdvance(u'W')};
}

Size DeviceContext::TextExtent(std::string_view text) const {
    const QFontMetricsF metrics(state->face);
    // Rounded up, so that a width of 41.2 gets 42 and the text is not cut. Ampersands count as
    // characters here, as TextOut draws them.
    return {qCeil(metrics.horizontalAdvance(ToQt(text))), QFontMetrics(state->face).height()};
}

Size DeviceContext::MeasureText(std::string_view text, int width, unsigned flags) const {
    // The height is open, so wrapped text can grow downwards. Only the size of the result is used,
    // so it does not matter where the alignment puts it.
    const QRect room(0, 0, width, kUnlimited);
    const QRect needed =
        QFontMetrics(state->face).boundingRect(room, ToTextFlags(flags), ToLines(text));
    return {needed.width(), needed.height()};
}

void DeviceContext::TextOut(Point topLeft, std::string_view text) {
    const QFontMetrics metrics(state->face);
    // Measuring the text would cost as much as drawing it. Accents and slants may overhang.
    const Rect line = Rect::At(topLeft, {kUnlimited, metrics.height()})
                          .Inflated(metrics.descent(), metrics.descent());
    state->Paint(line, [&](QPainter& painter) {
        painter.setFont(state->face);
        painter.setPen(ToQColor(state->textColor));
        // Qt places text by its baseline: a top of 10 and an ascent of 12 give 22.
        painter.drawText(topLeft.x, topLeft.y + metrics.ascent(), ToQt(text));
    });
}

void DeviceContext::DrawText(std::string_view text, const Rect& area, unsigned flags) {
    state->Paint(area, [&](QPainter& painter) {
        const int textFlags = ToTextFlags(flags);
        QString shown = ToLines(text);
        if (flags & DT_END_ELLIPSIS) {
            // Shortened before drawing, as drawText adds no ellipsis itself. The mnemonic flag
            // goes along so that a hidden ampersand takes up no width.
            shown = QFontMetrics(state->face)
                        .elidedText(shown, Qt::ElideRight, area.Width(),
                                    textFlags & Qt::TextShowMnemonic);
        }
        // Set for each drawing, since the painter is lent for this operation alone and keeps
        // nothing from the last.
        painter.setFont(state->face);
        painter.setPen(ToQColor(state->textColor));
        painter.drawText(ToQt(area), textFlags, shown);
    });
}
