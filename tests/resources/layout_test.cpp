/*
 * Lays out dialogs with made-up metrics in which a text's size follows from its length, so the
 * results do not hang on the machine's fonts. The measure callback doubles as a probe: through
 * captured references it notes what the layout asks about, and the tests read those notes once the
 * layout is done. Two tests build small templates in place; the last takes the console's own from
 * its library.
 */
#include "platform/resources/layout.h"

#include <algorithm>
#include <map>

#include <gmock/gmock.h>

#include "platform/resources/catalog.h"
#include "platform/resources/define.h"
#include "resources/framework/console.h"

namespace {

using namespace res;

TEST(Layout, MeasuresEachTextOnceHoweverDeepItLies) {
    const DialogTemplate dialog{
        "Nested", 0, []() -> Element {
            return Column{
                Label{"Heading"}.With(SS_BOLD),
                Group{"Outer", Column{Row{Label{"&Name:"}, Edit{1}}, Row{CheckBox{2, "&Kept"}}}},
                Text{"A paragraph that wraps where the dialog ends."},
                Buttons{Default{IDOK, "OK"}, Button{IDCANCEL, "Cancel"}},
            };
        }};
    // Counts by text, weight and width, as one text may rightly be measured at several widths but
    // not twice at the same one.
    std::map<std::tuple<std::string, bool, int>, int> measured;
    const LayoutMetrics metrics{
        .charWidth = 7,
        .lineHeight = 15,
        .fieldHeight = 22,
        .indicatorWidth = 16,
        .scrollBarWidth = 16,
        .measure = [&](std::string_view text, bool bold, int width) {
            ++measured[{std::string(text), bold, width}];
            // A width of 0 means no limit. The paragraph's 45 characters come to 315 wide and 15
            // high without one, and to 200 wide and 30 high within 200.
            const int wide = static_cast<int>(text.size()) * 7;
            return Size{width ? std::min(wide, width) : wide, width && wide > width ? 30 : 15};
        }};
    const DialogLayout layout = LayOut(dialog, metrics);
    // The heading, the group with its label, field and check box, the paragraph and the two
    // buttons make eight; columns and rows only place what they hold.
    EXPECT_EQ(layout.controls.size(), 8u);
    EXPECT_TRUE(measured.contains({"Heading", true, 0}));
    EXPECT_TRUE(measured.contains({"Name:", false, 0}));
    for (const auto& [text, times] : measured) {
        EXPECT_EQ(times, 1) << std::get<0>(text) << " at " << std::get<2>(text);
    }
}

TEST(Layout, MeasuresItsTextsAnewInAnotherFont) {
    const DialogTemplate dialog{
        "Font", 0, []() -> Element {
            return Column{Label{"Heading"}.With(SS_BOLD), Buttons{Default{IDOK, "OK"}}};
        }};
    // The pixels are captured by value because the parameter is gone when the metrics are used;
    // the counter is the caller's and outlives them.
    const auto metricsAt = [](int pixelsPerCharacter, int& measures) {
        return LayoutMetrics{
            .charWidth = 7,
            .lineHeight = 15,
            .fieldHeight = 22,
            .indicatorWidth = 16,
            .scrollBarWidth = 16,
            .measure = [pixelsPerCharacter, &measures](std::string_view text, bool, int) {
                ++measures;
                return Size{static_cast<int>(text.size()) * pixelsPerCharacter, 15};
            }};
    };
    int smallMeasures = 0;
    int largeMeasures = 0;
    const DialogLayout small = LayOut(dialog, metricsAt(7, smallMeasures));
    const DialogLayout large = LayOut(dialog, metricsAt(20, largeMeasures));
    EXPECT_GT(smallMeasures, 0);
    // Sizes kept from the first layout by text alone would make the second count smaller.
    EXPECT_EQ(largeMeasures, smallMeasures);
    // Seven letters at 20 pixels make 140, against 49 in the small font; charWidth is 7 in both,
    // so the measured text has to make the difference.
    EXPECT_GE(large.controls.front().bounds.Width(), 20 * 7);
    EXPECT_GT(large.size.width, small.size.width);
}

/// The console's dialog laid out at plain metrics; `weights` gets whether each text is measured
/// bold.
DialogLayout LayOutConsoleDialog(const char* name, std::map<std::string, bool>& weights) {
    const Library library("QXSHELLR.DLL");
    const DialogTemplate* dialog = FindDialogTemplate(library.Handle(), name);
    // An unknown name leaves weights empty, which the caller's checks for a known text turn into a
    // failure.
    if (!dialog) return {};
    return LayOut(*dialog, {.charWidth = 7,
                            .lineHeight = 15,
                            .fieldHeight = 22,
                            .indicatorWidth = 16,
                            .scrollBarWidth = 16,
                            .measure = [&](std::string_view text, bool bold, int) {
                                weights[std::string(text)] = bold;
                                return Size{static_cast<int>(text.size()) * 7, 15};
                            }});
}

// Gives the first match in layout order, or null. The pointer goes into the layout's own list, so
// the layout must outlive it.
const PlacedControl* Find(const DialogLayout& layout, auto&& matches) {
    const auto found = std::ranges::find_if(layout.controls, matches);
    return found == layout.controls.end() ? nullptr : &*found;
}

// The banner is on the screen while the console starts, and a face that nothing else there uses
// would cost the start its loading; so a rule, not a bold face, sets its name apart from the
// version and services below it. The About box names the program in bold.
TEST(Layout, SetsTheBannersNameApartInTheDesktopsFontAloneAndTheAboutBoxsInBold) {
    std::map<std::string, bool> banner;
    const DialogLayout layout = LayOutConsoleDialog(about_dialog::kBannerTemplate, banner);
    ASSERT_TRUE(banner.contains("Tessark Administrator"));
    for (const auto& [text, bold] : banner) EXPECT_FALSE(bold) << text;
    const PlacedControl* name = Find(layout, [](const PlacedControl& control) {
        return control.text == "Tessark Administrator";
    });
    const PlacedControl* rule = Find(
        layout, [](const PlacedControl& control) { return (control.style & SS_KIND) == SS_RULE; });
    const PlacedControl* version = Find(
        layout, [](const PlacedControl& control) { return control.id == about_dialog::kVersion; });
    ASSERT_TRUE(name && rule && version);
    // Top grows downward, so these two lines put the rule between the name and the version.
    EXPECT_GE(rule->bounds.top, name->bounds.bottom);
    EXPECT_LE(rule->bounds.bottom, version->bounds.top);
    EXPECT_GE(rule->bounds.Width(), name->bounds.Width());

    std::map<std::string, bool> about;
    LayOutConsoleDialog(about_dialog::kTemplate, about);
    EXPECT_TRUE(about.at("Tessark Administrator"));
}

}  // namespace
