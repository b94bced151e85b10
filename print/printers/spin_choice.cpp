#include "print/printers/spin_choice.h"

#include <algorithm>

namespace qxprtdev {

SpinChoice::SpinChoice(TWindowsObject* page, int id, int spinId, std::vector<std::string> texts)
    : TEdit(page, id),
      texts(std::move(texts)),
      spin(page, spinId, WM_VSCROLL, [this](TMessage& message) {
          if (message.wParam == SB_LINEUP || message.wParam == SB_PAGEUP) Step(-1);
          if (message.wParam == SB_LINEDOWN || message.wParam == SB_PAGEDOWN) Step(1);
      }) {
    OnMessage(WM_KEYDOWN, &SpinChoice::WMKeyDown);
}

std::vector<std::string> SpinChoice::Numbers(int first, int last) {
    std::vector<std::string> numbers;
    const int step = first <= last ? 1 : -1;
    for (int number = first; number != last + step; number += step) {
        numbers.push_back(std::to_string(number));
    }
    return numbers;
}

void SpinChoice::SetupWindow() {
    TEdit::SetupWindow();
    // It comes after the field among the page's children.
    spin.Create();
    SetReadOnly();
    SetPosition(position);
}

void SpinChoice::SetPosition(int to) {
    position = std::clamp(to, 0, std::max(static_cast<int>(texts.size()) - 1, 0));
    if (Handle() && !texts.empty()) SetText(texts[position]);
}

void SpinChoice::Enable(bool enable) const {
    TEdit::Enable(enable);
    spin.Enable(enable);
}

void SpinChoice::Step(int by) {
    if (!IsEnabled()) return;
    SetPosition(position + by);
    if (stepped) stepped();
}

void SpinChoice::WMKeyDown(TMessage& message) {
    if (message.wParam == VK_UP) return Step(-1);
    if (message.wParam == VK_DOWN) return Step(1);
    DefWndProc(message);
}

}  // namespace qxprtdev
