#pragma once

#include <ctime>

#include "controls/spin/spin_control.h"

inline constexpr unsigned WM_DSGETDATE = WM_USER + 9;   ///< lParam: std::tm* to fill.
inline constexpr unsigned WM_DSSETDATE = WM_USER + 10;  ///< lParam: const std::tm*.

/// A date from 1980 to 2037, or none. A date that is given before there is a window shows at
/// set-up.
class QX_API NDateSpinControl : public NSpinControl {
public:
    /// A packed date of 0 is none.
    NDateSpinControl(TWindowsObject* parent, int id, std::uint16_t packedDate = 0);
    NDateSpinControl(TWindowsObject* parent, int id, const Rect& bounds,
                     std::uint16_t packedDate = 0);

    /// Takes the day, month and year, the last as near as the range allows. Counts as modified.
    void Date(const std::tm& date);
    /// Packed; 0 when the control is empty.
    std::uint16_t GetDate() const;
    /// Sets only the day, month and year.
    void GetDate(std::tm& date) const;

protected:
    std::string GetClassName() const override;
    void SetupWindow() override;
    void ReadFields() override;
    const NEditDateTime* FieldAtFault() const override;
    void Settle() override;

private:
    void Init(std::uint16_t packedDate);
    void ShowValue();
    int LastDay() const;

    // All 0 for none.
    int day = 0;
    int month = 0;
    int year = 0;
    NEditDateTime* dayField = nullptr;
    NEditDateTime* monthField = nullptr;
    NEditDateTime* yearField = nullptr;
};
