#pragma once

#include <ctime>

#include "controls/spin/spin_control.h"

inline constexpr unsigned WM_TSGETTIME = WM_USER + 11;  ///< lParam: std::tm* to fill.
inline constexpr unsigned WM_TSSETTIME = WM_USER + 12;  ///< lParam: const std::tm*.

/// A time of day; an empty field counts as 0. A time that is given before there is a window shows
/// at set-up.
class QX_API NTimeSpinControl : public NSpinControl {
public:
    NTimeSpinControl(TWindowsObject* parent, int id, std::uint16_t packedTime = 0);
    NTimeSpinControl(TWindowsObject* parent, int id, const Rect& bounds,
                     std::uint16_t packedTime = 0);

    /// Takes the hour, minute and second. Counts as modified.
    void Time(const std::tm& time);
    /// Packed.
    std::uint16_t GetTime() const;
    /// Sets only the hour, minute and second.
    void GetTime(std::tm& time) const;

protected:
    std::string GetClassName() const override;
    void SetupWindow() override;
    void ReadFields() override;
    const NEditDateTime* FieldAtFault() const override;
    void StepField(NSpinField& field, int direction) override;

private:
    void Init(std::uint16_t packedTime);
    void ShowValue();

    int hour = 0;
    int minute = 0;
    int second = 0;
    NEditDateTime* hourField = nullptr;
    NEditDateTime* minuteField = nullptr;
    NEditDateTime* secondField = nullptr;
    /// Only with the twelve-hour clock.
    NEditAMPM* ampmField = nullptr;
};
