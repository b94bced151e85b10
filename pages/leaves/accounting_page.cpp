/*
 * Edits a table of charge rates and the rate that each half hour of a week holds. List, table and
 * grid share one index: row n of the list is rate n, and a grid cell holds that number and is
 * painted in that row's colour. Choosing a row sets the value that marking cells then writes into
 * the rate model. Adding and deleting change the model at once too; CanClose saves it, and Restore
 * puts back the table that was copied at construction.
 */
#include "pages/leaves/accounting_page.h"

#include <algorithm>
#include <charconv>

#include "framework/messages.h"
#include "platform/classes/edit.h"
#include "platform/system/format.h"
#include "platform/windows/input.h"
#include "resources/pagectl/time_grid.h"
#include "resources/pages_leaves/accounting.h"
#include "resources/shared_strings.h"

namespace qxpagesa {
namespace {

using namespace accounting_page;
using Rate = ChargeRateTable::Rate;

/// In the order in which they are handed out.
constexpr Color kPool[] = {
    {255, 0, 0},     {0, 255, 0},     {0, 0, 255},     {0, 255, 255},   {255, 0, 255},
    {255, 255, 0},   {136, 0, 0},     {0, 136, 0},     {0, 0, 136},     {136, 136, 0},
    {136, 0, 136},   {0, 136, 136},   {136, 136, 136}, {128, 128, 128}, {204, 187, 170},
    {204, 170, 187}, {170, 204, 187}, {238, 221, 204}, {170, 255, 238}, {187, 170, 255},
};
// With a colour for each possible rate, a full table does not run out of them.
static_assert(std::size(kPool) == ChargeRateTable::kMaxRates);

/// Room for the widest rate that a list's column shows, and for the swatch before it.
constexpr char kWidestRate[] = "MM 000/000  00/00";

/// A rate in the list, behind a small swatch of its colour.
class RateItem : public NColorTextItem {
public:
    RateItem(std::string_view text, Color color) : NColorTextItem(text, text, color) {}

    Size PictureSize() const override { return {12, 12}; }
};

// The multiplier alone decides: 0/5 reads as no charge, while 3/2 reads "3/2".
std::string TextOf(Rate rate) {
    if (rate.multiplier == 0) return ResourceString(str::kNoCharge);
    return Format("%u/%u", unsigned(rate.multiplier), unsigned(rate.divisor));
}

void Tell(int message) {
    ShowMessage(message, MB_ICONSTOP);
}

/// The number that the edit holds, if it is one that a rate can have.
std::optional<unsigned> RateNumber(std::string_view text) {
    // For an unsigned number from_chars accepts neither a sign nor a leading blank, and the whole
    // text must be used up. "12" passes; an empty text, "+5", "12a" and "70000" do not.
    unsigned value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size() || value > UINT16_MAX) {
        return std::nullopt;
    }
    return value;
}

/// Asks for the multiplier and the divisor of a new rate.
class AddRateDialog : public NDialog {
public:
    explicit AddRateDialog(NAccDialog& page) : NDialog(&page, add_rate::kTemplate), page(page) {
        BindHelp(add_rate::kHelp, help::kAddChargeRate);
    }

    // The rate is entered while this dialog is still open, so a refusal by the page keeps it open
    // with the typed numbers in place.
    bool CanClose() override {
        const std::optional<unsigned> multiplier = RateNumber(multiplierEdit.Text());
        const std::optional<unsigned> divisor = RateNumber(divisorEdit.Text());
        // A divisor of 0 is what marks an unused rate of the property.
        if (!multiplier || !divisor || *divisor == 0) {
            ShowMessage(str::kInvalidChargeRate, MB_ICONSTOP);
            return false;
        }
        return page.AddRate(*multiplier, *divisor);
    }

private:
    static constexpr int kTextLength = 6;

    NAccDialog& page;
    TEdit multiplierEdit{this, add_rate::kMultiplier, kTextLength};
    TEdit divisorEdit{this, add_rate::kDivisor, kTextLength};
};

}  // namespace

// Copied back to front, so that taking from the end follows the order of kPool: red first, then
// green, then blue.
NColorList::NColorList() : pool(std::rbegin(kPool), std::rend(kPool)) {}

Color NColorList::CreateNewColor(bool forNoCharge) {
    if (forNoCharge || pool.empty()) return kNoCharge;
    const Color color = pool.back();
    pool.pop_back();
    return color;
}

void NColorList::DeleteColor(Color color) {
    // White was never taken from the pool.
    if (color == kNoCharge || pool.size() == std::size(kPool)) return;
    // A freed colour is the next to be handed out: with red and green in use, deleting the red
    // rate makes the next new one red, not blue.
    pool.push_back(color);
}

NAccTimes::NAccTimes(NAccDialog* page, NMChargeRate& rate)
    : NTimeGrid(page, {}), page(*page), rate(rate) {}

int NAccTimes::GetMode(TimeCell cell) const {
    return rate.GetChargeEntry(cell.day, cell.halfHour);
}

void NAccTimes::Reset() {
    page.Restore();
}

Color NAccTimes::GetBrushColor(int value) const {
    // A value past the last possible rate stands for no rate and is painted white without a look
    // at the list.
    return value < int(ChargeRateTable::kMaxRates) ? page.GetColor(value) : NColorList::kNoCharge;
}

void NAccTimes::UpdateBitmap(TimeCell cell, int value) {
    rate.SetChargeEntry(cell.day, cell.halfHour, static_cast<std::uint8_t>(value));
    // The cell that was marked last is the one that is pointed at.
    page.ShowRate(value);
}

NAccDialog::NAccDialog(TWindowsObject* window, NMChargeRate& rate, bool supervisor)
    : NTimeGridDialog(window, kTemplate),
      rate(rate),
      supervisor(supervisor),
      atSetup(rate.Table()),
      grid(this, rate),
      rates(this, kRates) {
    // Disk storage is charged at one moment of a day.
    grid.SetTimeGridFlag(!rate.IsServiceCharge());
    OnChild(kRates, LBN_SELCHANGE, [this] { HandleListBox(); });
    OnCommand(kAddRate, [this] { HandleAddRate(); });
    OnCommand(kDeleteRate, [this] { HandleDeleteRate(); });
}

void NAccDialog::SetupWindow() {
    NTimeGridDialog::SetupWindow();
    {
        // The column width is set in pixels, so the widest text is measured first. The block
        // releases the device context before the list is filled.
        const DeviceContext dc(rates.Handle());
        rates.Send(LB_SETCOLUMNWIDTH, dc.TextExtent(kWidestRate).width);
    }
    FillList();
    if (!supervisor) {
        DisableGrid();
        EnableItems({kAddRate, kDeleteRate}, false);
    }
}

// Starts rows and colours afresh from the model. Rates 0/1, 1/1 and 2/1 become white, red and
// green, and the last is left chosen, since each is chosen as it is added.
void NAccDialog::FillList() {
    rates.ClearList();
    colors = NColorList();
    for (const Rate& each : rate.GetChargeRates()) {
        // Used rates must stand together at the front of the table; this is what makes row numbers
        // equal rate numbers.
        if (!each.IsUsed()) break;
        const Color color = colors.CreateNewColor(each.multiplier == 0);
        Choose(rates.AddString(std::make_unique<RateItem>(TextOf(each), color)));
    }
    grid.Invalidate();
}

bool NAccDialog::CanClose() {
    return rate.SaveChargeRates();
}

Color NAccDialog::GetColor(int index) const {
    return rates.GetColor(index).value_or(NColorList::kNoCharge);
}

void NAccDialog::SetCurrValue(int value) {
    // The range is tested first, so a number outside the table is never looked up and shows as an
    // empty text.
    const bool isRate =
        value >= 0 && value < int(ChargeRateTable::kMaxRates) && rate.GetChargeRate(value).IsUsed();
    SetItemText(time_grid::kCurrentValue, isRate ? TextOf(rate.GetChargeRate(value)) : "");
}

void NAccDialog::Choose(int index) {
    if (index < 0) return;
    rates.SetSelIndex(index);
    // Windows sends no LBN_SELCHANGE for a selection made by code. Without this call the grid
    // would go on marking with the rate chosen before.
    HandleListBox();
}

void NAccDialog::HandleListBox() {
    const int index = rates.GetSelIndex();
    // Where disk storage is not charged, a half hour holds no rate at all.
    const bool none = index < 0 || (index == 0 && !rate.IsServiceCharge());
    grid.SetCurrentRate(none ? NTimeGrid::kNoValue : index);
}

void NAccDialog::HandleAddRate() {
    const HWND focus = GetFocus();
    AddRateDialog(*this).Execute();
    SetFocus(focus);
}

bool NAccDialog::AddRate(unsigned multiplier, unsigned divisor) {
    bool added = false;
    const std::uint8_t index = rate.InputNewChargeRate(multiplier, divisor, &added);
    if (index == NMChargeRate::kInvalidRate) return false;
    // Nothing new is in the table, so the list needs no row and the dialog may close.
    if (!added) return true;
    const Rate entered = rate.GetChargeRate(index);
    const Color color = colors.CreateNewColor(entered.multiplier == 0);
    // The row goes where the model put the rate, not at the end, or rows and rates would fall out
    // of step.
    const int at = rates.NOwnerDrawListBox::InsertString(
        std::make_unique<RateItem>(TextOf(entered), color), index);
    if (at < 0) {
        Tell(str::kCannotAddChargeRate);
        return true;
    }
    Choose(at);
    // Half hours may have been renumbered, so the grid is painted again from the model.
    grid.Invalidate();
    return true;
}

void NAccDialog::HandleDeleteRate() {
    const int index = rates.GetSelIndex();
    if (index < 0) return Tell(str::kNoChargeRateSelected);
    if (index == 0 && !rate.IsServiceCharge()) return Tell(str::kCannotDeleteNoCharge);
    if (IsInUse(index)) return Tell(str::kChargeRateInUse);
    // The colour is looked up in the row, so it must be given back before the row is deleted. Row
    // and rate then go under the same index.
    colors.DeleteColor(GetColor(index));
    rates.DeleteString(index);
    rate.DeleteChargeRate(index);
    // Deleting row 3 chooses row 2; deleting row 0 chooses the row that moves up into its place.
    Choose(std::max(index - 1, 0));
    grid.Invalidate();
}

// Half hours hold rate numbers, not rates, so one left on a deleted rate would come to mean
// another rate or none.
bool NAccDialog::IsInUse(int index) const {
    return std::ranges::any_of(rate.GetChargePeriods(), [index](const auto& day) {
        return std::ranges::find(day, index) != day.end();
    });
}

// Adding and deleting rates renumber the half hours, so the rates go back with them.
void NAccDialog::Restore() {
    // Must come before FillList, which reads the rates back from the model.
    rate.SetTable(atSetup);
    FillList();
    EnableItem(time_grid::kReset, false);
}

}  // namespace qxpagesa
