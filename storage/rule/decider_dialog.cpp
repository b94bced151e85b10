/*
 * Lets the user edit the migration settings of a volume: they are read from the server when the
 * window opens and written back when it closes with OK. The settings are held twice: `shown` stays
 * as read, while `current` follows the arrows and the start-time box at once. Typed numbers and
 * option boxes reach `current` in CanClose, so a redraw after an arrow must leave them alone.
 * ToParms then marks what differs between the two copies, and RefusedText turns the mask of
 * refused fields back into labels.
 */
#include "storage/rule/decider_dialog.h"

#include <charconv>
#include <optional>

#include "controls/spin/fields.h"
#include "platform/system/international.h"
#include "platform/windows/dialog.h"
#include "platform/windows/input.h"
#include "storage/resources/help_contexts.h"
#include "storage/resources/ids.h"

namespace vktr {
namespace {

using namespace storage;

// The position is both the index into DeciderSettings::values and the offset from kValue1Label, so
// the order must stay. The 0 keeps the place of values[3], which its arrows change and which has
// no edit to read.
constexpr int kValueEdits[] = {ctl::kValue1, ctl::kValue2, ctl::kValue3, 0,
                               ctl::kValue5, ctl::kValue6, ctl::kValue7, ctl::kValue8};
/// Each value that only its arrows change, with them.
constexpr std::pair<int, int> kSteppedValues[] = {{ctl::kHighWatermark, ctl::kHighSpin},
                                                  {ctl::kLowWatermark, ctl::kLowSpin},
                                                  {ctl::kHour, ctl::kTimeSpin},
                                                  {ctl::kMinute, ctl::kTimeSpin},
                                                  {ctl::kValue4, ctl::kValue4Spin}};
constexpr int kOptionBoxes[] = {ctl::kOption1, ctl::kOption2, ctl::kOption3, ctl::kOption4};
// As many digits as the largest 32-bit number, 4294967295, has. Ten digits can still be too much:
// ReadUnsignedField refuses 9999999999.
constexpr std::size_t kValueDigits = 10;

/// The labels that name the fields of each bit of the refusal mask; none for bit 6.
std::vector<int> LabelsOfBit(int bit) {
    switch (bit) {
    case 0: return {ctl::kOption1};
    case 1: return {ctl::kOption2};
    case 2: return {ctl::kOption3};
    case 3: return {ctl::kHighLabel, ctl::kLowLabel};
    case 4: return {ctl::kHourLabel};
    case 5: return {ctl::kMinuteLabel};
    case 6: return {};
    case 7: return {ctl::kOption4};
    // Bits 8 to 15 stand for the eight values: bit 10 gives kValue1Label + 2, the label of the
    // third. The label identifiers must therefore be consecutive.
    default: return {ctl::kValue1Label + bit - 8};
    }
}

std::string WithoutMnemonic(std::string text) {
    if (const std::size_t at = text.find('&'); at != std::string::npos) text.erase(at, 1);
    return text;
}

/// The field's number; none for an empty field or a text that is not a number.
std::optional<std::uint32_t> ReadUnsignedField(const TDialog& dialog, int id) {
    const std::string text = dialog.ItemText(id);
    std::uint32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops without an error at the first character that is no digit, so "12x" yields
    // 12; comparing the end refuses it. 4294967296 is refused by the error code.
    if (text.empty() || error != std::errc{} || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

/// A label as a message names it: without its mnemonic and its colon.
std::string FieldName(std::string label) {
    label = WithoutMnemonic(std::move(label));
    if (label.ends_with(':')) label.pop_back();
    return label;
}

}  // namespace

DeciderSettings DeciderSettings::From(const DeciderParms& parms) {
    DeciderSettings settings;
    // A high watermark of 0 leaves no room for a lower one, so it is taken as no settings at all:
    // the rest of the record is ignored and the defaults stay, with watermarks 80 and 50 and a
    // start at 3:00.
    if (parms.highWatermark == 0) return settings;
    settings.high = parms.highWatermark;
    settings.low = parms.lowWatermark;
    settings.hour = parms.hour;
    settings.minute = parms.minute;
    settings.options = {parms.options[0], parms.options[1], parms.options[2], parms.option4};
    std::ranges::copy(parms.values, settings.values.begin());
    return settings;
}

// The record carries the unchanged values too; the bits in `changed` tell which ones differ. The
// volume is not filled in here, so CanClose has to do it before sending.
DeciderParms DeciderSettings::ToParms(const DeciderSettings& shown) const {
    DeciderParms parms;
    parms.highWatermark = high;
    parms.lowWatermark = low;
    parms.hour = hour;
    parms.minute = minute;
    parms.options = {options[0], options[1], options[2]};
    parms.option4 = options[3];
    std::ranges::copy(values, parms.values.begin());
    const auto mark = [&](bool differs, std::uint32_t bit) {
        if (differs) parms.changed |= bit;
    };
    mark(options[0] != shown.options[0], changed::kOption1);
    mark(options[1] != shown.options[1], changed::kOption2);
    mark(options[2] != shown.options[2], changed::kOption3);
    mark(high != shown.high || low != shown.low, changed::kWatermarks);
    mark(hour != shown.hour, changed::kHour);
    mark(minute != shown.minute, changed::kMinute);
    mark(options[3] != shown.options[3], changed::kOption4);
    for (std::size_t i = 0; i < values.size(); ++i) {
        mark(values[i] != shown.values[i], changed::kValue1 << i);
    }
    return parms;
}

Clock Clock::OfWorkstation(const NStorageModule& module) {
    const InternationalSettings settings;
    Clock clock;
    clock.twentyFourHours = settings.GetInt(module.String(str::kTwentyFourHours)) != 0;
    clock.leadingZero = settings.GetInt(module.String(str::kHourLeadingZero)) != 0;
    clock.separator = settings.GetString(module.String(str::kTimeSeparator), ":");
    clock.morning = settings.GetString(module.String(str::kMorning));
    clock.afternoon = settings.GetString(module.String(str::kAfternoon));
    return clock;
}

std::string Clock::Hour(std::uint32_t hour) const {
    std::uint32_t shown = hour;
    if (!twentyFourHours) shown = hour % 12 == 0 ? 12 : hour % 12;
    std::string text = std::to_string(shown);
    return shown < 10 && leadingZero ? '0' + text : text;
}

// On a 24-hour clock the afternoon text serves for the whole day. The reference points into this
// Clock and lasts no longer than it does.
const std::string& Clock::Designator(std::uint32_t hour) const {
    if (twentyFourHours) return afternoon;
    return hour < 12 ? morning : afternoon;
}

void StepTime(std::uint32_t& hour, std::uint32_t& minute, bool up) {
    if (up) {
        minute += 15;
        if (minute >= 60) {
            minute = 0;
            hour = (hour + 1) % 24;
        }
    } else if (minute == 0) {
        minute = 45;
        // Adding 23 goes back one hour without passing below zero: 0 becomes 23. With unsigned
        // numbers, (0 - 1) % 24 would give 15.
        hour = (hour + 23) % 24;
    } else {
        minute -= 15;
    }
}

NModelDeciderDlg::NModelDeciderDlg(TWindowsObject* parent, const NStorageModule& module,
                                   StorageTarget target)
    : NDialog(parent, dialog::kDecider, &module.Module()),
      module(module),
      target(std::move(target)),
      clock(Clock::OfWorkstation(module)) {
    for (const int id : kValueEdits) {
        if (id) edits.push_back(std::make_unique<NEditDigitsOnly>(this, id, kValueDigits));
    }
    for (const auto& [value, spin] : kSteppedValues) {
        stepped.push_back(std::make_unique<NSteppedValue>(this, value, spin));
    }
    for (const int spin : {ctl::kHighSpin, ctl::kLowSpin, ctl::kTimeSpin, ctl::kValue4Spin}) {
        OnChild(spin, [this, spin](TMessage& message) {
            if (message.message == WM_VSCROLL) WMVScroll(spin, message.wParam);
        });
    }
    OnChild(ctl::kNoStartTime, BN_CLICKED, [this] { MigTimeCheckBoxProc(); });
    BindHelp(ctl::kHelp, help::kDecider);
}

NModelDeciderDlg::~NModelDeciderDlg() = default;

void NModelDeciderDlg::SetupWindow() {
    NDialog::SetupWindow();
    // A request for a volume whose name it cannot hold would ask for another volume's settings.
    DeciderParms asked;
    if (!PutText(asked.volume, target.path.volume)) {
        EndWith(IDCANCEL);
        VKTRERROR(Handle(), str::kFailed);
        return;
    }
    DeciderParms parms;
    if (const ServerResult result = JwrAsk(target.server, code::kReadDecider, asked, parms)) {
        EndWith(IDCANCEL);
        ReportRequestFailure(Handle(), result);
        return;
    }
    // Both copies start alike, defaults included, because ToParms marks a field by their
    // difference. `shown` must not change afterwards.
    current = shown = DeciderSettings::From(parms);
    SetItemText(ctl::kVolume, target.path.volume + ':');
    SetItemText(ctl::kTimeSeparator, clock.separator);
    ShowAll();
    // A 24-hour clock without a designator leaves its room empty: the arrows follow the minutes.
    if (clock.twentyFourHours && clock.afternoon.empty()) {
        const Rect room = GetWindowBounds(Item(ctl::kDesignator));
        ShowWindow(Item(ctl::kDesignator), SW_HIDE);
        const Rect arrows = GetWindowBounds(Item(ctl::kTimeSpin));
        // Moves the arrows sideways until their left edge meets that of the hidden field: with the
        // field at 200 and the arrows at 240, the offset is -40.
        MoveWindow(Item(ctl::kTimeSpin), arrows.Offset(room.left - arrows.left, 0));
    }
}

void NModelDeciderDlg::ShowAll() {
    SetItemText(ctl::kHighWatermark, std::to_string(current.high));
    SetItemText(ctl::kLowWatermark, std::to_string(current.low));
    SetItemText(ctl::kValue4, std::to_string(current.values[3]));
    for (std::size_t i = 0; i < std::size(kOptionBoxes); ++i) {
        CheckItem(kOptionBoxes[i], current.options[i] != 0);
    }
    for (std::size_t i = 0; i < std::size(kValueEdits); ++i) {
        if (kValueEdits[i]) SetItemText(kValueEdits[i], std::to_string(current.values[i]));
    }
    ShowTime();
}

void NModelDeciderDlg::SetHourControl() {
    SetItemText(ctl::kHour, clock.Hour(current.hour));
    // 0:00 stands for no start time, so midnight itself cannot be set. Stepping up from 23:45
    // ticks the box and greys the fields. The arrows are not in the list below, and their next
    // step, to 0:15, clears the box again.
    const bool unset = current.hour == 0 && current.minute == 0;
    CheckItem(ctl::kNoStartTime, unset);
    EnableItems({ctl::kHour, ctl::kMinute, ctl::kDesignator}, !unset);
}

void NModelDeciderDlg::ShowTime() {
    SetHourControl();
    SetItemText(ctl::kMinute, (current.minute < 10 ? "0" : "") + std::to_string(current.minute));
    SetItemText(ctl::kDesignator, clock.Designator(current.hour));
}

void NModelDeciderDlg::WMVScroll(int control, WPARAM code) {
    if (code != SB_LINEUP && code != SB_LINEDOWN) return;
    const bool up = code == SB_LINEUP;
    switch (control) {
    case ctl::kHighSpin:
        if (up && current.high < 100) ++current.high;
        // The arrows keep low < high <= 100. With low at 50, high stops at 51; kLowSpin stops low
        // one below high in the same way.
        if (!up && current.high > current.low + 1) --current.high;
        break;
    case ctl::kLowSpin:
        if (up && current.low + 1 < current.high) ++current.low;
        if (!up && current.low > 0) --current.low;
        break;
    case ctl::kTimeSpin: StepTime(current.hour, current.minute, up); break;
    case ctl::kValue4Spin:
        if (up && current.values[3] < 99) ++current.values[3];
        if (!up && current.values[3] > 0) --current.values[3];
        break;
    }
    // What the edits hold stays as typed.
    SetItemText(ctl::kHighWatermark, std::to_string(current.high));
    SetItemText(ctl::kLowWatermark, std::to_string(current.low));
    SetItemText(ctl::kValue4, std::to_string(current.values[3]));
    ShowTime();
}

void NModelDeciderDlg::MigTimeCheckBoxProc() {
    // Clearing the box does not bring back the earlier time but starts at 3:00, as the defaults
    // do. An hour of 0 would make SetHourControl tick the box again at once.
    current.hour = IsItemChecked(ctl::kNoStartTime) ? 0 : 3;
    current.minute = 0;
    ShowTime();
}

std::string NModelDeciderDlg::RefusedText(std::uint32_t refused) const {
    std::string text = module.String(str::kRefusedHead) + "\n";
    for (int bit = 0; bit < 16; ++bit) {
        // The shift binds tighter than &, so this tests one bit. Mask 9 has bits 0 and 3: one line
        // for the first option, and one with the high and low labels joined by "/". Bit 6 has no
        // label and adds no line.
        if (!(refused & 1u << bit)) continue;
        std::string line;
        for (const int label : LabelsOfBit(bit)) {
            if (!line.empty()) line += '/';
            line += WithoutMnemonic(ItemText(label));
        }
        if (!line.empty()) text += "\n" + line;
    }
    return text;
}

// Gathers, checks and sends the settings. After a bad number the window stays open; the numbers
// before it are already in `current`, and the next try reads them again.
bool NModelDeciderDlg::CanClose() {
    for (std::size_t i = 0; i < std::size(kOptionBoxes); ++i) {
        current.options[i] = IsItemChecked(kOptionBoxes[i]);
    }
    for (std::size_t i = 0; i < std::size(kValueEdits); ++i) {
        if (!kValueEdits[i]) continue;
        const std::optional<std::uint32_t> value = ReadUnsignedField(*this, kValueEdits[i]);
        if (!value) {
            const int label = ctl::kValue1Label + static_cast<int>(i);
            VKTRERROR(Handle(), str::kBadValueBefore, FieldName(ItemText(label)),
                      str::kBadValueAfter);
            FocusItem(kValueEdits[i]);
            return false;
        }
        current.values[i] = *value;
    }
    DeciderParms parms = current.ToParms(shown);
    if (!PutText(parms.volume, target.path.volume)) {
        VKTRERROR(Handle(), str::kFailed);
        return false;
    }
    JwrBuffers buffers(sizeof parms, sizeof parms);
    buffers.Put(parms);
    const WaitCursor waiting;
    const ServerResult result = VKTRJWRCALL(target.server, code::kWriteDecider, buffers);
    if (result == kSuccess) return true;
    // Only what the service answers is a list of the fields that it refused.
    if (!buffers.ServiceAnswered()) {
        ReportRequestFailure(Handle(), result);
        return false;
    }
    // The result is the mask of refused fields here, not an error code. The window ends after the
    // list although false is returned, so correcting a field means opening it again, which reads
    // the server's settings afresh.
    MessageBox(Handle(), RefusedText(result), module.String(str::kRefusedCaption), MB_OK);
    EndWith(IDOK);
    return false;
}

}  // namespace vktr
