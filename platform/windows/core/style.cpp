#include "platform/windows/core/style.h"

#include <algorithm>
#include <utility>

#include <QApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <QStyleOption>

namespace windows {
namespace {

/// What the toolkit leaves clear at the ends of a caption's text.
constexpr int kCaptionInset = 14;
/// What the toolkit leaves clear around the picture on a caption's button.
constexpr int kButtonInset = 5;

/// The buttons on a caption that the toolkit would draw in white or black, and their pictures.
constexpr QStyle::SubControls kCaptionButtons =
    QStyle::SC_TitleBarMinButton | QStyle::SC_TitleBarMaxButton | QStyle::SC_TitleBarNormalButton |
    QStyle::SC_TitleBarCloseButton;
constexpr std::pair<QStyle::SubControl, QStyle::StandardPixmap> kCaptionPictures[] = {
    {QStyle::SC_TitleBarMinButton, QStyle::SP_TitleBarMinButton},
    {QStyle::SC_TitleBarMaxButton, QStyle::SP_TitleBarMaxButton},
    {QStyle::SC_TitleBarNormalButton, QStyle::SP_TitleBarNormalButton},
    {QStyle::SC_TitleBarCloseButton, QStyle::SP_TitleBarCloseButton},
};

/// A picture stroked with one pen on a grid of 16 by 16, drawn afresh at each size that it is shown
/// at, in the ink of a button's text: greyed as that text is where its command is not available.
class Glyph : public QIconEngine {
public:
    Glyph(QPainterPath strokes, const QPalette& palette)
        : strokes(std::move(strokes)), palette(palette) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State) override {
        const qreal side = std::min(rect.width(), rect.height());
        const QPalette::ColorGroup group =
            mode == QIcon::Disabled ? QPalette::Disabled : QPalette::Active;
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        painter->translate(QRectF(rect).center() - QPointF(side, side) / 2);
        painter->scale(side / 16, side / 16);
        painter->setPen(QPen(palette.color(group, QPalette::ButtonText), 1.25, Qt::SolidLine,
                             Qt::RoundCap, Qt::RoundJoin));
        painter->drawPath(strokes);
        painter->restore();
    }

    /// In pixels of the screen: the toolkit asks for the size times the screen's scale.
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        QPixmap pixmap(size);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        paint(&painter, pixmap.rect(), mode, state);
        return pixmap;
    }

    QIconEngine* clone() const override { return new Glyph(*this); }

private:
    QPainterPath strokes;
    QPalette palette;
};

QPainterPath Line(QPointF from, QPointF to) {
    QPainterPath path(from);
    path.lineTo(to);
    return path;
}

/// The button for what does not fit in a bar: two chevrons pointing along it.
QPainterPath Chevrons(Qt::Orientation along) {
    QPainterPath path;
    for (const qreal start : {4.5, 8.5}) {
        const auto at = [along](qreal forward, qreal across) {
            return along == Qt::Horizontal ? QPointF(forward, across) : QPointF(across, forward);
        };
        path.moveTo(at(start, 4.5));
        path.lineTo(at(start + 3, 8));
        path.lineTo(at(start, 11.5));
    }
    return path;
}

QPainterPath Minimize() {
    return Line({4, 11.5}, {12, 11.5});
}

QPainterPath Maximize() {
    QPainterPath path;
    path.addRect(QRectF(4, 4, 8, 8));
    path.addPath(Line({4, 5.25}, {12, 5.25}));
    return path;
}

QPainterPath Restore() {
    QPainterPath path;
    path.addRect(QRectF(3.5, 6.5, 6, 6));
    path.moveTo(6.5, 6.5);
    path.lineTo(6.5, 3.5);
    path.lineTo(12.5, 3.5);
    path.lineTo(12.5, 9.5);
    path.lineTo(9.5, 9.5);
    return path;
}

QPainterPath Close() {
    QPainterPath path = Line({4.5, 4.5}, {11.5, 11.5});
    path.addPath(Line({11.5, 4.5}, {4.5, 11.5}));
    return path;
}

/// A window's menu, for a program that has no icon to show in its place.
QPainterPath Menu() {
    QPainterPath path;
    for (const qreal y : {4.5, 8.0, 11.5}) path.addPath(Line({3.5, y}, {12.5, y}));
    return path;
}

}  // namespace

QIcon Style::standardIcon(StandardPixmap which, const QStyleOption* option,
                          const QWidget* widget) const {
    const QPalette& palette = option ? option->palette : QApplication::palette();
    const auto glyph = [&palette](QPainterPath strokes) {
        return QIcon(new Glyph(std::move(strokes), palette));
    };
    switch (which) {
    case SP_ToolBarHorizontalExtensionButton: return glyph(Chevrons(Qt::Horizontal));
    case SP_ToolBarVerticalExtensionButton: return glyph(Chevrons(Qt::Vertical));
    // The commands of a window's menu inside the frame.
    case SP_TitleBarMinButton: return glyph(Minimize());
    case SP_TitleBarMaxButton: return glyph(Maximize());
    case SP_TitleBarNormalButton: return glyph(Restore());
    case SP_TitleBarCloseButton: return glyph(Close());
    // A window inside the frame that has no icon of its own shows the program's, not the toolkit's.
    case SP_TitleBarMenuButton: {
        const QIcon program = QApplication::windowIcon();
        return program.isNull() ? glyph(Menu()) : program;
    }
    default: return QProxyStyle::standardIcon(which, option, widget);
    }
}

/// A window's caption inside the frame is written, and its buttons' pictures drawn, in the
/// caption's own text colour: the selection's text on the active one, which stands on the
/// selection's colour, and the window's text on the others. The toolkit would use white and black,
/// which a desktop whose selection is light, or whose windows are dark, leaves unreadable.
void Style::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                               QPainter* painter, const QWidget* widget) const {
    const auto* bar = qstyleoption_cast<const QStyleOptionTitleBar*>(option);
    if (control != CC_TitleBar || !bar) {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        return;
    }
    const bool active = bar->titleBarState & State_Active;
    const QColor ink =
        bar->palette.color(QPalette::Active, active ? QPalette::HighlightedText : QPalette::Text);
    QStyleOptionTitleBar plain = *bar;
    plain.subControls &= ~kCaptionButtons;
    if (active) plain.text.clear();
    QProxyStyle::drawComplexControl(control, &plain, painter, widget);
    if (active) {
        const QRect label = subControlRect(CC_TitleBar, bar, SC_TitleBarLabel, widget);
        const QString title = painter->fontMetrics().elidedText(bar->text, Qt::ElideRight,
                                                                label.width() - kCaptionInset);
        painter->save();
        painter->setPen(ink);
        painter->drawText(label, title, QTextOption(Qt::AlignCenter));
        painter->restore();
    }
    for (const auto& [button, picture] : kCaptionPictures) {
        if (!(bar->subControls & button)) continue;
        const QRect shown = subControlRect(CC_TitleBar, bar, button, widget);
        if (!shown.isValid()) continue;
        // The toolkit's button, but for the picture in its middle, which is drawn here instead.
        QStyleOptionTitleBar framed = *bar;
        framed.subControls = button;
        framed.text.clear();
        const QRect middle =
            shown.adjusted(kButtonInset, kButtonInset, -kButtonInset, -kButtonInset);
        painter->save();
        painter->setClipRegion(QRegion(shown.adjusted(-1, -1, 1, 1)) - middle, Qt::IntersectClip);
        QProxyStyle::drawComplexControl(control, &framed, painter, widget);
        painter->restore();
        // Filled as the toolkit fills the rest of a pressed or hovered button.
        if (bar->activeSubControls & button) {
            if (bar->state & State_Sunken) {
                painter->fillRect(middle, bar->palette.color(QPalette::Highlight).darker(120));
            } else if (bar->state & State_MouseOver) {
                painter->fillRect(middle, QColor(255, 255, 255, 20));
            }
        }
        framed.palette.setColor(QPalette::Active, QPalette::ButtonText, ink);
        standardIcon(picture, &framed, widget).paint(painter, shown);
    }
}

/// The item of a bar that keeps the keyboard with no menu open is drawn highlighted, as it is with
/// its menu open, so that the user sees where the next arrow or Enter goes. The toolkit draws it
/// plain.
void Style::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                        const QWidget* widget) const {
    const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
    if (element != CE_MenuBarItem || !item || !(item->state & State_Selected) || !widget ||
        !widget->hasFocus()) {
        QProxyStyle::drawControl(element, option, painter, widget);
        return;
    }
    QStyleOptionMenuItem held = *item;
    held.state |= State_Sunken;
    QProxyStyle::drawControl(element, &held, painter, widget);
}

/// A menu taller than the screen scrolls, as the desktop's own menus do, rather than standing in
/// columns side by side, which on a small screen run past its right edge and cut off what they
/// hold.
int Style::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                     QStyleHintReturn* returned) const {
    if (hint == SH_Menu_Scrollable) return true;
    return QProxyStyle::styleHint(hint, option, widget, returned);
}

}  // namespace windows
