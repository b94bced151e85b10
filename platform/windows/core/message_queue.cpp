/*
 * Passes window messages through a loop built on Qt's event dispatcher. A request takes the oldest
 * matching posted message, or else one from the input queue; when there is neither, Qt gets some
 * rounds of work, then the idle handler runs, and only then does the loop wait in Qt. Timers are
 * Qt timers that post WM_TIMER, so their ticks pass through the same queue. The queue, the quit
 * code and the filter being served are shared by nested loops, so each step that runs other code
 * is followed by a new look at them.
 */
#include "platform/windows/core/message_queue.h"

#include <algorithm>
#include <deque>
#include <map>

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QTimer>

#include "platform/system/scope_guard.h"
#include "platform/system/text.h"
#include "platform/windows/core/focus.h"
#include "platform/windows/core/input_queue.h"
#include "platform/windows/core/keys.h"
#include "platform/windows/core/replay.h"
#include "platform/windows/core/window.h"
#include "platform/windows/input.h"

namespace windows {
namespace {

constexpr unsigned kFirstRegisteredMessage = 0xC000;
/// Qt's events beget others: a layout, then a paint.
constexpr int kMostToolkitRounds = 4;

struct HookEntry {
    const Hook* owner;
    HookKind kind;
    std::function<bool(MSG&)> procedure;
};

// In the order of posting, except that TranslateMessage puts characters in front.
std::deque<MSG> posted;
// Stays set until CancelQuit or ResetMessageQueue, so a quit ends every nested WaitForMessage in
// turn, not just the innermost.
std::optional<int> quitCode;
std::map<std::pair<HWND, int>, std::unique_ptr<QTimer>> timers;
/// The newest first.
std::vector<std::shared_ptr<HookEntry>> hooks;
std::function<void()> idleHandler;
/// That of the loop which is letting Qt work. A loop that asks for little may be running while the
/// data behind other windows is in no state to be painted.
const MessageFilter* servedFilter = nullptr;

// Answers whether Qt had any event to handle. With a null filter PaintBeforeToolkit returns at
// once, so such a run brings no window's pixels up to date.
bool RunToolkit(const MessageFilter* filter, QEventLoop::ProcessEventsFlags flags) {
    const CallScope scope;
    const ReplayScope fromTheUser(false);
    const ScopedValue served(servedFilter, filter);
    PaintBeforeToolkit();
    return QAbstractEventDispatcher::instance()->processEvents(flags);
}

void LetToolkitWork(const MessageFilter& filter) {
    DeleteDestroyedWindows();
    // Processing events may hold back objects given to deleteLater(), so their deletion is asked
    // for by type.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    for (int round = 0; round < kMostToolkitRounds; ++round) {
        // Ends early when Qt has nothing left, or when input has come in, which should not wait
        // behind further rounds.
        if (!RunToolkit(&filter, QEventLoop::AllEvents) || HasInput()) break;
    }
    SyncFocusWithToolkit();
}

std::optional<MSG> TakeMessage(const MessageFilter& filter) {
    const auto found =
        std::ranges::find_if(posted, [&](const MSG& message) { return Matches(filter, message); });
    if (found == posted.end()) return TakeInput(filter);
    MSG message = std::move(*found);
    posted.erase(found);
    return message;
}

auto IsTick(HWND window, int id) {
    return [=](const MSG& message) {
        return message.window == window && message.message == WM_TIMER &&
               message.wParam == static_cast<WPARAM>(id);
    };
}

}  // namespace

// `done` and the quit code are asked again after each step that can run other code. A quit wins
// over messages still queued; those stay in the queue.
std::optional<MSG> WaitForMessage(const MessageFilter& filter, const std::function<bool()>& done) {
    const auto over = [&] { return quitCode || done(); };
    while (!over()) {
        if (auto message = TakeMessage(filter)) return message;
        LetToolkitWork(filter);
        if (over()) break;
        // Qt's work may have posted messages or queued input, which must go out before the loop
        // counts as idle.
        if (auto message = TakeMessage(filter)) return message;
        if (over()) break;
        // Run from a copy: the handler may call SetIdleHandler, which would otherwise destroy the
        // function while it runs.
        if (const auto handler = idleHandler) {
            const CallScope scope;
            const ReplayScope fromTheUser(false);
            handler();
        }
        // The handler may have ended the loop, and waiting now could last until some unrelated
        // event. If it only posted a message, WakeLoop makes this wait return.
        if (!over()) RunToolkit(&filter, QEventLoop::WaitForMoreEvents);
    }
    return std::nullopt;
}

bool Matches(const MessageFilter& filter, const MSG& message) {
    if (message.message < filter.first || message.message > filter.last) return false;
    // A filter without a window takes messages for any window; one with a window also takes those
    // of its children.
    return !filter.window || filter.window == message.window ||
           IsChild(filter.window, message.window);
}

void WakeLoop() {
    if (auto* dispatcher = QAbstractEventDispatcher::instance()) dispatcher->wakeUp();
}

bool CallHooks(HookKind kind, MSG& message) {
    // Goes through a copy, since a procedure may create or destroy hooks. The shared entries
    // outlive their Hook, whose destructor clears `owner`, so a hook destroyed during the round is
    // skipped; one created during it waits for the next message.
    for (const auto& hook : std::vector(hooks)) {
        if (hook->owner && hook->kind == kind && hook->procedure(message)) return true;
    }
    return false;
}

void WaitForToolkit() {
    RunToolkit(nullptr, QEventLoop::WaitForMoreEvents);
}

void TakeWaitingEvents() {
    RunToolkit(nullptr, QEventLoop::AllEvents);
}

void PaintBeforeToolkit() {
    const MessageFilter* filter = servedFilter;
    if (!filter || WM_PAINT < filter->first || WM_PAINT > filter->last) return;
    const Window* within = Window::Find(filter->window);
    // A filter's window that no longer exists must not pass for a filter without a window, for
    // which `within` is null too.
    if (filter->window && !within) return;
    // Cleared while painting, so that a nested call from a paint handler returns at once.
    const ScopedValue<const MessageFilter*> once(servedFilter, nullptr);
    PaintInvalidWindows(within);
}

void FlushToScreen(QWidget& topLevel) {
    const ScopedValue<const MessageFilter*> nothingElse(servedFilter, nullptr);
    // Sends only this widget's pending update, and with no filter served, so other windows are not
    // painted along with it.
    QCoreApplication::sendPostedEvents(&topLevel, QEvent::UpdateRequest);
}

void ForgetMessages(HWND window) {
    std::erase_if(timers, [window](const auto& timer) { return timer.first.first == window; });
    std::erase_if(posted, [window](const MSG& message) { return message.window == window; });
}

// Timers, hooks and the idle handler are left as they are.
void ResetMessageQueue() {
    posted.clear();
    quitCode.reset();
}

}  // namespace windows

using namespace windows;

bool PostMessage(HWND window, unsigned message, WPARAM wParam, LPARAM lParam) {
    if (!IsWindow(window)) return false;
    // The cursor's place is that of the posting, not of the later dispatch.
    posted.push_back({window, message, wParam, lParam, GetCursorPos()});
    WakeLoop();
    return true;
}

std::optional<MSG> GetMessage(const MessageFilter& filter) {
    // Without this test a filter on a destroyed window would wait forever. Callers get none both
    // for that and for a quit.
    return WaitForMessage(filter, [&] { return filter.window && !IsWindow(filter.window); });
}

std::optional<MSG> PeekMessage(const MessageFilter& filter) {
    // Without an application there is no dispatcher for RunToolkit to use. A pending quit is not
    // looked at here.
    if (!QCoreApplication::instance()) return std::nullopt;
    LetToolkitWork(filter);
    return TakeMessage(filter);
}

void TranslateMessage(const MSG& message) {
    if (message.message != WM_KEYDOWN && message.message != WM_SYSKEYDOWN) return;
    const unsigned kind = message.message == WM_KEYDOWN ? WM_CHAR : WM_SYSCHAR;
    const std::u32string characters = CharactersOf(message);
    // Pushed to the front from last to first, so they come out in order and ahead of everything
    // posted earlier: for "ab", b goes in first, then a before it.
    for (auto character = characters.rbegin(); character != characters.rend(); ++character) {
        posted.push_front({message.window, kind, *character, message.lParam, message.point});
    }
}

LRESULT DispatchMessage(const MSG& message) {
    const DispatchScope scope(message);
    return SendMessage(message.window, message.message, message.wParam, message.lParam);
}

void PostQuitMessage(int exitCode) {
    quitCode = exitCode;
    WakeLoop();
}

int QuitCode() {
    return quitCode.value_or(0);
}

void CancelQuit() {
    quitCode.reset();
}

unsigned RegisterWindowMessage(std::string_view name) {
    static std::map<std::string, unsigned> numbers;
    const unsigned next = kFirstRegisteredMessage + static_cast<unsigned>(numbers.size());
    // A known name, in whatever case, keeps its number, as try_emplace leaves an existing entry
    // alone. The first name gets 0xC000, the next new one 0xC001.
    return numbers.try_emplace(FoldCase(name), next).first->second;
}

bool SetTimer(HWND window, int id, int milliseconds) {
    if (!IsWindow(window)) return false;
    // Setting a timer again replaces it, and drops a tick of the old one that still waits.
    KillTimer(window, id);
    auto timer = std::make_unique<QTimer>();
    timer->callOnTimeout([window, id] {
        // At most one tick waits per timer: if a 10 ms timer runs out three times before the loop
        // takes a message, one WM_TIMER is queued, not three.
        if (std::ranges::none_of(posted, IsTick(window, id))) PostMessage(window, WM_TIMER, id);
    });
    // An interval of 0 would have Qt fire the timer on every round; 0 and negative values become 1
    // ms.
    timer->start(std::max(milliseconds, 1));
    timers[{window, id}] = std::move(timer);
    return true;
}

void KillTimer(HWND window, int id) {
    if (timers.erase({window, id})) std::erase_if(posted, IsTick(window, id));
}

Hook::Hook(HookKind kind, std::function<bool(MSG&)> procedure) {
    hooks.insert(hooks.begin(),
                 std::make_shared<HookEntry>(HookEntry{this, kind, std::move(procedure)}));
}

Hook::~Hook() {
    // Clearing the owner before the erase is what tells a CallHooks round, still holding the entry
    // in its copy, to pass it over.
    const auto entry = std::ranges::find(hooks, this, &HookEntry::owner);
    (*entry)->owner = nullptr;
    hooks.erase(entry);
}

void SetIdleHandler(std::function<void()> handler) {
    idleHandler = std::move(handler);
}
