/*
 * Adds repetition to the owner-drawn button. A mouse press starts a timer whose ticks go to the
 * parent while the button looks pressed; the parent acknowledges them through TimerMsgReceived,
 * which suppresses the step at the release. The space bar gives a step without ticks. The classes
 * at the end only choose a direction and pictures.
 */
#include "controls/buttons/spin_button.h"

#include "framework/resources.h"
#include "platform/windows/message_loop.h"
#include "resources/pictures/pictures.h"

namespace {

constexpr int kRepeatTimer = 1;
// In milliseconds, and also the delay before the first tick, so a shorter click is a plain step.
constexpr int kRepeatInterval = 250;

Bitmap Load(const ResourceName& name) {
    return LoadBitmap(ConsoleResources(), name);
}

// The normal picture serves as the focused one too, so these buttons do not show the focus.
ButtonBitmaps SpinBitmaps(int normal, int pressed, int disabled) {
    return {Load(normal), Load(pressed), Load(disabled), Load(normal)};
}

// The suffix names the look and not the direction: "BrwsSortUpArrow" gives "BrwsSortUpArrowUp32"
// when released and "BrwsSortUpArrowDown32" when pressed.
ButtonBitmaps ArrowBitmaps(const std::string& family) {
    return {Load(family + "Up32"), Load(family + "Down32"), Load(family + "Gray32"),
            Load(family + "Focus32")};
}

}  // namespace

NButtonSpin::NButtonSpin(TWindowsObject* parent, int id, Direction direction, ButtonBitmaps bitmaps)
    : NOwnerDrawButton(parent, id, std::move(bitmaps)), direction(direction) {
    OnMessage(WM_TIMER, &NButtonSpin::WMTimer);
}

NButtonSpin::NButtonSpin(TWindowsObject* parent, int id, const Rect& bounds, Direction direction,
                         ButtonBitmaps bitmaps)
    : NOwnerDrawButton(parent, id, bounds, std::move(bitmaps)), direction(direction) {
    // Takes the button out of the Tab order.
    attr.style &= ~WS_TABSTOP;
    OnMessage(WM_TIMER, &NButtonSpin::WMTimer);
}

void NButtonSpin::WMLButtonDown(TMessage& message) {
    // An acknowledgement left from the previous hold would swallow the step of this click.
    tickSeen = false;
    NOwnerDrawButton::WMLButtonDown(message);
    // The base class starts no hold on a disabled button, and then no timer may run.
    if (IsMouseDown()) SetTimer(Handle(), kRepeatTimer, kRepeatInterval);
}

void NButtonSpin::WMTimer() {
    // Ticks pause while the pointer is off the button and resume when it returns, as the timer
    // keeps running.
    if (IsPressed()) Tell(WM_SPINUPTICK, WM_SPINDOWNTICK);
}

void NButtonSpin::WMLButtonUp(TMessage& message) {
    // Tested before the base class clears the holder; a release whose hold has already ended tells
    // the parent nothing.
    if (!IsMouseDown()) return;
    NOwnerDrawButton::WMLButtonUp(message);
    // A hold of 600 ms ticks at about 250 and 500; if the parent acknowledged either, only the
    // released message follows.
    if (!tickSeen) Tell(WM_SPINUPSTEP, WM_SPINDOWNSTEP);
    Tell(WM_SPINUPRELEASED, WM_SPINDOWNRELEASED);
}

void NButtonSpin::WMKeyUp(TMessage& message) {
    // Comes before the base class, whose release clears the pressed state tested here.
    if (message.wParam == VK_SPACE && IsPressed()) Tell(WM_SPINUPSTEP, WM_SPINDOWNSTEP);
    NOwnerDrawButton::WMKeyUp(message);
}

void NButtonSpin::LetGo() {
    // Every end of a hold passes through here, so the timer does not outlive it. After a key press
    // there is none, and KillTimer merely fails.
    KillTimer(Handle(), kRepeatTimer);
    NOwnerDrawButton::LetGo();
}

void NButtonSpin::Tell(unsigned ifUp, unsigned ifDown) const {
    SendMessage(GetParent(Handle()), direction == Direction::kUp ? ifUp : ifDown, GetId());
}

NButtonSpinUp::NButtonSpinUp(TWindowsObject* parent, int id, const Rect& bounds)
    : NButtonSpin(
          parent, id, bounds, Direction::kUp,
          SpinBitmaps(::bitmaps::kSpinUp, ::bitmaps::kSpinUpPressed, ::bitmaps::kSpinUpDisabled)) {}

NButtonSpinDown::NButtonSpinDown(TWindowsObject* parent, int id, const Rect& bounds)
    : NButtonSpin(parent, id, bounds, Direction::kDown,
                  SpinBitmaps(::bitmaps::kSpinDown, ::bitmaps::kSpinDownPressed,
                              ::bitmaps::kSpinDownDisabled)) {}

NUpArrowButton::NUpArrowButton(TWindowsObject* parent, int id)
    : NButtonSpin(parent, id, Direction::kUp, ArrowBitmaps("BrwsSortUpArrow")) {}

NDownArrowButton::NDownArrowButton(TWindowsObject* parent, int id)
    : NButtonSpin(parent, id, Direction::kDown, ArrowBitmaps("BrwsSortDownArrow")) {}
