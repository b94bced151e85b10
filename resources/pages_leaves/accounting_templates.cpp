/*
 * Lays out the charge-rate page and the dialog that adds a rate. One template serves the five rate
 * pages, which differ in title and help topic and not in controls. The week grid shows when a rate
 * applies, and the list below it holds the rates to choose from.
 */
#include "platform/resources/define.h"
#include "resources/pagectl/elements.h"
#include "resources/pagectl/time_grid_elements.h"
#include "resources/pages_leaves/accounting.h"

using namespace res;

namespace accounting_page {
namespace {

// The owner draws the items, but LBS_HASSTRINGS makes the list keep their text, so it can still be
// asked for. A multicolumn list scrolls sideways, hence WS_HSCROLL.
constexpr WindowStyle kRateList =
    LBS_OWNERDRAWFIXED | LBS_HASSTRINGS | LBS_MULTICOLUMN | LBS_NOTIFY | WS_HSCROLL;

const Page kPage{
    kTemplate, [] {
        return Column{
            WeekGrid(Row{"Charge Rate:", Value{time_grid::kCurrentValue}.Chars(12)}),
            Row{
                Column{"Charge Ra&tes:", ListBox{kRates}.With(kRateList).Lines(4).Wide()}.Wide(),
                ButtonColumn{Button{kAddRate, "&Add Charge Rate..."},
                             Button{kDeleteRate, "&Delete Charge Rate"}}
                    .Fixed(),
            },
        };
    }};

}  // namespace
}  // namespace accounting_page

namespace add_rate {
namespace {

const Dialog kDialog{
    kTemplate, "Add Charge Rate", [] {
        return Column{
            Text{"The charge for each unit is the multiplier over the divisor."},
            Form{{"&Multiplier:", Edit{kMultiplier}.Chars(8).Fixed()},
                 {"&Divisor:", Edit{kDivisor}.Chars(8).Fixed()}},
            Buttons{Default{IDOK, "OK"}, Button{IDCANCEL, "Cancel"}, Button{kHelp, "&Help"}},
        };
    }};

// The five titles run from 256 to 260 in the order of the help topics: Disk Storage, at offset 3,
// has title 259 and topic 20024. Reordering one list means reordering the other.
const Strings kStrings{
    {str::kBlocksReadPage, "Blocks Read"},
    {str::kBlocksReadPage + 1, "Blocks Written"},
    {str::kBlocksReadPage + 2, "Connect Time"},
    {str::kBlocksReadPage + 3, "Disk Storage"},
    {str::kBlocksReadPage + 4, "Service Requests"},
    {str::kNoCharge, "No Charge"},
    {str::kCannotDeleteNoCharge, "The No Charge designation cannot be deleted."},
    {str::kChargeRateInUse,
     "The selected charge rate cannot be deleted because it is still in use."},
    {str::kNoChargeRateSelected, "A charge rate must be selected to delete."},
    {str::kCannotAddChargeRate, "The charge rate could not be added."},
};

}  // namespace
}  // namespace add_rate
