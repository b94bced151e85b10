#pragma once

#include <QProxyStyle>

namespace windows {

/// The desktop's style, with the pictures that the toolkit would read from files of its own as the
/// frame and its windows are made given here instead: reading one offers it to every image plugin
/// that the toolkit has, and so loads them all.
class Style : public QProxyStyle {
public:
    QIcon standardIcon(StandardPixmap which, const QStyleOption* option,
                       const QWidget* widget) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                            QPainter* painter, const QWidget* widget) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override;
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returned) const override;
};

}  // namespace windows
