#include <QAbstractItemView>
#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListView>
#include <QScreen>
#include <QScrollBar>

#include "platform/system/scope_guard.h"
#include "platform/windows/controls/control.h"
#include "platform/windows/controls/list_entries.h"
#include "platform/windows/controls/text_field.h"
#include "platform/windows/input.h"
#include "platform/windows/message_loop.h"

namespace windows {
namespace {

constexpr int kVisibleEntries = 14;

/// The list that the toolkit gives a combo box keeps its entries to its own width, so that an entry
/// wider than the screen would be cut at the screen's edge. This one scrolls sideways to it, and
/// draws its entries as that one does.
class DropList : public QListView {
public:
    explicit DropList(const QComboBox& combo) : combo(combo) {}

protected:
    void initViewItemOption(QStyleOptionViewItem* option) const override {
        QListView::initViewItemOption(option);
        option->showDecorationSelected = true;
        option->font = combo.font();
    }

private:
    const QComboBox& combo;
};

/// Asks before it drops its list down, and says when that has closed.
class ComboWidget : public QComboBox {
public:
    explicit ComboWidget(QWidget* parent) : QComboBox(parent) {
        setView(new DropList(*this));
        // Has every style show a list below the field, never a menu as high as the screen.
        setStyleSheet("QComboBox { combobox-popup: 0; }");
        setMaxVisibleItems(kVisibleEntries);
        view()->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        view()->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        view()->installEventFilter(this);
    }

    void OpenList() {
        view()->setTextElideMode(Qt::ElideNone);
        QComboBox::showPopup();
        WidenList();
    }
    void showPopup() override { listWanted(); }
    void hidePopup() override {
        QComboBox::hidePopup();
        listClosed();
    }

    std::function<void()> listWanted;
    std::function<void()> listClosed;

private:
    /// The list acts on Enter as soon as the key is offered as a shortcut, and the press itself
    /// would then reach the dialog's default button. So the offer is put off until the press.
    bool eventFilter(QObject* list, QEvent* event) override {
        if (event->type() == QEvent::ShortcutOverride) return !offering;
        if (event->type() != QEvent::KeyPress) return false;
        const auto& press = static_cast<QKeyEvent&>(*event);
        QKeyEvent offer(QEvent::ShortcutOverride, press.key(), press.modifiers());
        const ScopedValue now(offering, true);
        QCoreApplication::sendEvent(list, &offer);
        return !view()->isVisible();
    }

    /// The open list grows to its widest entry, so that none is cut, and keeps to the screen. An
    /// entry wider than the screen scrolls sideways, and the bar for it takes no entry's room.
    void WidenList() const {
        QWidget* list = view()->window();
        const QScrollBar* bar = view()->verticalScrollBar();
        const int wanted = view()->sizeHintForColumn(0) + 2 * view()->frameWidth() +
                           (bar->isVisible() ? bar->width() : 0) + list->width() - view()->width();
        if (wanted <= list->width() || !list->screen()) return;
        const QRect screen = list->screen()->availableGeometry();
        QRect area = list->geometry();
        area.setWidth(std::min(wanted, screen.width()));
        if (wanted > screen.width()) {
            area.setHeight(
                std::min(area.height() + view()->horizontalScrollBar()->sizeHint().height(),
                         screen.height()));
        }
        if (area.right() > screen.right()) area.moveRight(screen.right());
        if (area.bottom() > screen.bottom()) area.moveBottom(screen.bottom());
        list->setGeometry(area);
    }

    bool offering = false;
};

class ComboBoxWindow : public Control {
public:
    LRESULT DefaultProc(unsigned message, WPARAM wParam, LPARAM lParam) override {
        const int index = static_cast<int>(wParam);
        if (const auto answer = entries.Answer(message, index, lParam)) return *answer;
        switch (message) {
        case CB_ADDSTRING: return Add(TextOf(lParam));
        case CB_INSERTSTRING:
            return Insert(index == -1 ? entries.Count() : index, {std::string(TextOf(lParam))});
        case CB_DELETESTRING: return Delete(index);
        case CB_RESETCONTENT: Reset(); return 0;
        case CB_GETCURSEL: return Selected();
        case CB_SETCURSEL: return Select(index);
        case CB_SELECTSTRING: return SelectFound(Send(CB_FINDSTRING, wParam, lParam));
        case LB_GETSEL: return entries.Has(index) ? index == Selected() : CB_ERR;
        case LB_GETSELCOUNT: return Selected() != CB_ERR;
        case CB_SHOWDROPDOWN: wParam ? DropDown() : combo->hidePopup(); return true;
        case CB_GETDROPPEDSTATE: return dropped;
        case kOpenList: OpenList(); return 0;
        case WM_SETTEXT: SetText(lParam); return true;
        case WM_GETTEXT: *FromParam<std::string>(lParam) = ShownText(); [[fallthrough]];
        case WM_GETTEXTLENGTH: return std::ssize(ShownText());
        case CB_LIMITTEXT:
            if (field) field->SetLimit(index);
            return true;
        case EM_SETSEL:
            if (field) field->Select(index, static_cast<int>(lParam));
            return 0;
        case WM_GETDLGCODE: return DLGC_WANTCHARS | DLGC_WANTARROWS | DLGC_HASSETSEL;
        case WM_SETFOCUS: NotifyParent(CBN_SETFOCUS); return 0;
        case WM_KILLFOCUS:
            Operate([this] { combo->hidePopup(); });
            NotifyParent(CBN_KILLFOCUS);
            return 0;
        case WM_SYSKEYDOWN:
            if (wParam != VK_DOWN && wParam != VK_UP) break;
            DropDown();
            return 0;
        }
        // The wheel must not change a box that the pointer merely passes over.
        const bool turnsWheel = message == WM_MOUSEWHEEL && GetFocus() == Handle();
        if (!IsKeyOrMouseMessage(message) && !turnsWheel) {
            return Control::DefaultProc(message, wParam, lParam);
        }
        if (field && OpenedEditMenu(message, wParam, *combo->lineEdit())) return 0;
        Replay(message, wParam, lParam);
        return 0;
    }

private:
    QWidget* CreateWidget(QWidget* parentWidget) override {
        combo = new ComboWidget(parentWidget);
        combo->listWanted = [this] { Defer([this] { DropDown(); }); };
        combo->listClosed = [this] { Closed(); };
        QObject::connect(combo, &QComboBox::activated, &receiver,
                         [this] { Defer([this] { NotifyParent(CBN_SELCHANGE); }); });
        if ((Style() & CBS_KIND) != CBS_DROPDOWNLIST) {
            combo->setEditable(true);
            combo->setCompleter(nullptr);
            combo->setInsertPolicy(QComboBox::NoInsert);
            field = TextField::On(*combo->lineEdit(), [this] { Defer([this] { Edited(); }); });
            field->SetText(Text());
        }
        return combo;
    }

    std::string ShownText() const { return FromQt(combo->currentText()); }

    /// Typing over an entry's text ends its being selected.
    int Selected() const {
        const int index = combo->currentIndex();
        return entries.Has(index) && entries[index].text == ShownText() ? index : CB_ERR;
    }

    int Select(int index) {
        if (!entries.Has(index)) index = CB_ERR;
        combo->setCurrentIndex(index);
        if (field) field->SetText(index == CB_ERR ? "" : entries[index].text);
        return index;
    }

    int SelectFound(LRESULT index) { return index < 0 ? CB_ERR : Select(static_cast<int>(index)); }

    void SetText(LPARAM text) {
        Select(static_cast<int>(*entries.Answer(CB_FINDSTRINGEXACT, -1, text)));
        if (field) field->SetText(TextOf(text));
    }

    /// Left alone, the widget selects an entry of its own accord when the list changes.
    void ChangeList(bool keepsSelection, const std::function<void()>& change) {
        const std::string text = ShownText();
        change();
        if (!keepsSelection) combo->setCurrentIndex(CB_ERR);
        if (field && field->Text() != text) field->SetText(text);
    }

    int Add(std::string_view text) {
        ListEntries::Entry entry{std::string(text)};
        const int index = HasStyle(CBS_SORT) ? entries.SortedPlace(entry) : entries.Count();
        return Insert(index, std::move(entry));
    }

    int Insert(int index, ListEntries::Entry entry) {
        if (index < 0 || index > entries.Count()) return CB_ERR;
        ChangeList(Selected() != CB_ERR, [&] { combo->insertItem(index, ToQt(entry.text)); });
        entries.Insert(index, std::move(entry));
        return index;
    }

    int Delete(int index) {
        if (!entries.Has(index)) return CB_ERR;
        ChangeList(Selected() != CB_ERR && Selected() != index, [&] { combo->removeItem(index); });
        entries.Erase(index);
        return entries.Count();
    }

    void Reset() {
        ChangeList(false, [this] { combo->clear(); });
        entries = {};
        if (field && !dropped) field->SetText("");
    }

    /// The list opens by a posted message, so after any that the parent posts to refill it.
    void DropDown() {
        if (std::exchange(dropped, true)) return;
        NotifyParent(CBN_DROPDOWN);
        PostMessage(Handle(), kOpenList);
    }

    void OpenList() {
        if (dropped && AcceptsInput() && IsShown()) combo->OpenList();
        if (!combo->view()->isVisible()) Closed();
    }

    void Closed() {
        if (std::exchange(dropped, false)) Defer([this] { NotifyParent(CBN_CLOSEUP); });
    }

    void Edited() {
        if (field->CutToLimit()) MessageBeep();
        NotifyParent(CBN_EDITCHANGE);
    }

    ComboWidget* combo = nullptr;
    /// Null in a box that takes no typed text.
    std::unique_ptr<TextField> field;
    ListEntries entries;
    bool dropped = false;
    QObject receiver;
};

const StandardClass<ComboBoxWindow> kComboBox{kComboBoxClass};

}  // namespace
}  // namespace windows
