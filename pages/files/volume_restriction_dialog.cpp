#include "pages/files/volume_restriction_dialog.h"

#include <charconv>

#include "client/qxlocale/locale.h"
#include "framework/messages.h"
#include "fsmodel/restriction_info.h"
#include "resources/pages_files/volume.h"

namespace qxpagesc {
namespace {

using namespace volume_restriction;

constexpr int kLimitLength = 33;
constexpr std::uint32_t kLargestLimit = 268'435'455;

}  // namespace

std::optional<std::uint32_t> ParseSpaceLimit(std::string_view text) {
    std::uint32_t value = 0;
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc() || stop != end || value > kLargestLimit) {
        return std::nullopt;
    }
    return value;
}

NModifyVolumeRestriction::NModifyVolumeRestriction(TWindowsObject* parent,
                                                   NMFSObjectRestrictionInfo& entry,
                                                   std::string userName)
    : NDialog(parent, kTemplate),
      entry(entry),
      userName(std::move(userName)),
      limitedBox(this, kLimited),
      limitEdit(this, kLimit, kLimitLength) {
    BindHelp(kHelp, help::kVolumeRestriction);
    OnChild(kLimited, BN_CLICKED, &NModifyVolumeRestriction::ToggleLimit);
}

void NModifyVolumeRestriction::SetupWindow() {
    NDialog::SetupWindow();
    SetItemText(kUser, userName);
    SetItemText(kInUse, QXStrNum(entry.InUse()) + ResourceString(str::kKilobytes));
    const bool limited = entry.HasLimit();
    limitedBox.SetCheck(limited ? BF_CHECKED : BF_UNCHECKED);
    limitEdit.SetText(limited ? std::to_string(entry.Limit()) : "");
    EnableLimit(limited);
}

void NModifyVolumeRestriction::ToggleLimit() {
    const bool limited = limitedBox.GetCheck() != BF_CHECKED;
    limitedBox.SetCheck(limited ? BF_CHECKED : BF_UNCHECKED);
    limitEdit.Clear();
    EnableLimit(limited);
}

void NModifyVolumeRestriction::EnableLimit(bool enable) {
    EnableItem(kLimitLabel, enable);
    limitEdit.Enable(enable);
}

bool NModifyVolumeRestriction::CanClose() {
    if (limitedBox.GetCheck() != BF_CHECKED) {
        entry.RemoveLimit();
        return true;
    }
    const std::optional<std::uint32_t> limit = ParseSpaceLimit(limitEdit.Text());
    if (!limit) {
        ShowWarning(str::kInvalidRestriction);
        limitEdit.Focus();
        limitEdit.SelectAll();
        return false;
    }
    entry.SetLimit(*limit);
    return true;
}

}  // namespace qxpagesc
