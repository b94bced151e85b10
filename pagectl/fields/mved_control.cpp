/*
 * Shows one value of a list in an edit, with `position` as its index. Stepping, opening the value
 * list and closing the page all call StoreText first and stop if it refuses the text, so no edit
 * is lost. The value is then loaded afresh, because storing may have added, changed or deleted an
 * entry.
 */
#include "pagectl/fields/mved_control.h"

#include <algorithm>

#include "pagectl/dialogs/mved_box.h"
#include "platform/windows/input.h"
#include "schema/lists/attr_list.h"

NMvedControl::NMvedControl(TWindowsObject* page, AttrList& list, const Field& field,
                           std::string_view context)
    : NMvedControl(page, list, field, ValueSource::Of(field, context)) {}

NMvedControl::NMvedControl(TWindowsObject* page, AttrList& list, const Field& field,
                           ValueSource source)
    : QXEdit(page, field.editId, field.TextLength(), field.options.mode),
      list(list),
      source(std::move(source)),
      spin(page, field.spinId, WM_VSCROLL,
           [this](TMessage& message) {
               // Line and page scrolls both step by one value; other scroll codes do nothing.
               if (message.wParam == SB_LINEUP || message.wParam == SB_PAGEUP) Spin(-1);
               if (message.wParam == SB_LINEDOWN || message.wParam == SB_PAGEDOWN) Spin(1);
           }),
      button(page, field.buttonId, BN_CLICKED, [this] { Mved(); }) {
    OnMessage(WM_KEYDOWN, &NMvedControl::WMKeyDown);
}

bool NMvedControl::CanClose() {
    if (!StoreText()) return false;
    // Makes the stored text the one that isChanged compares with, so closing again does not store
    // it twice.
    Load(list[position]);
    return true;
}

void NMvedControl::SetupWindow() {
    QXEdit::SetupWindow();
    // They come after this control among the page's children.
    spin.Create();
    button.Create();
    if (!list.CanModify()) SetReadOnly();
    ShowValue(0);
}

void NMvedControl::ShowValue(std::ptrdiff_t index) {
    const auto count = static_cast<std::ptrdiff_t>(list.Count());
    // An index outside the list falls back to the first value: of 3 values, both -1 and 3 show
    // entry 0.
    position = index < count ? std::max<std::ptrdiff_t>(index, 0) : 0;
    Load(list[position]);
    spin.Enable(count > 1);
}

/// Stores what the user has typed before another value is shown.
bool NMvedControl::StoreText() {
    if (!isChanged()) return true;
    if (!BaseQXEdit::CanClose()) return false;
    const std::string text = Text();
    if (list.IsEmpty()) {
        if (!text.empty()) list.Add(text);
    } else if (text.empty()) {
        list.Delete(position);
    } else {
        list.Modify(position, text);
    }
    return true;
}

void NMvedControl::Spin(int step) {
    if (!StoreText()) return;
    const auto last = static_cast<std::ptrdiff_t>(list.Count()) - 1;
    // Stops at the ends: at entry 2 of 3, a step down stays at 2. The inner max covers an empty
    // list, where `last` is -1 and std::clamp would get bounds in the wrong order.
    ShowValue(std::clamp<std::ptrdiff_t>(position + step, 0, std::max<std::ptrdiff_t>(last, 0)));
}

void NMvedControl::Mved() {
    if (!StoreText()) return;
    if (NMvedBox(Parent(), list, source).Execute() == IDOK) MarkPageChanged(*this);
    ShowValue(position);
    Focus();
}

void NMvedControl::WMKeyDown(TMessage& message) {
    const bool hasSpin = spin.GetId() != kNoId;
    if (hasSpin && message.wParam == VK_UP) return Spin(-1);
    if (hasSpin && message.wParam == VK_DOWN) return Spin(1);
    // Shift+Insert is left to the edit, where it pastes.
    if (button.GetId() != kNoId && message.wParam == VK_INSERT && !IsKeyDown(VK_SHIFT)) {
        return Mved();
    }
    DefWndProc(message);
}
