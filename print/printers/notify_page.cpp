/*
 * Edits the Notify attribute as a grid of names with two delays each. SetupWindow copies the
 * values into entries, and from then on row n of the grid shows entries[n]; Insert and Delete
 * change both together, so rows must come and go only through them. A value that names the printer
 * object itself stands for the job owner: it is shown as ownerText, kept in row 0 and tied to a
 * check box. CanClose rewrites the whole attribute from entries if anything was changed.
 */
#include "print/printers/notify_page.h"

#include <ranges>

#include "dircore/classes.h"
#include "dircore/select/select_object.h"
#include "dirhelpers/same_object.h"
#include "framework/resources.h"
#include "pagectl/fields/unreadable_note.h"
#include "platform/system/format.h"
#include "platform/system/text.h"
#include "resources/print_printers/printers.h"
#include "schema/lists/typed_lists.h"

namespace qxprtdev {
namespace {

using namespace printer_notify;

enum Column { kName, kFirstColumn, kNextColumn, kColumnCount };
// These are shares of the grid's width, not pixels. They add up to 325, so a width of 650 gives
// columns of 450, 100 and 100.
constexpr int kColumnWidths[kColumnCount] = {225, 50, 50};

constexpr int kSecondsPerMinute = 60;
constexpr int kMostMinutes = 60;
constexpr int kLeastMinutes = 1;
constexpr std::uint32_t kNewFirst = 1 * kSecondsPerMinute;
constexpr std::uint32_t kNewNext = 5 * kSecondsPerMinute;

// Cuts off what is left over a full minute: 90 seconds show as 1, though the entry still holds 90.
// The number is padded to two characters.
std::string Minutes(std::uint32_t seconds) {
    return Format("%2d", static_cast<int>(seconds / kSecondsPerMinute));
}

}  // namespace

PrtNotifyDialog::PrtNotifyDialog(TWindowsObject* window, NModelDSDetails& model)
    : MpewDialog(window, kTemplate),
      model(model),
      notify(model.List("Notify")),
      grid(this, LBS_NOTIFY | LBS_MULTIPLESEL, kGrid, kColumnCount, kGrid),
      first(this, kFirst, kFirstSpin, SpinChoice::Numbers(kMostMinutes, kLeastMinutes)),
      next(this, kNext, kNextSpin, SpinChoice::Numbers(kMostMinutes, kLeastMinutes)),
      ownerText(ResourceString(str::kJobOwner)) {
    OnChild(kGrid, LBN_SELCHANGE, &PrtNotifyDialog::SelectionChanged);
    // Coming back to the grid offers no more than the selection did: a change that the network
    // would refuse at OK is not offered.
    OnChild(kGrid, LBN_SETFOCUS,
            [this] { EnableSettings(grid.CountSelects() > 0 && MayChangeSettings()); });
    OnCommand(kAdd, &PrtNotifyDialog::AddClubRow);
    OnCommand(kDelete, &PrtNotifyDialog::DeleteClubRow);
    OnChild(kJobOwner, BN_CLICKED, &PrtNotifyDialog::CBJobOwner);
    first.OnStep([this] { Step(true); });
    next.OnStep([this] { Step(false); });
}

void PrtNotifyDialog::SetupWindow() {
    MpewDialog::SetupWindow();
    changed = false;
    // An empty list would look as though nobody were told.
    ShowUnreadable(*this, kUnreadable, notify);
    // The owner's entry is held back until the others are in and is then inserted at row 0, since
    // HasOwnerRow looks at the first entry only.
    std::optional<Entry> owner;
    for (const DsValue& value : notify.Values()) {
        const auto& name = std::get<Typed_Name_T>(value);
        Entry entry{name.objectName, false, name.level, name.interval};
        // CanClose does the reverse of this and writes the object's name again in place of
        // ownerText.
        if (EqualsIgnoringCase(name.objectName, model.ObjectName())) {
            entry.name = ownerText;
            entry.isOwner = true;
            owner = entry;
            continue;
        }
        Insert(static_cast<int>(entries.size()), entry);
    }
    // The width of a vertical scroll bar is left free, so that the columns still fit once the rows
    // need one.
    const int width = GetClientRect(grid.Handle()).Width() - GetSystemMetrics(SM_CXVSCROLL);
    int total = 0;
    for (const int share : kColumnWidths) total += share;
    for (int column = 0; column < kColumnCount; ++column) {
        grid.SetColWidth(column, width * kColumnWidths[column] / total);
    }
    grid.FitColWidth(0);
    if (owner) {
        CheckItem(kJobOwner);
        Insert(0, *owner);
    }
    EnableItem(kAdd, notify.CanModify());
    EnableItem(kJobOwner, notify.CanModify());
    grid.ClearSelects();
    grid.Redraw();
    ClearSettings();
}

// The strings are added in the order of Column. The row may equal the number of entries, which
// appends; the entry is moved only after its texts have been read.
void PrtNotifyDialog::Insert(int row, Entry entry) {
    grid.AddRow(row);
    grid.AddString(entry.name);
    grid.AddString(Minutes(entry.first));
    grid.AddString(Minutes(entry.next));
    grid.FitColWidth(0);
    entries.insert(entries.begin() + row, std::move(entry));
}

// The rows below move up by one, so row numbers gathered earlier are no longer valid for them.
void PrtNotifyDialog::Delete(int row) {
    grid.DeleteRow(row);
    entries.erase(entries.begin() + row);
}

void PrtNotifyDialog::ShowDelays(int row) {
    grid.ClearCell(row, kFirstColumn);
    grid.AddString(Minutes(entries[row].first), row, kFirstColumn);
    grid.ClearCell(row, kNextColumn);
    grid.AddString(Minutes(entries[row].next), row, kNextColumn);
}

bool PrtNotifyDialog::OnList(std::string_view name) const {
    // An empty name counts as listed, which makes AddClubRow pass over it.
    if (name.empty()) return true;
    if (name == ownerText) return HasOwnerRow();
    return std::ranges::any_of(entries, [&](const Entry& entry) {
        // The owner's row holds ownerText and not the name of an object, so it is left out of the
        // comparison.
        return !entry.isOwner && DSObjCmp(model.Context(), entry.name, name) == kSuccess;
    });
}

void PrtNotifyDialog::MarkChanged() {
    changed = true;
    SetChanged();
}

// The delays and the Delete button need rights to both attributes, whereas SetupWindow enables Add
// and the owner's check box by the rights to Notify alone.
bool PrtNotifyDialog::MayChangeSettings() const {
    return model.List("Operator").CanModify() && notify.CanModify();
}

void PrtNotifyDialog::EnableSettings(bool enable) {
    first.Enable(enable);
    next.Enable(enable);
    EnableItem(kDelete, enable);
}

/// Without a row there are no delays to show.
void PrtNotifyDialog::ClearSettings() {
    EnableSettings(false);
    first.SetText("");
    next.SetText("");
}

// The spins show the delays of the one row that GetNextSelect returns, even when several are
// selected; a step then sets all the selected rows.
void PrtNotifyDialog::SelectionChanged() {
    const int row = grid.GetNextSelect();
    const bool enable = row != NClub::kNoRow && MayChangeSettings();
    if (!enable) return ClearSettings();
    EnableSettings(true);
    // The spin lists run from 60 minutes down to 1, so a delay of 300 seconds, 5 minutes, is
    // position 55.
    first.SetPosition(kMostMinutes - static_cast<int>(entries[row].first / kSecondsPerMinute));
    next.SetPosition(kMostMinutes - static_cast<int>(entries[row].next / kSecondsPerMinute));
}

void PrtNotifyDialog::AddClubRow() {
    SelectOptions options{.context = model.GetParentContextString(),
                          .classes = {std::string(classes::kUser), std::string(classes::kGroup),
                                      std::string(classes::kOrganizationalUnit),
                                      std::string(classes::kOrganization)}};
    const NFlatBrowserXfer chosen = SelectObjects(this, std::move(options));
    // The owner's row stays the first.
    int row = IsItemChecked(kJobOwner) && HasOwnerRow() ? 1 : 0;
    for (const std::string& name : chosen.names) {
        // Asked afresh for each name, after the earlier ones have been inserted, so a name that
        // was chosen twice is added once.
        if (OnList(name)) continue;
        Insert(row, {name, false, kNewFirst, kNewNext});
        if (IsItemChecked(kJobOwner)) ++row;
        MarkChanged();
    }
    grid.Redraw();
}

void PrtNotifyDialog::DeleteClubRow() {
    const std::vector<int> selected = grid.SelectedRows();
    if (selected.empty()) return;
    grid.DisableUpdate();
    bool ownerDeleted = false;
    // Goes from the bottom up so that the remaining row numbers stay right. With rows 1 and 3
    // selected, deleting 1 first would turn the old row 3 into row 2. This relies on SelectedRows
    // giving the rows in ascending order.
    for (const int row : selected | std::views::reverse) {
        // Has to be read before Delete erases the entry. The check box is cleared further down, so
        // that it agrees with the list again.
        ownerDeleted = ownerDeleted || entries[row].isOwner;
        Delete(row);
        MarkChanged();
    }
    ClearSettings();
    grid.EnableUpdate();
    if (ownerDeleted) CheckItem(kJobOwner, false);
}

// Brings row 0 in line with the check box. If the two already agree, nothing is done and the page
// is not marked as changed.
void PrtNotifyDialog::CBJobOwner() {
    const bool checked = IsItemChecked(kJobOwner);
    if (checked && !HasOwnerRow()) {
        Insert(0, {ownerText, true, kNewFirst, kNewNext});
    } else if (!checked && HasOwnerRow()) {
        Delete(0);
    } else {
        return;
    }
    grid.Redraw();
    MarkChanged();
}

void PrtNotifyDialog::Step(bool isFirst) {
    const std::vector<int> selected = grid.SelectedRows();
    if (selected.empty()) return;
    const SpinChoice& choice = isFirst ? first : next;
    // Turns the position back into seconds: position 55 gives (60 - 55) * 60 = 300.
    const auto seconds =
        static_cast<std::uint32_t>((kMostMinutes - choice.Position()) * kSecondsPerMinute);
    grid.DisableUpdate();
    // Only the delay that was stepped; the other keeps its seconds.
    for (const int row : selected) {
        (isFirst ? entries[row].first : entries[row].next) = seconds;
        ShowDelays(row);
    }
    grid.EnableUpdate();
    MarkChanged();
}

bool PrtNotifyDialog::CanClose() {
    if (!changed) return true;
    // The list is emptied and built anew, which is how deleted rows disappear from the attribute.
    // Rows that were not stepped go back with the exact seconds they came with, even where the
    // grid showed rounded minutes.
    notify.DeleteAll();
    for (const Entry& entry : entries) {
        const std::string name = entry.isOwner ? model.ObjectName() : entry.name;
        notify.AddValue(Typed_Name_T{name, entry.first, entry.next});
    }
    return true;
}

}  // namespace qxprtdev
