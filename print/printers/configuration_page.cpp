/*
 * Edits the printer's configuration record, and beside it the list of its network address
 * restriction. SetupWindow reads the attribute into record and fills the controls from it; after
 * that the handlers change record, and CanClose writes it back as a whole if changed is set. The
 * restriction takes another path: its dialog alters the list at once, so changed stays as it was
 * and the record is not rewritten for it. While SetupWindow fills the controls, settingUp keeps
 * the handlers from taking its own work for the user's.
 */
#include "print/printers/configuration_page.h"

#include "framework/resources.h"
#include "pagectl/fields/unreadable_note.h"
#include "platform/system/text.h"
#include "platform/windows/input.h"
#include "print/printers/port_dialogs.h"
#include "print/printers/printer_config.h"
#include "print/printers/string_lists.h"
#include "resources/print_printers/printers.h"
#include "schema/lists/attr_list.h"

namespace qxprtdev {
namespace {

using namespace printer_configuration;

// The spin lists run from the largest number down, so a position is the largest minus the value,
// and the same subtraction turns it back. A buffer size of 20 is position 0 and one of 3 is
// position 17.
constexpr int kLargestBuffer = 20;
constexpr int kSmallestBuffer = 3;
constexpr int kLongestInterval = 255;
constexpr int kShortestInterval = 1;
constexpr int kBannerTypeCount = 2;
constexpr int kServiceModeCount = 4;
constexpr unsigned kLastForm = 255;

/// What the port dialog and the address restriction offer for the type.
struct TypeControls {
    bool communication;
    bool restriction;
};

// The types with communication set are those for which RunPortDialog has a dialog. A type that
// gains one there needs its flag here as well, or its button stays disabled.
TypeControls ControlsOf(PrinterType type) {
    switch (type) {
    case PrinterType::kOther: return {false, true};
    case PrinterType::kParallel:
    case PrinterType::kSerial:
    case PrinterType::kAio: return {true, true};
    case PrinterType::kAppleTalk:
    case PrinterType::kUnix: return {true, false};
    default: return {false, false};
    }
}

/// Digits only, as long as the number stays a form's.
std::string FormDigits(std::string_view text) {
    std::string kept;
    for (const char character : text) {
        if (character < '0' || character > '9') continue;
        // Each digit is tried together with those kept before it, so "2567" becomes "25": 256 and
        // 257 are both too large. As what is kept never exceeds 255, std::stoul sees at most 2559
        // and cannot overflow.
        if (std::stoul(kept + character) > kLastForm) continue;
        kept += character;
    }
    return kept;
}

}  // namespace

PrtConfigurationDialog::PrtConfigurationDialog(TWindowsObject* window, NModelDSDetails& model)
    : MpewDialog(window, kTemplate),
      model(model),
      configuration(model.List("Printer Configuration")),
      restriction(model.List<NetList>("Network Address Restriction")),
      type(this, kType),
      banner(this, kBanner),
      mode(this, kServiceMode),
      startForm(this, kStartForm, 256),
      restrictionText(this, kRestriction),
      bufferSize(this, kBufferSize, kBufferSizeSpin,
                 SpinChoice::Numbers(kLargestBuffer, kSmallestBuffer)),
      interval(this, kInterval, kIntervalSpin,
               SpinChoice::Numbers(kLongestInterval, kShortestInterval)) {
    OnChild(kType, CBN_SELCHANGE, &PrtConfigurationDialog::PrinterChange);
    OnCommand(kCommunication, [this] { CommunicationsDlg(); });
    OnChild(kBanner, CBN_SELCHANGE, &PrtConfigurationDialog::BannerChange);
    OnChild(kServiceMode, CBN_SELCHANGE, &PrtConfigurationDialog::ModeChange);
    OnChild(kStartForm, EN_CHANGE, &PrtConfigurationDialog::EditChange);
    OnCommand(kSetRestriction, &PrtConfigurationDialog::NetAddrRestrict);
    // The step handlers are the way back from a position to a value: position 17 stores a buffer
    // size of 3.
    bufferSize.OnStep([this] {
        record.bufferSize = static_cast<std::uint16_t>(kLargestBuffer - bufferSize.Position());
        MarkChanged();
    });
    interval.OnStep([this] {
        record.pollInterval = static_cast<std::uint16_t>(kLongestInterval - interval.Position());
        MarkChanged();
    });
}

void PrtConfigurationDialog::SetupWindow() {
    // Filling the controls can set off their handlers, as startForm.SetText does with EN_CHANGE.
    // Without the flag, merely opening the page would mark it as changed.
    settingUp = true;
    MpewDialog::SetupWindow();
    changed = false;
    // This leaves before record is read. With every control disabled nothing sets changed, so
    // CanClose does not write the empty record over the stored one.
    if (ShowUnreadable(*this, kUnreadable, configuration)) {
        // Defaults would look as though they were stored.
        bufferSize.SetText("");
        interval.SetText("");
        DisableAll();
        settingUp = false;
        return;
    }
    record = ReadConfiguration(configuration, model.ObjectTitle());

    // The position in the type list is the value of PrinterType, both here and in PrinterChange,
    // so the strings have to stand in the order of the enumeration.
    AddResourceStrings(type, str::kPrinterTypes, kPrinterTypeCount);
    AddResourceStrings(mode, str::kServiceModes, kServiceModeCount);
    AddResourceStrings(banner, str::kBannerTypes, kBannerTypeCount);
    type.SetSelIndex(static_cast<int>(record.printerType));
    mode.SetSelIndex(record.serviceMode);
    banner.SetSelIndex(record.bannerType);
    bufferSize.SetPosition(kLargestBuffer - record.bufferSize);
    interval.SetPosition(kLongestInterval - record.pollInterval);
    startForm.SetText(std::to_string(record.startForm));

    if (configuration.CanModify()) {
        ShowTypeControls();
    } else {
        DisableAll();
    }
    settingUp = false;
}

void PrtConfigurationDialog::DisableAll() {
    EnableItems({kCommunication, kSetRestriction, kType, kServiceMode, kBanner, kStartForm}, false);
    bufferSize.Enable(false);
    interval.Enable(false);
}

// Called again after each accepted change of type. For a type without a restriction only the text
// is emptied; the list keeps its addresses.
void PrtConfigurationDialog::ShowTypeControls() {
    const TypeControls controls = ControlsOf(record.printerType);
    EnableItem(kCommunication, controls.communication);
    EnableItem(kSetRestriction, controls.restriction);
    restrictionText.SetText(controls.restriction ? restriction.GetString(0) : "");
}

// Sets the page's own flag, which CanClose reads, together with the mark of the base class. A
// change of the restriction needs only the latter.
void PrtConfigurationDialog::MarkChanged() {
    changed = true;
    SetChanged();
}

// Replaces the record with the defaults of the new type and then asks for its port. The record has
// to change first, because RunPortDialog chooses the dialog by record.printerType. If the user
// cancels, both the record and the selection go back to the old type.
void PrtConfigurationDialog::PrinterChange() {
    if (settingUp) return;
    const int chosen = type.GetSelIndex();
    // Choosing the type that is already set must not go on, since it would reset the port settings
    // to their defaults.
    if (chosen < 0 || chosen == static_cast<int>(record.printerType)) return;
    const QXPS_PConfig old = record;
    record = PrinterDefaults(static_cast<PrinterType>(chosen), model.ObjectTitle());
    // What the other fields show stays what is stored.
    record.startForm = old.startForm;
    record.bufferSize = old.bufferSize;
    record.serviceMode = old.serviceMode;
    record.pollInterval = old.pollInterval;
    record.bannerType = old.bannerType;
    if (CommunicationsDlg()) {
        ShowTypeControls();
        return;
    }
    record = old;
    type.SetSelIndex(static_cast<int>(old.printerType));
}

// For a type without a port RunPortDialog returns true at once, and the MarkChanged here is what
// gets a bare change of type stored.
bool PrtConfigurationDialog::CommunicationsDlg() {
    QXPS_PConfig copy = record;
    if (!RunPortDialog(this, copy)) return false;
    record = copy;
    MarkChanged();
    return true;
}

void PrtConfigurationDialog::BannerChange() {
    if (settingUp) return;
    const int chosen = banner.GetSelIndex();
    if (chosen < 0 || chosen == record.bannerType) return;
    record.bannerType = static_cast<std::uint16_t>(chosen);
    MarkChanged();
}

void PrtConfigurationDialog::ModeChange() {
    if (settingUp) return;
    const int chosen = mode.GetSelIndex();
    if (chosen < 0) return;
    record.serviceMode = static_cast<std::uint16_t>(chosen);
    MarkChanged();
}

void PrtConfigurationDialog::EditChange() {
    if (settingUp) return;
    const std::string text = startForm.Text();
    const std::string kept = FormDigits(text);
    // With "300" in the field, kept is "30". Setting that text calls this handler a second time,
    // where nothing is dropped any more and 30 is stored; the outer call then has only the caret
    // and the beep left to do.
    if (kept.size() < text.size()) {
        // Which sets off this check again, with what is left.
        startForm.SetText(kept);
        // Setting the text moves the caret to the start, so it is put back behind the last digit
        // for the user to type on.
        startForm.SetSelection({static_cast<int>(kept.size()), static_cast<int>(kept.size())});
        MessageBeep();
        return;
    }
    MarkChanged();
    // An empty field is stored as form 0, as std::stoul throws on an empty string.
    record.startForm = static_cast<std::uint16_t>(kept.empty() ? 0 : std::stoul(kept));
}

void PrtConfigurationDialog::NetAddrRestrict() {
    if (!RunRestrictionDialog(this, restriction)) return;
    restrictionText.SetText(restriction.GetString(0));
    // The dialog has changed the list itself.
    SetChanged();
}

bool PrtConfigurationDialog::CanClose() {
    if (changed) StoreConfiguration(configuration, record);
    return true;
}

}  // namespace qxprtdev
