/*
 * Turns window messages into the state of a button and mirrors that state in a toolkit widget,
 * which does not decide anything itself. A press by mouse or space bar records who holds the
 * button, and its release ends in Click, which updates the check mark and then notifies the
 * parent; BM_CLICK joins the same path at its end. Owner-drawn buttons have no toolkit button and
 * are painted by the parent on request. Radio buttons also get an accessible interface of their
 * own, which reads the widget and sends presses back as messages.
 */
#include <QAccessibleWidget>
#include <QCheckBox>
#include <QGroupBox>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionButton>

#include "platform/resources/layout.h"
#include "platform/windows/controls/control.h"
#include "platform/windows/dialogs/navigation.h"
#include "platform/windows/input.h"

namespace windows {
namespace {

/// The style outlines a default button as it outlines a focused one, so the focus gets the
/// style's own mark inside as well: a keyboard user sees which of OK and Cancel has it.
class PushButton : public QPushButton {
public:
    using QPushButton::QPushButton;

protected:
    void paintEvent(QPaintEvent* event) override {
        QPushButton::paintEvent(event);
        if (!hasFocus()) return;
        QStyleOptionButton button;
        initStyleOption(&button);
        QStyleOptionFocusRect mark;
        // The two option types differ, so just the part they share, such as state and palette, is
        // copied.
        mark.QStyleOption::operator=(button);
        mark.rect = style()->subElementRect(QStyle::SE_PushButtonFocusRect, &button, this);
        QPainter painter(this);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &mark, &painter, this);
    }
};

/// A radio button's widget is not left to group itself, since the state changes here alone, and
/// so the toolkit would tell it as a check box. It may be asked for while the window is being made.
class RadioAccessible : public QAccessibleWidget {
public:
    explicit RadioAccessible(QRadioButton* radio)
        : QAccessibleWidget(radio, QAccessible::RadioButton) {}

    // An accessible name set on the widget wins; otherwise the label is told without its mnemonic
    // mark.
    QString text(QAccessible::Text kind) const override {
        if (kind != QAccessible::Name || !widget()->accessibleName().isEmpty()) {
            return QAccessibleWidget::text(kind);
        }
        return ToQt(WithoutMnemonic(FromQt(Radio().text())));
    }

    QAccessible::State state() const override {
        QAccessible::State told = QAccessibleWidget::state();
        told.checkable = true;
        told.checked = Radio().isChecked();
        return told;
    }

    QStringList actionNames() const override {
        return QStringList{pressAction()} + QAccessibleWidget::actionNames();
    }

    // A press goes to the window as BM_CLICK, so that the group and the parent learn of it as from
    // a real click. Nothing happens while the window does not yet have this widget as its content.
    void doAction(const QString& action) override {
        const Window* window = Window::Of(widget());
        if (action != pressAction()) {
            QAccessibleWidget::doAction(action);
        } else if (window && window->Content() == widget()) {
            SendMessage(window->Handle(), BM_CLICK);
        }
    }

private:
    const QRadioButton& Radio() const { return *static_cast<const QRadioButton*>(widget()); }
};

/// Every kind of button. The widget only shows the state, which changes here.
class ButtonWindow : public Window {
public:
    LRESULT DefaultProc(unsigned message, WPARAM wParam, LPARAM lParam) override {
        switch (message) {
        case BM_GETCHECK: return check;
        case BM_SETCHECK: SetCheck(static_cast<int>(wParam)); return 0;
        case BM_SETSTATE: SetPressed(wParam != 0); return 0;
        case BM_SETSTYLE: SetKind(wParam & BS_KIND); return 0;
        case BM_CLICK: Click(); return 0;
        case WM_GETDLGCODE: return DialogCode();
        case WM_LBUTTONDOWN:
        case WM_LBUTTONDBLCLK: PressWithMouse(); return 0;
        case WM_MOUSEMOVE: FollowPointer(PointOf(lParam)); return 0;
        case WM_LBUTTONUP:
            // The point of release counts as a last move, so letting go outside the button does
            // not click it.
            FollowPointer(PointOf(lParam));
            Release(Holder::kMouse);
            return 0;
        case WM_KEYDOWN:
            // Key repeat sends further WM_KEYDOWN messages, and a mouse press may be under way;
            // neither may start a second press.
            if (wParam == VK_SPACE && holder == Holder::kNone) Press(Holder::kKey);
            return 0;
        case WM_KEYUP:
            if (wParam == VK_SPACE) Release(Holder::kKey);
            return 0;
        case WM_KILLFOCUS:
        case WM_CANCELMODE:
        // Losing the focus, a cancelled mode or a change of enabling drops the press without a
        // click.
        case WM_ENABLE: LetGo(); [[fallthrough]];
        case WM_SETFOCUS: Redraw(); break;
        case WM_PAINT: AskOwnerToDraw(); return 0;
        }
        const LRESULT result = Window::DefaultProc(message, wParam, lParam);
        // ShowText reads Text(), so it has to wait until the base class has handled the new text.
        if (message == WM_SETTEXT) ShowText();
        return result;
    }

    bool NamesItself() const override { return button || group; }

    // Measures the label against the room the style leaves beside the mark or inside the frame:
    // text 90 wide in a room of 80 counts as cut. Group boxes, owner-drawn buttons and empty
    // labels answer false.
    bool CutsItsText() const override {
        if (!button || button->text().isEmpty()) return false;
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        const QStyle::SubElement contents = push  ? QStyle::SE_PushButtonContents
                                            : box ? QStyle::SE_CheckBoxContents
                                                  : QStyle::SE_RadioButtonContents;
        const QRect room = button->style()->subElementRect(contents, &option, button);
        const QSize needed =
            button->fontMetrics().boundingRect(room, Qt::TextShowMnemonic, button->text()).size();
        return needed.width() > room.width() || needed.height() > room.height();
    }

private:
    enum class Holder { kNone, kMouse, kKey };

    WindowStyle Kind() const { return Style() & BS_KIND; }
    bool IsPush() const { return Kind() == BS_PUSHBUTTON || Kind() == BS_DEFPUSHBUTTON; }
    bool IsRadio() const { return Kind() == BS_RADIOBUTTON || Kind() == BS_AUTORADIOBUTTON; }
    bool HasThreeStates() const { return Kind() == BS_3STATE || Kind() == BS_AUTO3STATE; }

    QWidget* CreateWidget(QWidget* parentWidget) override {
        if (Kind() == BS_OWNERDRAW) return new Canvas(*this, parentWidget);
        if (Kind() == BS_GROUPBOX) {
            group = new QGroupBox(ToQt(Text()), parentWidget);
            // Mouse events pass through the frame to what lies beneath it.
            group->setAttribute(Qt::WA_TransparentForMouseEvents);
            return group;
        }
        if (IsPush()) {
            button = push = new PushButton(parentWidget);
            // Otherwise the toolkit could make the button default when it gets the focus; here the
            // style alone decides.
            push->setAutoDefault(false);
        } else if (IsRadio()) {
            button = new QRadioButton(parentWidget);
            // The toolkit would otherwise uncheck sibling radio buttons itself. TellRadioButton
            // also recognises these widgets by this setting.
            button->setAutoExclusive(false);
        } else {
            button = box = new QCheckBox(parentWidget);
        }
        ShowText();
        StyleChanged(0);
        return button;
    }

    void StyleChanged(WindowStyle) override {
        if (push) push->setDefault(Kind() == BS_DEFPUSHBUTTON);
    }

    void ShowText() {
        if (group) group->setTitle(ToQt(Text()));
        if (button) button->setText(ToQt(Text()));
        Redraw();
    }

    LRESULT DialogCode() const {
        if (group) return DLGC_STATIC;
        if (Kind() == BS_DEFPUSHBUTTON) return DLGC_BUTTON | DLGC_DEFPUSHBUTTON;
        if (Kind() == BS_PUSHBUTTON) return DLGC_BUTTON | DLGC_UNDEFPUSHBUTTON;
        return IsRadio() ? DLGC_BUTTON | DLGC_RADIOBUTTON : DLGC_BUTTON;
    }

    void SetKind(WindowStyle kind) {
        if (!push && !box) return;
        if (kind == BS_DEFPUSHBUTTON && Parent()) {
            for (const HWND sibling : Parent()->Children()) {
                auto* other = FindAs<ButtonWindow>(sibling);
                // Keeps one default button among the siblings. The recursion stops at once, since
                // the inner call asks for BS_PUSHBUTTON.
                if (other && other->Kind() == BS_DEFPUSHBUTTON) other->SetKind(BS_PUSHBUTTON);
            }
        }
        SetStyle((Style() & ~BS_KIND) | kind);
    }

    void SetCheck(int state) {
        if (!button || push) return;
        // Grey needs a kind with three states; on others every state but BF_UNCHECKED becomes 1,
        // so grey shows as checked.
        check = state == BF_GRAYED && HasThreeStates() ? BF_GRAYED : int{state != BF_UNCHECKED};
        // Showing grey makes the widget tristate, and from then on it is set through the table,
        // whose order must match the values of check.
        if (box && (check == BF_GRAYED || box->isTristate())) {
            constexpr Qt::CheckState kStates[] = {Qt::Unchecked, Qt::Checked, Qt::PartiallyChecked};
            box->setCheckState(kStates[check]);
        } else {
            button->setChecked(check == BF_CHECKED);
        }
    }

    // Setting the same state again returns early, which spares an owner-drawn button a repaint for
    // every mouse move.
    void SetPressed(bool down) {
        if (std::exchange(pressed, down) == down) return;
        if (button) button->setDown(down);
        Redraw();
    }

    void PressWithMouse() {
        // Taking the focus runs other windows' handlers, which may move it on or destroy this
        // window, so it comes before the capture and the press.
        if (group || !TakeFocus(*this)) return;
        // Moves and the release must arrive here even when the pointer has left the button.
        SetCapture(Handle());
        Press(Holder::kMouse);
    }

    void Press(Holder by) {
        holder = by;
        SetPressed(true);
    }

    void FollowPointer(Point point) {
        // Dragging off lifts the button and dragging back presses it again, while the mouse
        // remains the holder throughout.
        if (holder == Holder::kMouse) SetPressed(GetClientRect(Handle()).Contains(point));
    }

    void Release(Holder by) {
        if (holder != by) return;
        // LetGo clears pressed, so it is read first. The capture is gone by the time the parent
        // hears of the click.
        const bool completes = pressed;
        LetGo();
        if (completes) Click();
    }

    void LetGo() {
        const Holder last = std::exchange(holder, Holder::kNone);
        // Another window may have taken the capture meanwhile, and it must keep it.
        if (last == Holder::kMouse && GetCapture() == Handle()) ReleaseCapture();
        SetPressed(false);
    }

    void Click() {
        if (group || !IsWindowEnabled(Handle())) return;
        // The mark changes before the parent is told, so a handler that asks for it gets the new
        // one. Kinds without AUTO leave the change to the parent.
        if (Kind() == BS_AUTOCHECKBOX) SetCheck(check == BF_UNCHECKED);
        // Steps from unchecked to checked to grey and back: 0, 1, 2, 0.
        if (Kind() == BS_AUTO3STATE) SetCheck((check + 1) % (BF_GRAYED + 1));
        if (Kind() == BS_AUTORADIOBUTTON) CheckAloneInGroup();
        NotifyParent(BN_CLICKED);
    }

    void CheckAloneInGroup() {
        for (const HWND member : GroupOf(Handle())) {
            auto* other = FindAs<ButtonWindow>(member);
            // Checks this button and unchecks the other automatic ones in the group; just the
            // clicked one notifies the parent.
            if (other && other->Kind() == BS_AUTORADIOBUTTON) other->SetCheck(other == this);
        }
    }

    void Redraw() const {
        if (Kind() == BS_OWNERDRAW) InvalidateRect(Handle());
    }

    void AskOwnerToDraw() {
        PaintContext dc(Handle());
        DRAWITEMSTRUCT item{.controlType = ODT_BUTTON,
                            .controlId = Id(),
                            .itemState = (pressed ? ODS_SELECTED : 0) | OwnerDrawState(*this),
                            .control = Handle(),
                            .context = dc,
                            .area = GetClientRect(Handle())};
        // The item and its paint context are locals, which is enough because SendMessage returns
        // after the parent has drawn.
        SendMessage(GetParent(Handle()), WM_DRAWITEM, Id(), ToParam(&item));
    }

    // Which of these there are depends on the kind; an owner-drawn button has none.
    QAbstractButton* button = nullptr;
    QPushButton* push = nullptr;
    QCheckBox* box = nullptr;
    QGroupBox* group = nullptr;

    int check = BF_UNCHECKED;
    Holder holder = Holder::kNone;
    // Not the same as having a holder: it is false while a held mouse is off the button, and
    // BM_SETSTATE can set it with no holder.
    bool pressed = false;
};

const StandardClass<ButtonWindow> kButton{kButtonClass};

}  // namespace

QAccessibleInterface* TellRadioButton(const QString&, QObject* object) {
    auto* radio = qobject_cast<QRadioButton*>(object);
    // A null answer lets the toolkit ask its other factories.
    return radio && !radio->autoExclusive() ? new RadioAccessible(radio) : nullptr;
}

}  // namespace windows
