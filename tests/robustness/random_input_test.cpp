// Seeded random keys and clicks through whatever windows they open, message boxes included. The
// console must neither crash nor hang, and the sanitizers must find nothing, leaks included. A
// failure names the seed; TESSARK_SEED=<seed> replays it.

#include <csignal>
#include <deque>
#include <functional>
#include <unistd.h>

#include "platform/windows/window.h"
#include "tests/robustness/mutations.h"
#include "tests/support/console/console_test.h"

namespace {

constexpr int kActions = 2000;
/// Longer than any one action may take, even under the sanitizers.
constexpr unsigned kHangSeconds = 60;
constexpr std::size_t kRemembered = 25;

const std::vector<std::string> kKeys = {
    "Up",        "Down",        "Left",      "Right",  "Home",   "End",      "PgUp",
    "PgDown",    "Enter",       "Enter",     "Esc",    "Esc",    "Esc",      "Tab",
    "Shift+Tab", "Space",       "Backspace", "Ins",    "Del",    "F1",       "F2",
    "F3",        "F5",          "F10",       "Num+",   "Num-",   "Ctrl+Tab", "Alt+O",
    "Alt+V",     "Alt+T",       "Alt+W",     "Alt+H",  "Alt+N",  "Alt+D",    "Alt+A",
    "Alt+C",     "Ctrl+PgDown", "Ctrl+PgUp", "Ctrl+A", "Ctrl+C", "Ctrl+V",   "Shift+Down",
    "Shift+End", "Alt+P",       "F6",        "F7",     "F8",     "Ctrl+P",   "Shift+F4",
    "Shift+F5",  "Ctrl+F6"};
/// Where a run begins, so that the commands of each kind of object are at hand: a user, a
/// container, a print queue, and a directory of a volume; and the windows that the rest open
/// first: Salvage, the partition manager, a queue's jobs, the dialog that copies a file, a print
/// server's details and its print layout, a printer's details, a container's forms, devices and
/// print layout, and the storage dialogs: the medium manager, the migration settings and a new
/// storage directory.
struct Start {
    std::string object;
    std::function<void(Console&)> open;
};
const std::vector<Start> kStarts = {
    {"Ann.Sales.Acme", {}},
    {"Sales.Acme", {}},
    {"Laser Queue.Services.Acme", {}},
    {"MAIN_DATA.Acme:SALES", {}},
    {"MAIN_DATA.Acme:SALES", [](Console& console) { console.Menu("Tools", "Salvage..."); }},
    {"Acme", [](Console& console) { console.Menu("Tools", "Partition Manager..."); }},
    {"Laser Queue.Services.Acme",
     [](Console& console) { console.Press("Enter").Page("Job List"); }},
    {"MAIN_DATA.Acme:SALES\\PRICES.CSV", [](Console& console) { console.Press("F8"); }},
    {"PrintHost.Services.Acme", [](Console& console) { console.Press("Enter"); }},
    {"Laser.Services.Acme", [](Console& console) { console.Press("Enter"); }},
    {"PrintHost.Services.Acme",
     [](Console& console) { console.Press("Enter").Page("Print Layout"); }},
    {"Services.Acme", [](Console& console) { console.Press("Enter").Page("Printer Forms"); }},
    {"Services.Acme", [](Console& console) { console.Press("Enter").Page("Print Devices"); }},
    {"Services.Acme", [](Console& console) { console.Press("Enter").Page("Print Layout"); }},
    {"VAULT_OPTICAL.Engineering.Acme",
     [](Console& console) {
         console.Menu("Tools", "Storage Media", "Load Medium...").Click("Load");
     }},
    {"VAULT_OPTICAL.Engineering.Acme",
     [](Console& console) { console.Menu("Tools", "Migration Settings..."); }},
    {"VAULT_OPTICAL.Engineering.Acme",
     [](Console& console) { console.Menu("Tools", "Create Storage Directory..."); }},
};
const std::vector<std::string> kTexts = {"a", "Ann", "*", "Sales", "..", "x.y", "\\", "é"};

/// What the alarm reports: the actions up to the one that has not returned.
std::string pendingActions;

extern "C" void ReportHang(int) {
    constexpr char kText[] =
        "\nThe console hangs; replay with TESSARK_SEED set to the seed above."
        "\nThe last actions:";
    (void)!write(STDERR_FILENO, kText, sizeof kText - 1);
    (void)!write(STDERR_FILENO, pendingActions.data(), pendingActions.size());
    (void)!write(STDERR_FILENO, "\n", 1);
    std::abort();
}

/// The windows that a click may hit: the active one and its visible descendants.
void CollectVisible(HWND window, std::vector<HWND>& found) {
    found.push_back(window);
    for (const HWND child : GetChildWindows(window)) {
        if (IsWindowVisible(child)) CollectVisible(child, found);
    }
}

class RandomInput : public ConsoleTest, public testing::WithParamInterface<std::uint32_t> {
protected:
    void Act() {
        if (console.Outcome()) {
            Note("launch");
            console.Launch();
            return;
        }
        if (const auto text = console.BoxText()) return AnswerBox(*text);
        // The toolkit's print and file dialogs open their own inner dialogs in a loop of the
        // toolkit's, beside which no test can run, so they are only left again.
        if (console.Title() != GetWindowText(console.ActiveWindow())) {
            Note("Esc in the toolkit's dialog " + console.Title());
            console.Press("Esc");
            return;
        }
        const int kind = random.Below(20);
        if (kind < 9) return PressKey();
        if (kind < 10) return TypeText();
        if (!console.ActiveWindow()) return PressKey();
        ClickSomewhere(kind);
    }

    void AnswerBox(const std::string& text) {
        const std::vector<std::string> buttons = console.BoxButtons();
        if (buttons.empty()) {
            Note("Esc in a box without buttons: " + text);
            console.Press("Esc");
            return;
        }
        const std::string& button = random.Pick(buttons);
        Note("answer \"" + button + "\" to: " + text);
        console.Answer("", button);
    }

    void PressKey() {
        const std::string& key = random.Pick(kKeys);
        Note("press " + key);
        console.Press(key);
    }

    void TypeText() {
        const std::string& text = random.Pick(kTexts);
        Note("type " + text);
        // A key may bring up a message before the rest of the text is typed.
        for (std::size_t at = 0; at < text.size() && !console.BoxText();) {
            std::size_t next = at + 1;
            while (next < text.size() && (text[next] & 0xC0) == 0x80) ++next;
            console.Type(text.substr(at, next - at));
            at = next;
        }
    }

    void ClickSomewhere(int kind) {
        std::vector<HWND> windows;
        CollectVisible(console.ActiveWindow(), windows);
        const HWND window =
            windows[static_cast<std::size_t>(random.Below(static_cast<int>(windows.size())))];
        const Rect area = GetClientRect(window);
        if (area.Width() <= 0 || area.Height() <= 0) return PressKey();
        const Point at{area.left + random.Below(area.Width()),
                       area.top + random.Below(area.Height())};
        const std::string where = GetClassName(window) + " \"" + GetWindowText(window) + "\" at " +
                                  std::to_string(at.x) + "," + std::to_string(at.y);
        if (kind < 17) {
            Note("click " + where);
            console.Click(window, at);
        } else if (kind < 18) {
            Note("right click " + where);
            console.Click(window, at, {.right = true});
        } else if (kind < 19) {
            Note("double click " + where);
            console.DoubleClick(window, at);
        } else {
            const int notches = random.Below(7) - 3;
            Note("wheel " + std::to_string(notches) + " over " + where);
            console.Wheel(window, notches);
        }
    }

    void Note(std::string action) {
        last.push_back(std::move(action));
        if (last.size() > kRemembered) last.pop_front();
        pendingActions = LastActions();
    }

    std::string LastActions() const {
        std::string text;
        for (const std::string& action : last) text += "\n  " + action;
        return text;
    }

    Mutations random{GetParam()};
    std::deque<std::string> last;
};

TEST_P(RandomInput, NeitherCrashesNorHangs) {
    std::fprintf(stderr, "TESSARK_SEED=%u\n", random.Seed());
    std::signal(SIGALRM, ReportHang);
    const Start& start = kStarts[random.Seed() % kStarts.size()];
    Note("select " + start.object);
    console.Select(start.object);
    if (start.open) start.open(console);
    for (int action = 0; action < kActions; ++action) {
        alarm(kHangSeconds);
        pendingActions = LastActions();
        try {
            Act();
        } catch (const std::exception& error) {
            alarm(0);
            FAIL() << "TESSARK_SEED=" << random.Seed() << ", action " << action << ": "
                   << error.what() << "\nThe last actions:" << LastActions();
        }
        if (HasFailure()) {
            alarm(0);
            FAIL() << "TESSARK_SEED=" << random.Seed() << ", action " << action
                   << "\nThe last actions:" << LastActions();
        }
    }
    alarm(0);
    // Leave nothing open that would fail the fixture's end.
    for (int tries = 0; tries < 20 && console.BoxText(); ++tries) AnswerBox(*console.BoxText());
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomInput, testing::Range<std::uint32_t>(1, 18));

}  // namespace
