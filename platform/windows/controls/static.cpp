#include <QHelpEvent>
#include <QLabel>
#include <QStylePainter>
#include <QToolTip>

#include "platform/resources/layout.h"
#include "platform/windows/controls/control.h"
#include "platform/windows/drawing/qt_drawing.h"

namespace windows {
namespace {

/// A label that marks its mnemonic without claiming the key, and shortens what does not fit.
class TextLabel : public QLabel {
public:
    TextLabel(QWidget* parent, const Window& owner) : QLabel(parent), owner(owner) {
        setTextFormat(Qt::PlainText);
    }

    bool Fits() const {
        const QSize needed = fontMetrics().boundingRect(rect(), Flags(), text()).size();
        return needed.width() <= width() && needed.height() <= height();
    }

    /// What it paints is all of its text: on its line, or on the lines that it breaks it into.
    bool ShowsAll() const {
        if (Fits()) return true;
        if (!owner.HasStyle(SS_WRAP)) return false;
        const int flags = Flags() | Qt::TextWrapAnywhere;
        return fontMetrics().boundingRect(rect(), flags, text()).height() <= height();
    }

private:
    int Flags() const {
        const WindowStyle kind = owner.Style() & SS_KIND;
        const int across = kind == SS_CENTER  ? Qt::AlignHCenter
                           : kind == SS_RIGHT ? Qt::AlignRight
                                              : Qt::AlignLeft;
        const int down = owner.HasStyle(SS_WRAP) ? Qt::TextWordWrap : int{Qt::AlignVCenter};
        const int mnemonic = owner.HasStyle(SS_NOPREFIX) ? 0 : Qt::TextShowMnemonic;
        return across | down | mnemonic | Qt::TextExpandTabs;
    }

    void paintEvent(QPaintEvent*) override {
        int flags = Flags();
        QString shown = text();
        if (!Fits() && owner.HasStyle(SS_WRAP)) {
            // A long name has no blanks to break at.
            if (fontMetrics().boundingRect(rect(), flags, shown).width() > width()) {
                flags |= Qt::TextWrapAnywhere;
            }
        } else if (!Fits()) {
            shown = fontMetrics().elidedText(shown.replace('\n', ' '), Qt::ElideRight, width(),
                                             flags & Qt::TextShowMnemonic);
        }
        // At the plain scale the toolkit's centring already stands the letters where an edit's
        // stand, and the line under a mnemonic where a check box's stands.
        const bool line =
            (flags & Qt::AlignVCenter) && !shown.contains('\n') && devicePixelRatioF() != 1;
        const QRect area = line ? LineArea(flags, shown) : rect();
        QStylePainter(this).drawItemText(area, flags, palette(), isEnabled(), shown,
                                         foregroundRole());
    }

    /// Stands a centred line of text where the text of an edit beside it stands, at a larger
    /// scale: its top on a whole pixel, where the toolkit would centre it between two.
    QRect LineArea(int& flags, const QString& shown) const {
        const int lineHeight =
            std::max(fontMetrics().boundingRect(shown).height(), fontMetrics().height());
        flags = (flags & ~Qt::AlignVertical_Mask) | Qt::AlignTop;
        return {0, (height() - lineHeight + 1) / 2, width(), lineHeight};
    }

    bool event(QEvent* event) override {
        if (event->type() != QEvent::ToolTip || Fits()) return QLabel::event(event);
        const QString whole =
            owner.HasStyle(SS_NOPREFIX) ? text() : ToQt(WithoutMnemonic(FromQt(text())));
        QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(),
                           Qt::convertFromPlainText(whole), this);
        return true;
    }

    const Window& owner;
};

/// Draws its picture anew for each scale, as large as the picture is or as fits.
class PictureLabel : public QLabel {
public:
    using QLabel::QLabel;

    void SetPicture(Bitmap newPicture) {
        picture = std::move(newPicture);
        update();
    }

private:
    void paintEvent(QPaintEvent*) override {
        if (!picture) return;
        QPainter painter(this);
        const QSize whole = ToQt(picture.Extent());
        QRect place(QPoint(), whole.boundedTo(size()));
        place.moveCenter(rect().center());
        // Whole, enabled and at one of its scales, it is the pixels that the icon would choose of
        // all those that it would render first.
        if (isEnabled() && place.size() == whole && IsIconScale(devicePixelRatioF())) {
            painter.drawPixmap(place.topLeft(), ToQPixmap(picture, devicePixelRatioF()));
            return;
        }
        ToQIcon(picture).paint(&painter, place, Qt::AlignCenter,
                               isEnabled() ? QIcon::Normal : QIcon::Disabled);
    }

    Bitmap picture;
};

/// The text reads back exactly as it was set, whatever is shown of it.
class StaticWindow : public Window {
public:
    LRESULT DefaultProc(unsigned message, WPARAM wParam, LPARAM lParam) override {
        if (message == WM_GETDLGCODE) return DLGC_STATIC;
        if (message == STM_SETICON && picture) {
            picture->SetPicture(*FromParam<const Bitmap>(lParam));
            return true;
        }
        const LRESULT result = Window::DefaultProc(message, wParam, lParam);
        if (message == WM_SETTEXT) ShowText();
        return result;
    }

    bool CutsItsText() const override { return label && !label->ShowsAll(); }

    bool NamesItself() const override { return true; }

    std::optional<QString> NameForNext() const override {
        if (!label) return std::nullopt;
        return HasStyle(SS_NOPREFIX) ? label->text() : ToQt(WithoutMnemonic(FromQt(label->text())));
    }

private:
    QWidget* CreateWidget(QWidget* parentWidget) override {
        if ((Style() & SS_KIND) == SS_RULE) {
            auto* rule = new QFrame(parentWidget);
            rule->setFrameStyle(QFrame::HLine | int{QFrame::Sunken});
            return rule;
        }
        if ((Style() & SS_KIND) == SS_ICON) {
            picture = new PictureLabel(parentWidget);
            ShowText();
            return picture;
        }
        label = new TextLabel(parentWidget, *this);
        if (HasStyle(SS_BOLD)) label->setFont(ToQFont(Font::kBold));
        ShowText();
        return label;
    }

    void ShowText() {
        if (label) {
            label->setText(WithPlainBreaks(Text()));
            // Told as it is shown, without the mark of its mnemonic.
            label->setAccessibleName(*NameForNext());
            NameNextControl();
        }
        if (!picture) return;
        const Bitmap icon = LoadIcon(Instance(), Text());
        picture->SetPicture(icon ? icon : LoadBitmap(Instance(), Text()));
    }

    TextLabel* label = nullptr;
    PictureLabel* picture = nullptr;
};

const StandardClass<StaticWindow> kStatic{kStaticClass};

}  // namespace
}  // namespace windows
