#pragma once

// A page of one of a file server's charge rates: the rates, each with its colour, and the week's
// half hours painted in the colour of the rate that applies then.

#include <vector>

#include "controls/lists/list_box_color_text.h"
#include "pagectl/time_grid/time_grid_page.h"
#include "schema/models/accounting_charge_rate.h"

namespace qxpagesa {

class NAccDialog;

/// The colours that rates are drawn in, handed out in a fixed order. "No Charge" takes none: it is
/// always white.
class NColorList {
public:
    static constexpr Color kNoCharge{255, 255, 255};

    NColorList();

    /// The next colour, or white for "No Charge" or when none is left.
    Color CreateNewColor(bool forNoCharge);
    /// Gives back a colour that a deleted rate had.
    void DeleteColor(Color color);

private:
    /// The next one last.
    std::vector<Color> pool;
};

/// The grid of the rates' half hours. Marking writes the rate that is chosen in the list.
class NAccTimes : public NTimeGrid {
public:
    NAccTimes(NAccDialog* page, NMChargeRate& rate);

    int GetMode(TimeCell cell) const override;
    /// Both the rates and the half hours, as they were when the page was set up.
    void Reset() override;
    void SetCurrentRate(int index) { current = index; }

protected:
    Color GetBrushColor(int value) const override;
    int GetNewValue(TimeCell) const override { return current; }
    void UpdateBitmap(TimeCell cell, int value) override;

private:
    NAccDialog& page;
    NMChargeRate& rate;
    int current = kNoValue;
};

class NAccDialog : public NTimeGridDialog {
public:
    /// The rate must outlive the page's window. Only a supervisor may change it.
    NAccDialog(TWindowsObject* window, NMChargeRate& rate, bool supervisor);

    NTimeGrid& Grid() override { return grid; }
    /// Writes the server's property; false, after a message, when it refuses.
    bool CanClose() override;

    Color GetColor(int index) const;
    /// Enters a rate that the user has typed, and chooses it. False, after a message, when the rate
    /// is not one.
    bool AddRate(unsigned multiplier, unsigned divisor);
    void Restore();
    /// Under the grid, as the rate of the half hour that is pointed at.
    void ShowRate(int index) { SetCurrValue(index); }

protected:
    void SetupWindow() override;
    void SetCurrValue(int value) override;

private:
    void FillList();
    void HandleListBox();
    void HandleAddRate();
    void HandleDeleteRate();
    /// Shows a rate as chosen, as if the user had chosen it.
    void Choose(int index);
    bool IsInUse(int index) const;

    NMChargeRate& rate;
    const bool supervisor;
    const ChargeRateTable atSetup;
    NColorList colors;
    NAccTimes grid;
    NListBoxColorText rates;
};

}  // namespace qxpagesa
