// Opens every template of every resource library. With $TESSARK_PICTURES naming a folder, each is
// also written there as a picture.

#include <algorithm>
#include <map>
#include <ranges>
#include <set>

#include <QAbstractButton>
#include <QApplication>
#include <QPalette>
#include <QPushButton>
#include <gmock/gmock.h>

#include "platform/classes/module.h"
#include "platform/classes/window.h"
#include "platform/windows/core/window.h"
#include "platform/windows/dialog.h"
#include "platform/windows/drawing/drawn_pictures.h"
#include "platform/windows/drawing/picture.h"
#include "platform/windows/input.h"
#include "tests/support/driver/driver.h"

namespace {

using testing::IsEmpty;
using testing::Not;

/// What the details window and the desktop's own frames need around a template.
constexpr Size kSurroundings{40, 60};

bool IsButton(const PlacedControl& control, std::initializer_list<WindowStyle> kinds) {
    return control.className == kButtonClass && std::ranges::count(kinds, control.style & BS_KIND);
}

bool IsRadio(const PlacedControl& control) {
    return IsButton(control, {BS_RADIOBUTTON, BS_AUTORADIOBUTTON});
}

bool NeedsTab(const PlacedControl& control) {
    if (!(control.style & WS_VISIBLE) || (control.style & WS_DISABLED)) return false;
    if (IsRadio(control)) return control.style & WS_GROUP;
    if (control.className == kButtonClass) return !IsButton(control, {BS_GROUPBOX, BS_OWNERDRAW});
    if (control.className == kEditClass) return !(control.style & ES_READONLY);
    return control.className == kListBoxClass || control.className == kComboBoxClass ||
           (control.style & WS_TABSTOP);
}

std::string Describe(const PlacedControl& control) {
    return control.className + ' ' + std::to_string(control.id) + " \"" + control.text + '"';
}

bool Encloses(const Rect& outer, const Rect& inner) {
    return outer.Intersection(inner) == inner;
}

/// The test's screen is that of a small laptop at scale 1; whoever works at a larger scale has a
/// larger one.
void CheckPlaces(const DialogLayout& layout, bool onTheTestScreen) {
    if (onTheTestScreen) {
        EXPECT_LE(layout.size.width + kSurroundings.width, GetSystemMetrics(SM_CXSCREEN));
        EXPECT_LE(layout.size.height + kSurroundings.height, GetSystemMetrics(SM_CYSCREEN));
    }
    for (auto one = layout.controls.begin(); one != layout.controls.end(); ++one) {
        EXPECT_TRUE(Encloses(Rect::At({}, layout.size), one->bounds)) << Describe(*one);
        for (auto other = one + 1; other != layout.controls.end(); ++other) {
            if (!(one->style & other->style & WS_VISIBLE)) continue;
            if (IsButton(*one, {BS_GROUPBOX}) && Encloses(one->bounds, other->bounds)) continue;
            EXPECT_TRUE(one->bounds.Intersection(other->bounds).IsEmpty())
                << Describe(*one) << " overlaps " << Describe(*other);
        }
    }
}

/// What the text needs, by the widget's own account where it has one.
Size NeededBy(const PlacedControl& control, HWND window) {
    if (control.className == kButtonClass && !IsButton(control, {BS_OWNERDRAW, BS_GROUPBOX})) {
        const QWidget* widget = windows::WidgetOf(window);
        const bool isPush = IsButton(control, {BS_PUSHBUTTON, BS_DEFPUSHBUTTON});
        const QString text = QString::fromStdString(WithoutMnemonic(control.text));
        const int width = widget->fontMetrics().size(0, text).width();
        return {isPush ? width : widget->sizeHint().width(), widget->fontMetrics().height()};
    }
    if (control.className != kStaticClass || (control.style & SS_KIND) > SS_RIGHT) return {};
    DeviceContext dc;
    dc.SetFont(control.style & SS_BOLD ? Font::kBold : Font::kNormal);
    const unsigned flags = (control.style & SS_WRAP ? DT_WORDBREAK : 0) |
                           (control.style & SS_NOPREFIX ? DT_NOPREFIX : 0);
    return dc.MeasureText(control.text, control.bounds.Width(), flags);
}

/// Whether a wrapped text ends with a line that holds its last word alone.
bool LeavesItsLastWordAlone(const PlacedControl& control) {
    if (control.className != kStaticClass || !(control.style & SS_WRAP)) return false;
    std::string_view text = control.text;
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    const std::size_t lastBlank = text.find_last_of(' ');
    if (lastBlank == std::string_view::npos || text.find('\n', lastBlank) != std::string_view::npos)
        return false;
    DeviceContext dc;
    dc.SetFont(control.style & SS_BOLD ? Font::kBold : Font::kNormal);
    const unsigned flags = DT_WORDBREAK | (control.style & SS_NOPREFIX ? DT_NOPREFIX : 0);
    const int width = control.bounds.Width();
    return dc.MeasureText(text, width, flags).height >
           dc.MeasureText(text.substr(0, lastBlank), width, flags).height;
}

/// The letter that Alt and the text's underlined letter reach, if any.
std::optional<char> MnemonicOf(const PlacedControl& control) {
    const bool isStatic = control.className == kStaticClass;
    if (isStatic ? (control.style & SS_NOPREFIX) != 0 : control.className != kButtonClass)
        return std::nullopt;
    const std::string_view text = control.text;
    for (auto at = text.find('&'); at < text.size() - 1; at = text.find('&', at + 2)) {
        const unsigned char marked = text[at + 1];
        if (marked != '&') {
            if (marked <= ' ') return std::nullopt;
            return static_cast<char>(std::toupper(marked));
        }
    }
    return std::nullopt;
}

/// The texts of these dialogs are given as they stand, each letter with it.
const std::map<std::string, std::string, std::less<>> kLettersGivenTwice{
    {"USERPASSRSTR", "\"R&emaining Grace Logins:\" and \"Date Password &Expires:\""},
    {"APPLETALK_ADDRESS", "\"&Object:\" and \"N&ode :\""},
};

/// Each letter, with the controls that show it when more than one does.
std::map<char, std::vector<std::string>> UsersOfLetters(const DialogLayout& layout) {
    std::map<char, std::vector<std::string>> users;
    for (const PlacedControl& control : layout.controls) {
        if (const auto letter = MnemonicOf(control)) users[*letter].push_back(Describe(control));
    }
    return users;
}

std::vector<std::string> LettersUsedTwice(const DialogLayout& layout) {
    const auto users = UsersOfLetters(layout);
    std::vector<std::string> repeated;
    for (const auto& [letter, controls] : users) {
        if (controls.size() < 2) continue;
        std::string line = std::string(1, letter) + ':';
        for (const std::string& control : controls) line += ' ' + control;
        repeated.push_back(line);
    }
    return repeated;
}

/// Whether Tab, going from one control to the next, goes back against the reading order: to a
/// control above that is not in a later column, or to one before it on the same line.
bool GoesBack(const Rect& from, const Rect& to) {
    const bool above = to.bottom <= from.top;
    const bool sameLine = to.top < from.bottom && from.top < to.bottom;
    return (above && to.left < from.right) || (sameLine && to.right <= from.left);
}

/// Whether a label's letter, which leads to the control after it, finds one that takes the focus.
bool TakesTheFocus(const PlacedControl& control) {
    return IsRadio(control) || (control.style & WS_TABSTOP);
}

bool IsLabel(const PlacedControl& control) {
    return control.className == kStaticClass || IsButton(control, {BS_GROUPBOX});
}

/// The control that a label names: the first after it that is not a label itself, as "Days:" is
/// in a row of several fields.
std::size_t NamedBy(const std::vector<PlacedControl>& controls, std::size_t label) {
    std::size_t named = label + 1;
    while (named < controls.size() && controls[named].className == kStaticClass &&
           MnemonicOf(controls[named]) == std::nullopt && !(controls[named].style & SS_NOPREFIX))
        ++named;
    return named;
}

/// These labels are given as they stand, each with its letter, for what takes no focus.
const std::map<std::string, std::string, std::less<>> kLettersLeadingNowhere{
    {"GETADDRESSNAME", "\"&Type:\" names the address's type, which is shown and not chosen"},
};

/// The labels whose letters lead to no control that can take the focus.
std::vector<std::string> LettersLeadingNowhere(const DialogLayout& layout) {
    std::vector<std::string> nowhere;
    const auto& controls = layout.controls;
    for (std::size_t i = 0; i < controls.size(); ++i) {
        if (!IsLabel(controls[i]) || !MnemonicOf(controls[i])) continue;
        const std::size_t named = NamedBy(controls, i);
        if (named == controls.size()) {
            nowhere.push_back(Describe(controls[i]) + " ends the dialog");
        } else if (!TakesTheFocus(controls[named])) {
            nowhere.push_back(Describe(controls[i]) + " names " + Describe(controls[named]));
        }
    }
    return nowhere;
}

const PlacedControl& ControlOf(const DialogLayout& layout, const std::vector<HWND>& windows,
                               HWND window) {
    return layout.controls[std::ranges::find(windows, window) - windows.begin()];
}

/// The toolkit reads the scale as it starts, which the driver makes it do.
class Scale {
public:
    explicit Scale(const char* factor) { setenv("QT_SCALE_FACTOR", factor, 1); }
    ~Scale() { unsetenv("QT_SCALE_FACTOR"); }
};

class Templates : public testing::TestWithParam<const char*> {
protected:
    void Check(TModule& module, const ResourceName& name) {
        SCOPED_TRACE(module.Name() + ' ' + name.Text());
        const DialogLayout layout = LoadDialogLayout(module.Instance(), name).value();
        CheckPlaces(layout, std::string_view(GetParam()) == "1");
        if (kLettersGivenTwice.contains(name.Text())) {
            EXPECT_THAT(LettersUsedTwice(layout), Not(IsEmpty())) << "needs no exception";
        } else {
            EXPECT_THAT(LettersUsedTwice(layout), IsEmpty()) << "a letter reaches two controls";
        }
        // The classes of other libraries are tested with those; here they only take their places.
        for (const PlacedControl& control : layout.controls) {
            if (!IsClassRegistered(control.className)) RegisterClass({.name = control.className});
        }

        const bool isPage = layout.style & WS_CHILD;
        TWindow host(nullptr, name.Text());
        TDialog dialog(isPage ? &host : nullptr, name, &module);
        ui.Start([&] {
            if (isPage && host.Create()) {
                MoveWindow(host.Handle(), Rect::At({}, layout.size));
                host.Show();
            }
            if (dialog.Create()) dialog.Show();
        });
        const std::vector<HWND> windows = GetChildWindows(dialog.Handle());
        ASSERT_EQ(windows.size(), layout.controls.size());
        ui.Screenshot(module.Name() + '-' + name.Text());
        CheckButtonsKeptInView(layout, dialog.Handle(), windows);

        EXPECT_LE(std::ranges::count_if(layout.controls,
                                        [](const PlacedControl& control) {
                                            return IsButton(control, {BS_DEFPUSHBUTTON});
                                        }),
                  1)
            << "Enter has more than one default button to press";
        if (kLettersLeadingNowhere.contains(name.Text())) {
            EXPECT_THAT(LettersLeadingNowhere(layout), Not(IsEmpty())) << "needs no exception";
        } else {
            EXPECT_THAT(LettersLeadingNowhere(layout), IsEmpty()) << "a letter leads to nothing";
        }

        const std::vector<HWND> order = TabThrough(dialog, windows.size(), "Tab");
        const std::set<HWND> visited(order.begin(), order.end());
        const auto boundsOf = [&](HWND window) {
            return ControlOf(layout, windows, window).bounds;
        };
        for (std::size_t i = 1; i < order.size(); ++i) {
            EXPECT_FALSE(GoesBack(boundsOf(order[i - 1]), boundsOf(order[i])))
                << "Tab goes back from " << Describe(ControlOf(layout, windows, order[i - 1]))
                << " to " << Describe(ControlOf(layout, windows, order[i]));
        }
        if (!order.empty()) {
            std::vector<HWND> backwards = TabThrough(dialog, windows.size(), "Shift+Tab");
            std::ranges::rotate(backwards, backwards.begin() + 1);
            EXPECT_TRUE(std::ranges::equal(order, backwards | std::views::reverse))
                << "Shift+Tab does not retrace Tab";
        }
        CheckLettersOfLabels(layout, windows);
        for (std::size_t i = 0; i < windows.size(); ++i) {
            const PlacedControl& control = layout.controls[i];
            const Size needed = NeededBy(control, windows[i]);
            EXPECT_LE(needed.width, control.bounds.Width()) << Describe(control) << " is clipped";
            EXPECT_LE(needed.height, control.bounds.Height()) << Describe(control) << " is clipped";
            EXPECT_FALSE(LeavesItsLastWordAlone(control))
                << Describe(control) << " wraps its last word onto a line of its own";
            EXPECT_TRUE(!NeedsTab(control) || visited.contains(windows[i]))
                << "Tab does not reach " << Describe(control);
        }
    }

    /// Where the screen cannot show the controls whole they scroll, and the dialog's own buttons,
    /// kept in view, lie over none of what is seen of them.
    static void CheckButtonsKeptInView(const DialogLayout& layout, HWND dialog,
                                       const std::vector<HWND>& windows) {
        const QWidget* client = windows::ClientWidgetOf(dialog);
        const QWidget* port = client->parentWidget() ? client->parentWidget() : client;
        const Rect seen =
            Rect::At({port->mapToGlobal(QPoint()).x(), port->mapToGlobal(QPoint()).y()},
                     {port->width(), port->height()});
        const Rect whole = GetWindowRect(dialog);
        const auto shown = [&](HWND window) {
            const bool scrolls = client->isAncestorOf(windows::WidgetOf(window));
            return GetWindowRect(window).Intersection(scrolls ? seen : whole);
        };
        for (std::size_t i = 0; i < windows.size(); ++i) {
            const PlacedControl& button = layout.controls[i];
            if (button.bar == PlacedControl::Bar::kNone || !IsWindowVisible(windows[i])) continue;
            const Rect kept = shown(windows[i]);
            for (std::size_t j = 0; j < windows.size(); ++j) {
                const PlacedControl& control = layout.controls[j];
                if (control.bar != PlacedControl::Bar::kNone || !IsWindowVisible(windows[j]))
                    continue;
                // A group's frame stands round its buttons.
                if (control.bounds.Intersection(button.bounds) == button.bounds) continue;
                EXPECT_TRUE(shown(windows[j]).Intersection(kept).IsEmpty())
                    << Describe(button) << " lies over " << Describe(control);
            }
        }
    }

    /// The controls that the key passes, in order, from the first until it comes round again.
    std::vector<HWND> TabThrough(const TDialog& dialog, std::size_t presses, const char* key) {
        ui.Start([&] { SetFocus(GetNextDlgTabItem(dialog.Handle(), 0, false)); });
        std::vector<HWND> visited;
        while (presses-- > 0 && std::ranges::count(visited, GetFocus()) == 0) {
            visited.push_back(GetFocus());
            ui.Press(key);
        }
        return visited;
    }

    /// Alt and a label's letter put the focus in the control that the label names.
    /// A letter that several controls show goes from one to the next instead.
    void CheckLettersOfLabels(const DialogLayout& layout, const std::vector<HWND>& windows) {
        const auto users = UsersOfLetters(layout);
        for (std::size_t i = 0; i < windows.size(); ++i) {
            const PlacedControl& label = layout.controls[i];
            const auto letter = MnemonicOf(label);
            if (!IsLabel(label) || !letter || !(label.style & WS_VISIBLE)) continue;
            if (users.at(*letter).size() > 1) continue;
            const std::size_t named = NamedBy(layout.controls, i);
            if (named == windows.size() || !NeedsTab(layout.controls[named])) continue;
            if (IsRadio(layout.controls[named])) continue;
            ui.Start([&] {
                SetFocus(GetNextDlgTabItem(GetParent(windows[named]), windows[named], false));
            });
            ui.Press(std::string("Alt+") + *letter);
            EXPECT_EQ(GetFocus(), windows[named]) << "the letter of " << Describe(label)
                                                  << " misses " << Describe(layout.controls[named]);
        }
    }

    /// The caption and the text of a box that the test opens, whole.
    void CheckMessageBox(std::string_view text, std::string_view caption) {
        SCOPED_TRACE(std::string(text));
        ui.Start([&] { MessageBox(0, text, caption, MB_ICONINFORMATION); });
        const QWidget* box = QApplication::activeWindow();
        ASSERT_TRUE(box);
        const QString title = QString::fromUtf8(caption.data(), caption.size());
        EXPECT_GE(box->width(), windows::CaptionRoom(title, box->font())) << "cuts its caption";
        ui.Screenshot("message-box-" + std::to_string(text.size()));
        ui.Press("Esc");
    }

    Scale scale{GetParam()};
    Driver ui;
    Library spin{"muscroll.dll"};
};

INSTANTIATE_TEST_SUITE_P(AtScale, Templates, testing::Values("1", "1.5", "2"));

TEST_P(Templates, MessageBoxesShowTheirCaptionsWhole) {
    for (const std::string_view text : {"Saved.",
                                        "A longer text that takes a line of its own, and more "
                                        "than a line at the larger scale."}) {
        CheckMessageBox(text, "Tessark Administrator");
    }
}

TEST_P(Templates, FitTheirTextsAndAreReachedByTab) {
    for (const std::string_view name : Split(RESOURCE_LIBRARIES, ',')) {
        const Library library(name);
        const ResourceCatalog* catalog = FindResources(library.Handle());
        ASSERT_TRUE(catalog) << name;
        EXPECT_THAT(catalog->clashes, IsEmpty());
        TModule module{std::string(name), library.Handle()};
        for (const auto& [dialog, unused] : catalog->dialogs) Check(module, dialog);
    }
}

/// The console shows its pictures at the screen's plain scale, and its icons at each of theirs,
/// from pixels drawn as it was built: the very pixels that their drawings give.
TEST(Pictures, DrawnAsTheConsoleWasBuiltAreWhatTheirDrawingsGive) {
    const Driver ui;
    const Color ink = GetSysColor(COLOR_WINDOWTEXT);
    int compared = 0;
    for (const std::string_view name : Split(RESOURCE_LIBRARIES, ',')) {
        const Library library(name);
        const bool found =
            windows::ForEachPictureToDraw(library.Handle(), [&](const Bitmap& bitmap, qreal scale) {
                const QImage drawn = windows::FindDrawnPicture(bitmap.Get()->DrawingKey(scale, ink),
                                                               bitmap.Extent(), scale);
                ASSERT_FALSE(drawn.isNull()) << name << " at " << scale;
                EXPECT_EQ(drawn, bitmap.Get()->Draw(scale, ink)) << name << " at " << scale;
                EXPECT_EQ(bitmap.Get()->Pixels(scale), drawn) << name << " at " << scale;
                ++compared;
            });
        EXPECT_TRUE(found) << name;
    }
    EXPECT_NE(compared, 0);
}

/// In a palette whose text is of another colour, as a dark or high-contrast one, no picture is
/// shown from the pixels drawn in the plain palette's ink: each is drawn in the palette's own.
TEST(Pictures, InAnotherPalettesInkAreDrawnInThatInk) {
    const Driver ui;
    const Color plain = GetSysColor(COLOR_WINDOWTEXT);
    const QPalette kept = QApplication::palette();
    QPalette dark = kept;
    dark.setColor(QPalette::Text, QColor(240, 240, 200));
    QApplication::setPalette(dark);
    const Color ink = GetSysColor(COLOR_WINDOWTEXT);
    int inked = 0;
    for (const std::string_view name : Split(RESOURCE_LIBRARIES, ',')) {
        const Library library(name);
        windows::ForEachPictureToDraw(library.Handle(), [&](const Bitmap& bitmap, qreal scale) {
            Bitmap::Data& picture = *bitmap.Get();
            const QImage drawn = picture.Draw(scale, ink);
            if (drawn == picture.Draw(scale, plain)) return;
            EXPECT_EQ(picture.Pixels(scale), drawn) << name << " at " << scale;
            ++inked;
        });
    }
    QApplication::setPalette(kept);
    EXPECT_NE(inked, 0) << "no picture is drawn in the palette's ink";
}

}  // namespace
