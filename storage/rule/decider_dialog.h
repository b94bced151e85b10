#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "client/common/storage_records.h"
#include "controls/spin/fields.h"
#include "framework/dialog.h"
#include "pagectl/fields/spin_library.h"
#include "storage/wire/commands.h"

class NEditDigitsOnly;

namespace vktr {

/// The settings that decide when a volume's files migrate to the media, as the dialog shows them.
struct DeciderSettings {
    std::uint32_t high = 80;
    std::uint32_t low = 50;
    /// 0 to 23, whichever clock is shown.
    std::uint32_t hour = 3;
    std::uint32_t minute = 0;
    std::array<std::uint32_t, 4> options{};
    std::array<std::uint32_t, 8> values{20, 30, 2, 20, 60, 60, 60, 0};

    static DeciderSettings From(const storage::DeciderParms& parms);
    /// With the bits of the fields that differ from `shown`.
    storage::DeciderParms ToParms(const DeciderSettings& shown) const;
    bool operator==(const DeciderSettings&) const = default;
};

/// How the workstation writes the time of day.
struct Clock {
    bool twentyFourHours = true;
    bool leadingZero = false;
    std::string separator = ":";
    std::string morning;
    std::string afternoon;

    /// From the workstation's settings, under the names that the library's resources give.
    static Clock OfWorkstation(const NStorageModule& module);
    /// The hour as shown, and its designator.
    std::string Hour(std::uint32_t hour) const;
    const std::string& Designator(std::uint32_t hour) const;
};

/// Steps a time of day by a quarter of an hour.
QX_API void StepTime(std::uint32_t& hour, std::uint32_t& minute, bool up);

/// Takes the spin library first, so that it lasts until the window has gone.
class NModelDeciderDlg : private SpinLibraryUse, public NDialog {
public:
    NModelDeciderDlg(TWindowsObject* parent, const NStorageModule& module, StorageTarget target);
    ~NModelDeciderDlg() override;

protected:
    void SetupWindow() override;
    bool CanClose() override;

private:
    void WMVScroll(int control, WPARAM code);
    void MigTimeCheckBoxProc();
    void SetHourControl();
    void ShowTime();
    void ShowAll();
    std::string RefusedText(std::uint32_t refused) const;

    const NStorageModule& module;
    StorageTarget target;
    Clock clock;
    DeciderSettings current;
    DeciderSettings shown;
    std::vector<std::unique_ptr<NEditDigitsOnly>> edits;
    std::vector<std::unique_ptr<NSteppedValue>> stepped;
};

}  // namespace vktr
