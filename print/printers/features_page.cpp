/*
 * Shows and stores the printer's features. The fields described by kFields are left to FieldPage,
 * while the memory size is handled here as a number. On closing, the base goes first and may
 * refuse; only then is an edited memory size checked and written.
 */
#include "print/printers/features_page.h"

#include "framework/messages.h"
#include "pagectl/fields/unreadable_note.h"
#include "platform/system/text.h"
#include "resources/pagectl/fields.h"
#include "resources/print_printers/printers.h"
#include "schema/lists/typed_lists.h"

namespace qxprtdev {
namespace {

using namespace printer_features;

/// As many as the largest number that the directory keeps has.
constexpr int kMemoryDigits = 10;

}  // namespace

PrtFeaturesDialog::PrtFeaturesDialog(TWindowsObject* window, NModelDSDetails& model)
    : FieldPage(window, kTemplate, model, kFields),
      memory(this, kMemory, kMemoryDigits + 1, EditMode::kDigits) {}

void PrtFeaturesDialog::SetupWindow() {
    FieldPage::SetupWindow();
    const IntList& list = List<IntList>("Memory");
    // Empty fields would look as though the printer had no such features.
    ShowUnreadable(*this, identification::kUnreadable, !MayReadFields() || !list.CanRead());
    memory.Load(list.IsEmpty() ? "" : std::to_string(list.Get()));
    if (!list.CanModify()) memory.SetReadOnly();
}

bool PrtFeaturesDialog::CanClose() {
    if (!FieldPage::CanClose()) return false;
    // An untouched field stops here. Otherwise one that is empty because its value could not be
    // read would go on to DeleteAll.
    if (!memory.isChanged()) return true;
    IntList& list = List<IntList>("Memory");
    const std::string text = memory.Text();
    if (text.empty()) {
        list.DeleteAll();
        return true;
    }
    const std::optional<std::int64_t> kilobytes = ParseInteger(text);
    // Ten digits can reach 9999999999, well above the 2147483647 that the list's type holds, so
    // the number is parsed in 64 bits and checked before the cast.
    if (!kilobytes || *kilobytes > INT32_MAX) {
        ShowWarning(str::kInvalidEntry);
        memory.Focus();
        return false;
    }
    list.Set(static_cast<std::int32_t>(*kilobytes));
    return true;
}

}  // namespace qxprtdev
