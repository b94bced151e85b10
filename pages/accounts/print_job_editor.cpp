#include "pages/accounts/print_job_editor.h"

#include "client/qxnet/objects.h"
#include "client/qxpsrv/print_definitions.h"
#include "client/qxpsrv/print_jobs.h"
#include "dircore/model_ds.h"
#include "dircore/select/select_object.h"
#include "framework/messages.h"
#include "pages/accounts/print_definition_page.h"
#include "pages/accounts/print_jobs_page.h"
#include "platform/system/text.h"
#include "platform/windows/control_messages.h"
#include "platform/windows/input.h"
#include "resources/pages_accounts/print_jobs.h"

using namespace print_job_editor;

using qxpagesb::ForEachScanned;

namespace {

constexpr auto kConfigMode = PrintConfigMode::kDirectoryObject;

constexpr std::uint16_t kMostCopies = 65000;
constexpr std::uint16_t kLargestTab = 18;
constexpr std::uint16_t kLongestTimeout = 1000;
constexpr unsigned kUsualTab = 8;
constexpr unsigned kUsualTimeout = 5;
constexpr int kLocalPrinters = 9;

// In characters; a field of the record may keep fewer, which OK then refuses.
constexpr int kNameLength = 32;
constexpr int kDestinationLength = 256;
constexpr int kDefinitionLength = 33;
constexpr int kFormLength = 12;
constexpr int kBannerLength = 12;

/// The value, or `usual` when it is 0 or above `most`.
unsigned OrUsual(unsigned value, unsigned most, unsigned usual) {
    return value == 0 || value > most ? usual : value;
}

/// Puts the text into the record's field; refuses one that does not fit, and gives its control
/// the focus.
template <std::size_t N>
bool PutText(std::array<char, N>& field, std::string_view text, const TWindowsObject& control) {
    if (SetFieldText(field, text)) return true;
    MessageErr(str::kJobTextTooLong, &control);
    return false;
}

/// Fills the list from a scan: the none entry stands for "(NONE)" and is always there, and so is
/// `wanted`, which is selected. Without `wanted`, nothing is selected.
template <typename First, typename Next>
void FillList(const TComboBox& list, First first, Next next, std::string_view wanted) {
    const std::string none = ResourceString(str::kNoDefinition);
    ForEachScanned(first, next, [&](const std::string& text) {
        list.AddString(EqualsIgnoringCase(text, kNoPrintDefinition) ? none : text);
    });
    if (list.FindExactString(none) < 0) list.AddString(none);
    if (wanted.empty()) return;
    const std::string shown =
        EqualsIgnoringCase(wanted, kNoPrintDefinition) ? none : std::string(wanted);
    int index = list.FindExactString(shown);
    if (index < 0) index = list.AddString(shown);
    list.SetSelIndex(index);
}

}  // namespace

NPrtJobDetailsDialog::NPrtJobDetailsDialog(NPrtJobConfigDialog* page, NModelDS& model,
                                           std::string_view name, std::string_view owner,
                                           const PrintJobRecord& record)
    : NDialog(page, kTemplate, page->GetModule()),
      page(*page),
      model(model),
      name(name),
      owner(owner),
      isNew(name.empty()),
      record(record),
      nameEdit(this, kName, kNameLength + 1),
      copies(this, kCopies, 5, kMostCopies, 1),
      fileContents(this, kFileContents),
      tabSize(this, kTabSize, 2, kLargestTab, 1),
      localPrinter(this, kLocalPrinter),
      destination(this, print_job_editor::kDestination, kDestinationLength + 1),
      device(this, kDevice, kDefinitionLength + 1),
      mode(this, print_job_editor::kMode, kDefinitionLength + 1),
      form(this, kForm, kFormLength + 1),
      bannerName(this, kBannerName, kBannerLength + 1),
      bannerFile(this, kBannerFile, kBannerLength + 1),
      timeout(this, kTimeout, 4, kLongestTimeout, 1) {
    OnCommand(kOk, &NPrtJobDetailsDialog::SaveButton);
    OnCommand(kPrintBanner, &NPrtJobDetailsDialog::EnableBanner);
    OnCommand(kEnableTimeout, &NPrtJobDetailsDialog::EnableTimeout);
    OnCommand(kBrowse, &NPrtJobDetailsDialog::Browse);
    OnChild(kFileContents, CBN_SELCHANGE, &NPrtJobDetailsDialog::EnableTabSize);
    OnChild(print_job_editor::kDestination, EN_CHANGE, &NPrtJobDetailsDialog::FillDefinitionLists);
    OnChild(kDevice, CBN_KILLFOCUS, &NPrtJobDetailsDialog::DeviceLeft);
    OnChild(print_job_editor::kMode, CBN_KILLFOCUS, &NPrtJobDetailsDialog::ModeLeft);
    BindHelp(kHelp, isNew ? help::kNewPrintJob : help::kModifyPrintJob);
}

void NPrtJobDetailsDialog::SetupWindow() {
    NDialog::SetupWindow();
    ShowRecord();
}

void NPrtJobDetailsDialog::ShowRecord() {
    nameEdit.SetText(name);
    nameEdit.SetReadOnly(!isNew);

    copies.Show(OrUsual(record.copies, kMostCopies, 1));
    fileContents.AddString(ResourceString(str::kTextContents));
    fileContents.AddString(ResourceString(str::kByteStream));
    fileContents.SetSelIndex(record.flags & kJobTextFile ? 0 : 1);
    tabSize.Show(OrUsual(record.tabSize, kLargestTab, kUsualTab));
    EnableTabSize();

    CheckItem(kFormFeed, !(record.flags & kJobNoFormFeed));
    CheckItem(kNotify, record.flags & kJobNotify);
    CheckItem(kAutoEnd, record.flags & kJobAutoEndCapture);
    for (int printer = 1; printer <= kLocalPrinters; ++printer) {
        localPrinter.AddString("lpt" + std::to_string(printer));
    }
    localPrinter.SetSelIndex(std::clamp<int>(record.localPrinter, 1, kLocalPrinters) - 1);

    firstDevice = FieldText(record.device);
    firstMode = FieldText(record.mode);
    firstForm = FieldText(record.formName);
    chosenMode = firstMode;
    std::string_view shown = FieldText(record.destination);
    if (shown.starts_with('.')) shown.remove_prefix(1);
    // Which fills the lists.
    destination.SetText(shown);

    CheckItem(kPrintBanner, record.flags & kJobPrintBanner);
    bannerName.SetText(FieldText(record.bannerName));
    bannerFile.SetText(FieldText(record.bannerFileName));
    EnableBanner();

    CheckItem(kEnableTimeout, record.flags & kJobTimeout);
    timeout.Show(OrUsual(record.timeoutCount, kLongestTimeout, kUsualTimeout));
    EnableTimeout();
    // The name of a configuration that exists stays as it is.
    if (!isNew) FocusItem(kCopies);
}

void NPrtJobDetailsDialog::EnableBanner() const {
    EnableItems({kBannerName, kBannerFile, kBannerNameLabel, kBannerFileLabel},
                IsItemChecked(kPrintBanner));
}

void NPrtJobDetailsDialog::EnableTimeout() const {
    EnableItems({kTimeout, kTimeoutLabel}, IsItemChecked(kEnableTimeout));
}

void NPrtJobDetailsDialog::EnableTabSize() const {
    EnableItems({kTabSize, kTabSizeLabel}, fileContents.GetSelIndex() == 0);
}

// The lists of the printer definitions.

void NPrtJobDetailsDialog::FillDefinitionLists() {
    device.ClearList();
    mode.ClearList();
    form.ClearList();
    form.SetText("");
    std::string text = destination.Text();
    if (text.empty()) return;
    if (!text.starts_with('.')) text.insert(0, ".");
    const ContextHandle context = page.DefinitionContext();
    if (QXPSPDFLOCATEDBANDSETCONTEXT(kConfigMode, context, text)) return;

    FillList(
        device,
        [&](ScanHandle& scan, std::string& found) {
            return QXPSPDFGETFIRSTDEVICE(kConfigMode, context, scan, found);
        },
        QXPSPDFGETNEXTDEVICE, firstDevice);
    if (device.GetSelIndex() >= 0 && !firstDevice.empty()) {
        FillModes(firstDevice, firstMode);
    } else {
        mode.AddString(ResourceString(str::kNoDefinition));
    }
    FillList(
        form,
        [&](ScanHandle& scan, std::string& found) {
            std::uint16_t number = 0, length = 0, width = 0;
            return QXPSPDFGETFIRSTFORM(kConfigMode, context, scan, found, number, length, width);
        },
        [](ScanHandle scan, std::string& found) {
            std::uint16_t number = 0, length = 0, width = 0;
            return QXPSPDFGETNEXTFORM(scan, found, number, length, width);
        },
        firstForm.empty() ? std::string(kNoPrintDefinition) : firstForm);
    firstDevice.clear();
    firstMode.clear();
    firstForm.clear();
}

void NPrtJobDetailsDialog::FillModes(std::string_view of, std::string_view chosen) {
    const ContextHandle context = page.DefinitionContext();
    FillList(
        mode,
        [&](ScanHandle& scan, std::string& found) {
            return QXPSPDFGETFIRSTMODE(kConfigMode, context, of, scan, found);
        },
        QXPSPDFGETNEXTMODE, chosen);
}

void NPrtJobDetailsDialog::DeviceLeft() {
    const int selected = device.GetSelIndex();
    if (selected < 0) return;
    const WaitCursor wait;
    mode.ClearList();
    FillModes(device.GetString(selected), "");
    int index = chosenMode.empty() ? -1 : mode.FindExactString(chosenMode);
    if (index < 0 && EqualsIgnoringCase(chosenMode, kNoPrintDefinition)) {
        index = mode.FindExactString(ResourceString(str::kNoDefinition));
    }
    mode.SetSelIndex(index < 0 ? 0 : index);
}

void NPrtJobDetailsDialog::ModeLeft() {
    if (mode.GetSelIndex() >= 0) chosenMode = mode.GetSelString();
}

void NPrtJobDetailsDialog::Browse() {
    const std::optional<std::string> chosen = SelectObject(
        this, {.context = model.GetParentContextString(), .classes = {"Printer", "Queue"}});
    if (chosen) destination.SetText(*chosen);
}

// Saving.

void NPrtJobDetailsDialog::SaveButton() {
    if (isNew) name = nameEdit.Text();
    if (name.empty()) {
        MessageErr(str::kEnterConfigurationName, &nameEdit);
        return;
    }
    if (isNew && !page.CheckForDup(name, owner)) {
        MessageErr(str::kDuplicateJobName, &nameEdit);
        return;
    }
    const std::optional<PrintJobRecord> built = BuildRecord();
    if (!built) return;
    if (const int result = QXPSJOBWRITE(kConfigMode, NModelDS::context, owner, name, *built)) {
        if (isNew && IsResult(result, kErrDefinitionChanged)) {
            // Another workstation has added one of this name since the list was read.
            MessageErr(str::kDuplicateJobName, &nameEdit);
        } else if (IsResult(result, kErrDefinitionChanged)) {
            ShowMessage(str::kJobChangedElsewhere, MB_OK | MB_ICONEXCLAMATION);
        } else {
            ShowMessage({str::kCannotWriteJob, unsigned{ToServerResult(result)}}, MB_OK);
        }
        return;
    }
    if (isNew) page.AddJob(name, owner, NPrtJobConfigDialog::kMayModify, /*blankIcon=*/true);
    EndWith(IDOK);
}

std::optional<PrintJobRecord> NPrtJobDetailsDialog::BuildRecord() {
    PrintJobRecord built;
    if (!CheckNumbers()) return std::nullopt;
    built.copies = static_cast<std::uint16_t>(copies.ValidVal());
    if (fileContents.GetSelIndex() == 0) built.flags |= kJobTextFile;
    built.tabSize = static_cast<std::uint8_t>(tabSize.ValidVal());
    if (!IsItemChecked(kFormFeed)) built.flags |= kJobNoFormFeed;
    if (IsItemChecked(kNotify)) built.flags |= kJobNotify;
    built.localPrinter = static_cast<std::uint8_t>(localPrinter.GetSelIndex() + 1);
    if (IsItemChecked(kAutoEnd)) built.flags |= kJobAutoEndCapture;

    if (!ResolveDestination(built)) return std::nullopt;

    std::string formName = form.Text();
    if (EqualsIgnoringCase(formName, ResourceString(str::kNoDefinition))) formName.clear();
    if (!PutText(built.device, ChosenDefinition(device), device) ||
        !PutText(built.mode, ChosenDefinition(mode), mode) ||
        !PutText(built.formName, formName, form)) {
        return std::nullopt;
    }

    if (IsItemChecked(kPrintBanner)) built.flags |= kJobPrintBanner;
    if (!PutText(built.bannerName, bannerName.Text(), bannerName) ||
        !PutText(built.bannerFileName, bannerFile.Text(), bannerFile)) {
        return std::nullopt;
    }
    if (IsItemChecked(kEnableTimeout)) built.flags |= kJobTimeout;
    built.timeoutCount = static_cast<std::uint16_t>(timeout.ValidVal());
    built.flags |= kJobSaved;
    return built;
}

/// Those that are disabled keep what they show, which is always a number in range.
bool NPrtJobDetailsDialog::CheckNumbers() {
    for (MyIntEdit* number : {&copies, &tabSize, &timeout}) {
        if (number->IsEnabled() && !number->IsValid()) {
            number->ReportRange();
            return false;
        }
    }
    return true;
}

bool NPrtJobDetailsDialog::ResolveDestination(PrintJobRecord& built) {
    const std::string text = destination.Text();
    if (text.empty()) {
        MessageErr(str::kEnterPrinterOrQueue, &destination);
        return false;
    }
    std::string fullName;
    DsObjectInfo info;
    if (QXDSReadObjectInfo(NModelDS::context, text, &fullName, &info)) {
        MessageErr(str::kPrinterOrQueueNotFound, &destination);
        return false;
    }
    if (EqualsIgnoringCase(info.baseClass, "Printer")) {
        built.flags |= kJobToPrinter;
    } else if (!EqualsIgnoringCase(info.baseClass, "Queue")) {
        MessageErr(str::kEnterPrinterOrQueue, &destination);
        return false;
    }
    if (!fullName.starts_with('.')) fullName.insert(0, ".");
    return PutText(built.destination, fullName, destination);
}

std::string NPrtJobDetailsDialog::ChosenDefinition(const TComboBox& list) const {
    const std::string chosen = list.GetSelString();
    if (chosen.empty() || EqualsIgnoringCase(chosen, ResourceString(str::kNoDefinition))) {
        return kNoPrintDefinition;
    }
    return chosen;
}
