/*
 * Runs the dialog page that shows an entry's date and time stamps and the people recorded with it,
 * both described by tables that the derived page passes in. SetupWindow fills the controls, reads
 * the user's rights and enables what those rights allow. Changes stay in the controls until
 * CanClose copies the modified ones into the model and writes the model to the server. The control
 * vectors run parallel to the tables, so one index serves both.
 */
#include "pages/files/file_facts_base.h"

#include "controls/spin/date_spin_control.h"
#include "controls/spin/time_spin_control.h"
#include "dircore/names.h"
#include "dircore/select/select_object.h"
#include "framework/fatal_message_dialog.h"
#include "framework/messages.h"
#include "fsmodel/entry_model.h"
#include "pages/files/bindery_picker.h"
#include "pages/files/file_entry_readable.h"
#include "pages/files/file_object_names.h"
#include "platform/windows/control_messages.h"
#include "platform/windows/input.h"
#include "resources/pages_files/file_pages.h"
#include "resources/shared_strings.h"

namespace qxpagesc {
namespace {

// The casts are unchecked: isTime has to be the flag by which the constructor chose the control's
// class.
std::uint16_t PackedValue(const NSpinControl& control, bool isTime) {
    if (isTime) return static_cast<const NTimeSpinControl&>(control).GetTime();
    return static_cast<const NDateSpinControl&>(control).GetDate();
}

}  // namespace

// The spans do not own their tables, which have to outlive the dialog.
NFSDlgFacts::NFSDlgFacts(TWindowsObject* parent, int templateId, NModelFSEntry& model,
                         std::span<const Stamp> stamps, std::span<const Person> people,
                         const Messages& messages)
    : MpewDialog(parent, templateId),
      model(model),
      stamps(stamps),
      people(people),
      messages(messages) {
    for (const Stamp& stamp : stamps) {
        const std::uint16_t value = stamp.read(model);
        if (stamp.isTime) {
            stampControls.push_back(std::make_unique<NTimeSpinControl>(this, stamp.control, value));
        } else {
            stampControls.push_back(std::make_unique<NDateSpinControl>(this, stamp.control, value));
        }
    }
    for (const Person& person : people) {
        personEdits.push_back(std::make_unique<TEdit>(this, person.edit));
        browseButtons.push_back(std::make_unique<NBrowseButton>(this, person.browse));
        // Capturing person by reference binds the table's element, not the loop variable, so the
        // handler stays valid after the loop, and Browse can work out the index from its address.
        OnCommand(person.browse, [this, &person] { Browse(person); });
    }
}

NFSDlgFacts::~NFSDlgFacts() = default;

void NFSDlgFacts::Report(int message, int place, long code) const {
    NFatalMsgDlg::Display(str::kFileSystemModule, message, place, code);
}

void NFSDlgFacts::SetupWindow() {
    MpewDialog::SetupWindow();
    const WaitCursor wait;
    for (std::size_t index = 0; index < stamps.size(); ++index) {
        const Stamp& stamp = stamps[index];
        if (stamp.fixed) {
            stampControls[index]->HideSpinButtons();
            EnableItem(stamp.control, false);
        }
        // timeOfDate names the control that shows the time belonging to this date. When the date
        // is 0 that time control is cleared, as there is no moment to show.
        if (stamp.timeOfDate && stamp.read(model) == 0) {
            for (std::size_t time = 0; time < stamps.size(); ++time) {
                if (stamps[time].control == stamp.timeOfDate) stampControls[time]->Clear();
            }
        }
    }
    if (const ServerResult result = model.GetEffectiveRights(rights)) {
        ReportUnreadRights(messages.placeRights, result);
        PostMessage(Handle(), WM_CLOSE);
        return;
    }

    EntryObjectNames names(model);
    for (std::size_t index = 0; index < people.size(); ++index) {
        const Person& person = people[index];
        const EntryObjectNames::Found found = names.NameOf(person.read(model));
        // A missing object only brings a message, and the page opens with the name that was found
        // for it. Any other error closes the page.
        if (found.missing) {
            ShowInformation(person.missing);
        } else if (found.code) {
            Report(messages.cannotInit, person.placeRead, found.code);
            PostMessage(Handle(), WM_CLOSE);
            return;
        }
        personEdits[index]->SetText(found.name);
        // StorePeople goes by this flag, so filling the edit must not count as a change.
        personEdits[index]->ClearModify();
    }
    if (!SetupOwn()) {
        PostMessage(Handle(), WM_CLOSE);
        return;
    }
    EnableControls();
    // Set last, so that notifications caused by filling the controls do not mark the page as
    // changed. The early returns above leave it false.
    ready = true;
}

// Also called after a failed write, when the rights may have shrunk. Fixed stamps are skipped, so
// they stay disabled as SetupWindow left them.
void NFSDlgFacts::EnableControls() {
    const bool canEdit = CanEdit();
    const bool super = UserRights(kFileRightSupervisor);
    for (const Stamp& stamp : stamps) {
        if (!stamp.fixed) EnableItem(stamp.control, stamp.needsSupervisor ? super : canEdit);
    }
    for (const Person& person : people) {
        EnableItems({person.edit, person.browse}, person.needsSupervisor ? super : canEdit);
    }
}

bool NFSDlgFacts::IsChange(int control, int notification) const {
    if (notification != EN_CHANGE) return false;
    for (const Stamp& stamp : stamps) {
        if (stamp.control == control) return true;
    }
    for (const Person& person : people) {
        if (person.edit == control) return true;
    }
    return false;
}

void NFSDlgFacts::WMCommand(TMessage& message) {
    if (ready && IsChange(message.Id(), message.Notification())) SetChanged();
    MpewDialog::WMCommand(message);
}

void NFSDlgFacts::Browse(const Person& person) {
    // The index is the distance from the start of the table, so person has to be an element of it:
    // the third element gives 2.
    const std::size_t index = static_cast<std::size_t>(&person - people.data());
    TEdit& edit = *personEdits[index];
    const EntryObjectNames names(model);
    std::string chosen;
    if (names.UsesDirectory()) {
        // The first browse starts in the container of the volume's object, later ones where the
        // last one ended.
        if (browseContext.empty()) browseContext = ParentName(model.DSVolumeName());
        const NFlatBrowserXfer picked = SelectObjects(this, {.context = browseContext}, false);
        if (!picked.context.empty()) browseContext = picked.context;
        if (!picked.names.empty()) chosen = picked.names.front();
    } else {
        NDlgBindUserGroup picker(this, model, /*multiple=*/false, /*includeSupervisor=*/true);
        if (picker.Execute() == IDOK && !picker.Chosen().empty())
            chosen = picker.Chosen().front().name;
    }
    if (!chosen.empty()) {
        edit.SetText(chosen);
        // Setting the text from code does not count as typing, and without the flag StorePeople
        // would skip the new name.
        edit.SetModified();
        SetChanged();
    }
    browseButtons[index]->Focus();
}

// Changes the model alone; nothing reaches the server before CanClose calls Write.
bool NFSDlgFacts::StoreStamps() {
    for (std::size_t index = 0; index < stamps.size(); ++index) {
        const NSpinControl& control = *stampControls[index];
        if (control.IsModified() && !stamps[index].fixed)
            stamps[index].write(model, PackedValue(control, stamps[index].isTime));
    }
    return true;
}

// Returns false when the page should stay open. A name that cannot be resolved is reported and its
// person left unwritten, but the loop goes on: with nameRefuses set, a bad first name and a good
// second one store the second and still return false. Without nameRefuses the same input returns
// true.
bool NFSDlgFacts::StorePeople() {
    EntryObjectNames names(model);
    bool stored = true;
    for (std::size_t index = 0; index < people.size(); ++index) {
        const TEdit& edit = *personEdits[index];
        if (!edit.IsModified()) continue;
        ObjectId id = 0;
        const std::string name = edit.Text();
        // An emptied edit skips the lookup and stores the id 0.
        const int result = name.empty() ? 0 : names.IdOf(name, id);
        // The connection has told why the server cannot be reached, and the write would only meet
        // it again.
        if (NConnectionID::HasTold(result)) return false;
        if (result) {
            Report(messages.write.cannotSave, people[index].placeStore, result);
            stored = !messages.nameRefuses && stored;
            continue;
        }
        people[index].write(model, id);
    }
    return stored;
}

// The spin controls are checked first, even on an unchanged page. The model is then filled before
// the single Write, and a refusal from StoreOwn or StorePeople stops short of it.
bool NFSDlgFacts::CanClose() {
    for (const auto& control : stampControls) {
        if (!control->CanClose()) return false;
    }
    if (!GetChanged()) return true;
    const WaitCursor wait;
    StoreStamps();
    if (!StoreOwn() || !StorePeople()) return false;

    const ServerResult result = model.Write();
    if (result == kSuccess) return true;
    // The page stays open with the rights that remain, and the controls are enabled afresh to
    // match them.
    rights = ReportFailedWrite(model, result, messages.write, rights);
    EnableControls();
    return false;
}

}  // namespace qxpagesc
