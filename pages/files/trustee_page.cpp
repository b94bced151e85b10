/*
 * Shows the trustees of a file, a directory or a volume with their rights, and the filter of
 * inherited rights, and edits them in memory until CanClose writes them to the server. SetupWindow
 * reads all of this first, along with the user's own rights, and settles whether the server has
 * the old rights and whether names come from the directory or from the bindery. Each line of the
 * list carries its trustee's object ID, by which the selected lines lead to the entries in
 * `trustees`. A change goes to `trustees` or `filter`, is noted with SetChanged, and is then shown
 * by CheckBoxes, CheckMaskBoxes and EnableControls.
 */
#include "pages/files/trustee_page.h"

#include <ranges>
#include <utility>

#include "client/qxcalls/bindery.h"
#include "client/qxnet/names.h"
#include "client/qxnet/objects.h"
#include "controls/buttons/mask_check_box.h"
#include "controls/shown_meanwhile.h"
#include "dircore/model_ds.h"
#include "dircore/names.h"
#include "dircore/select/flat_browser.h"
#include "framework/list_box.h"
#include "framework/messages.h"
#include "framework/translation/translation.h"
#include "pages/files/bindery_picker.h"
#include "pages/files/effective_rights_page.h"
#include "pages/files/file_entry_readable.h"
#include "platform/system/text.h"
#include "platform/windows/control_messages.h"
#include "platform/windows/drawing.h"
#include "platform/windows/input.h"
#include "resources/pages_files/file_pages.h"
#include "resources/pictures/pictures.h"
#include "resources/shared_strings.h"

using namespace fs_trustees;

namespace qxpagesc {
namespace {

// Tells an error report which step failed. MessageOf also chooses between two texts by it.
enum Place {
    kPlaceFilter = 24,
    kPlaceWrite = 25,
    kPlaceSave = 26,
    kPlaceOwnRightsOfDirectory = 33,
    kPlaceOwnRightsOfFile = 34,
    kPlaceReadTrustees = 35,
    kPlaceOwnRightsOfVolume = 36,
    kPlaceAddLine = 37,
    kPlaceAddID = 40,
    kPlaceAddBinderyLine = 42,
    kPlaceAddBinderyID = 44,
    kPlaceDelete = 57,
    kPlaceListDirectoryLine = 64,
    kPlaceListInfo = 65,
    kPlaceListName = 66,
    kPlaceListBinderyLine = 69,
    kPlaceListBinderyName = 70,
    kPlaceDroppedLine = 91,
    kPlaceDroppedInfo = 92,
    kPlaceDroppedID = 93,
    kPlaceUserName = 100,
};

/// What a new trustee may do: read and see the files; on servers of type 0 also open them.
constexpr FileRights kNewTrusteeRights = kFileRightRead | kFileRightFileScan;
constexpr FileRights kOldNewTrusteeRights = kNewTrusteeRights | kFileRightOpen;

/// The names that stand for no object of their own class.
bool IsPseudoObject(std::string_view name) {
    // AddListedTrustee takes the picture of such a name from the name itself, as there is no
    // object to read. [Root] matches in any case, the other two only as written here.
    return name == "[Public]" || name == "[Supervisor]" || EqualsIgnoringCase(name, "[Root]");
}

/// A failure while the list is built, or while trustees are added.
int MessageOf(int place) {
    // Only the listing places that reach AddLine or PictureOf are named. The steps that look up a
    // name while listing give their text themselves.
    const bool listing = place == kPlaceListDirectoryLine || place == kPlaceListInfo ||
                         place == kPlaceListBinderyLine;
    return listing ? str::kCannotListFileTrustees : str::kCannotAddFileTrustees;
}

// Any type but a user, kAny included, gets the group's picture.
Bitmap BinderyPicture(BinderyType type) {
    return LoadBitmap(ConsoleResources(),
                      type == BinderyType::kUser ? bitmaps::kBinderyUser : bitmaps::kBinderyGroup);
}

}  // namespace

// `newTrustees` are names in the directory, which are added once the window has listed the present
// trustees. They are not used on the bindery route.
NDlgTrustee::NDlgTrustee(TWindowsObject* parent, NModelFSEntry& entry, EntryKind kind,
                         bool standAlone, std::vector<std::string> newTrustees)
    : MpewDialog(parent, standAlone ? kDialogTemplate : kPageTemplate, nullptr, standAlone),
      entry(&entry),
      kind(kind),
      standAlone(standAlone),
      newTrustees(std::move(newTrustees)),
      list(this, kTrustees) {
    // This box stands apart from kFilter, so no command is bound to it and CheckMaskBoxes does not
    // touch it.
    MakeChild<NMaskCheckBox>(kFilterSupervisor);
    for (const fs_rights::Right& right : kFilter) MakeChild<NMaskCheckBox>(right.control);
    OnChild(kTrustees, LBN_SELCHANGE, [this] {
        EnableControls();
        CheckBoxes();
    });
    OnMessage(kListReturnMessage, [this](TMessage& message) {
        if (message.wParam == kTrustees) NLBITReturn();
    });
    OnCommand(kAdd, &NDlgTrustee::AddButtonProc);
    OnCommand(kDelete, &NDlgTrustee::DelButtonProc);
    OnCommand(kEffectiveRights, &NDlgTrustee::EffRightsButtonProc);
    for (int index = 0; index < fs_rights::kRightCount; ++index) {
        OnCommand(kRights[index].control, [this, index] { ChangeCheck(index); });
    }
    for (int index = 0; index < std::ssize(kFilter); ++index) {
        OnCommand(kFilter[index].control, [this, index] { ChangeMaskCheck(index); });
    }
    if (standAlone) BindHelp(kHelp, help::kFileTrusteesDialog);
}

NDlgTrustee::~NDlgTrustee() = default;

// Holds only once SetupWindow has set the server's type in `generation`, as does
// AccessControlBits.
FileRights NDlgTrustee::NewTrusteeRights() const {
    return generation.HasOldRights() ? kOldNewTrusteeRights : kNewTrusteeRights;
}

FileRights NDlgTrustee::AccessControlBits() const {
    // On servers of type 0 the same bit is the Parental right.
    return kFileRightAccessControl | (generation.HasOldRights() ? 0 : kFileRightSupervisor);
}

// A volume takes the directory's text, here and in the two methods below.
int NDlgTrustee::TrusteeGoneMessage() const {
    return kind == EntryKind::kFile ? str::kFileTrusteeGone : str::kDirectoryTrusteeGone;
}

int NDlgTrustee::UnreadableMessage() const {
    return kind == EntryKind::kFile ? str::kFileUnreadable : str::kDirectoryUnreadable;
}

int NDlgTrustee::NoLongerAccessControlMessage() const {
    return kind == EntryKind::kFile ? str::kNoLongerFileAccessControl
                                    : str::kNoLongerDirectoryAccessControl;
}

void NDlgTrustee::SetupWindow() {
    const WaitCursor wait;
    MpewDialog::SetupWindow();
    // The Supervisor right passes every filter, so its box stays ticked and cannot be used.
    SendToItem(kFilterSupervisor, BM_SETCHECK, BF_CHECKED);
    EnableItem(kFilterSupervisor, false);

    ServerResult error = kSuccess;
    // `readFilter` keeps the filter as the server has it, while `filter` follows the boxes.
    // CanClose finds the changed bits by comparing the two.
    filter = readFilter = entry->InheritedRightsMask(&error);
    if (!error) error = entry->GetEffectiveRights(userRights);
    if (error) {
        const int place = kind == EntryKind::kDirectory ? kPlaceOwnRightsOfDirectory
                          : kind == EntryKind::kFile    ? kPlaceOwnRightsOfFile
                                                        : kPlaceOwnRightsOfVolume;
        ReportUnreadRights(place, error);
        // Set before the window is asked to close, so that CanClose lets it go without saving
        // lists that were never read. The close is posted, not sent, so that it is handled after
        // the setup has returned.
        failed = true;
        Post(WM_CLOSE);
        return;
    }
    const NConnectionID connection = entry->Connect();
    // Set before anything below asks for a right's bit or for the labels, as both depend on the
    // server's type.
    generation.type = connection.ServerType();
    // A connection that is not valid, or whose route cannot be told, is treated as one to a
    // bindery.
    directoryRoute = connection.IsValid() && IsDirectoryRoute(connection).value_or(false);

    if (standAlone) SetCaption(entry->ObjectName());
    if (generation.HasOldRights()) ChangeLabelsToOld();

    if (HasAccessControl()) {
        const ServerResult result = entry->GetTrustees(trustees, /*reload=*/true);
        // An invalid path does not close the window: the list is then built from what `trustees`
        // holds.
        if (result != kSuccess && result != kErrInvalidPath) {
            ReportFileError(kPlaceReadTrustees, str::kCannotReadFileTrustees, result);
            failed = true;
            Post(WM_CLOSE);
            return;
        }
        // The new names come last because IsListed has to know the present trustees to pass over
        // those already there. After a failed listing they are not tried.
        if (BuildTrusteeList() && directoryRoute) AddNewTrustees();
    } else {
        ShowInformation(str::kNoRightToFileTrustees);
    }
    CheckBoxes();
    CheckMaskBoxes();
    EnableControls();
}

void NDlgTrustee::ChangeLabelsToOld() {
    for (int index = 0; index < fs_rights::kRightCount; ++index) {
        SetItemText(kRights[index].control, ResourceString(fs_rights::kOldRightNames + index));
    }
    for (int index = 0; index < std::ssize(kFilter); ++index) {
        // The first of the old names belongs to the right that has no box in kFilter, so the
        // filter's names start one further on: the box at index 0 takes kOldRightNames + 1.
        SetItemText(kFilter[index].control, ResourceString(fs_rights::kOldRightNames + index + 1));
    }
    SetItemText(kFilterGroup, ResourceString(str::kMaximumRightsFilter));
}

// The list.

bool NDlgTrustee::BuildTrusteeList() {
    // Drawing is off while the list fills. A failure leaves the loop by `break` and not by
    // `return`, so that StartDraw is still reached.
    list.StopDraw();
    bool built = true;
    // The list is sorted, so the order of adding does not matter.
    for (const NFSTrusteeInfo::Entry& trustee : std::views::reverse(trustees.Entries())) {
        // An entry without an object, or one marked deleted, gets no line but stays in `trustees`.
        if (trustee.objectID == 0 || trustee.mark == NFSTrusteeInfo::Mark::kDeleted) continue;
        if (!AddListedTrustee(trustee.objectID)) {
            built = false;
            break;
        }
    }
    list.StartDraw();
    return built;
}

/// A trustee whose object is gone stays in the list of trustees, and is written back as it is.
bool NDlgTrustee::AddListedTrustee(ObjectId id) {
    const NConnectionID connection = entry->Connect();
    if (directoryRoute) {
        std::string name;
        if (const DsResult result = QXDSMapIDToName(NModelDS::context, connection, id, name)) {
            // Only a missing object is passed over, with true, so that the listing goes on. Any
            // other failure would probably meet the next trustee too, and ends it.
            if (result != kErrNoSuchEntry) {
                ReportFileError(kPlaceListName, str::kCannotListFileTrustees, result);
                return false;
            }
            ShowInformation(TrusteeGoneMessage());
            return true;
        }
        const Bitmap bitmap =
            IsPseudoObject(name) ? GETBITMAPBYCLASS(name) : PictureOf(name, kPlaceListInfo);
        // An empty picture from PictureOf means a failure that it has already shown. For a pseudo
        // object nothing was read, so its line is added even without a picture.
        if (!bitmap && !IsPseudoObject(name)) return false;
        return AddLine(name, name, bitmap, id, kPlaceListDirectoryLine) >= 0;
    }
    std::string name;
    BinderyType type = BinderyType::kAny;
    if (const ServerResult result = QXGetObjectName(connection, id, name, &type)) {
        if (result != kErrNoSuchObject) {
            ReportFileError(kPlaceListBinderyName, str::kCannotListFileTrustees, result);
            return false;
        }
        ShowInformation(TrusteeGoneMessage());
        return true;
    }
    // The bindery keeps names in the OEM character set, and the list shows ANSI. AddFromBindery
    // converts the other way before it asks for an ID.
    name = OemToAnsi(name);
    return AddLine(name, name, BinderyPicture(type), id, kPlaceListBinderyLine) >= 0;
}

// Returns an empty picture after a failure, which has then been shown, so callers only have to
// stop. `failurePlace` also decides whether the message speaks of listing or of adding.
Bitmap NDlgTrustee::PictureOf(const std::string& name, int failurePlace) {
    DsObjectInfo info;
    if (const DsResult result = QXDSReadObjectInfo(NModelDS::context, name, nullptr, &info)) {
        // The caller may have stopped the list's drawing, so the list is shown while the message
        // is up.
        const ShownMeanwhile shown(list);
        ReportFileError(failurePlace, MessageOf(failurePlace), result);
        return {};
    }
    return GETBITMAPBYCLASS(info.baseClass, info.IsAlias());
}

// `hidden` is the name that EffRightsButtonProc reads back from the line, and `id` is what
// IdOfLine returns. The result is the line's index, or a negative code that has been shown
// already.
int NDlgTrustee::AddLine(std::string_view hidden, std::string_view shown, Bitmap bitmap,
                         ObjectId id, int failurePlace) {
    const int line = list.AddString(hidden, shown, std::move(bitmap), id);
    if (line < 0) {
        const ShownMeanwhile shown(list);
        ReportFileError(failurePlace, MessageOf(failurePlace), line);
    }
    return line;
}

ObjectId NDlgTrustee::IdOfLine(int line) const {
    return static_cast<ObjectId>(list.GetItemData(line));
}

// An entry marked deleted counts as not listed, so a trustee deleted in this window can be added
// again before the deletion is saved.
bool NDlgTrustee::IsListed(ObjectId id) const {
    const NFSTrusteeInfo::Entry* found = trustees.GetEntry(id);
    return found && found->mark != NFSTrusteeInfo::Mark::kDeleted;
}

// Adding.

void NDlgTrustee::AddNewTrustees() {
    if (newTrustees.empty()) return;
    if (!HasAccessControl()) return ShowInformation(str::kNoRightToAddFileTrustees);
    const NConnectionID connection = entry->Connect();
    const FileRights rights = NewTrusteeRights();
    // The member is emptied at once, so each name is tried one time only, even when a failure ends
    // the loop early.
    for (const std::string& name : std::exchange(newTrustees, {})) {
        ObjectId id = 0;
        if (const DsResult result = QXDSMapNameToID(NModelDS::context, connection, name, id)) {
            return ReportFileError(kPlaceDroppedID, str::kCannotAddFileTrustees, result);
        }
        if (IsListed(id)) continue;
        const Bitmap bitmap = PictureOf(name, kPlaceDroppedInfo);
        if (!bitmap) return;
        trustees.AddEntry(id, rights);
        const int line = AddLine(name, name, bitmap, id, kPlaceDroppedLine);
        if (line < 0) return;
        // CheckBoxes and EnableControls are left to SetupWindow, which calls them right after this
        // for the new selection.
        list.SetSel(line);
        SetChanged();
    }
}

void NDlgTrustee::AddButtonProc() {
    if (directoryRoute) {
        AddFromDirectory();
    } else {
        AddFromBindery();
    }
    // Run even if the picker was cancelled or an add failed midway, since some trustees may have
    // been added before that.
    CheckBoxes();
    EnableControls();
    FocusItem(kAdd);
}

void NDlgTrustee::AddFromDirectory() {
    // The first time, the browser opens in the container that holds the volume's object, found by
    // going one level up from its name. Later it opens where the user last was.
    if (browseContext.empty()) {
        browseContext = entry->DSVolumeName();
        ALTERDSPATH(browseContext, "..");
    }
    NFlatBrowserXfer chosen{.context = browseContext};
    NDlgDSFlatBrowser browser(this, chosen, /*multiple=*/true,
                              {.showRoot = true, .showPublic = true});
    if (browser.Execute() != IDOK) return;
    const WaitCursor wait;
    if (!chosen.context.empty()) browseContext = chosen.context;

    const NConnectionID connection = entry->Connect();
    const FileRights rights = NewTrusteeRights();
    list.StopDraw();
    // Whether a line has been added in this run. If three names are chosen and the first is a
    // trustee already, that one only brings a message; the second clears the old selection and is
    // selected; the third joins it.
    bool added = false;
    for (const std::string& name : chosen.names) {
        ObjectId id = 0;
        if (const DsResult result = QXDSMapNameToID(NModelDS::context, connection, name, id)) {
            const ShownMeanwhile shown(list);
            ReportFileError(kPlaceAddID, str::kCannotAddFileTrustees, result);
            // Leaves the loop and not the method, as the list's drawing must be started again.
            // Trustees added before the failure stay.
            break;
        }
        if (IsListed(id)) {
            const ShownMeanwhile shown(list);
            ShowInformation(ResourceString(str::kAlreadyFileTrustee) + name);
            continue;
        }
        // [Public] has no object whose class could be read, so its picture comes from the name.
        const Bitmap bitmap =
            name == "[Public]" ? GETBITMAPBYCLASS(name) : PictureOf(name, kPlaceAddLine);
        if (!bitmap) break;
        trustees.AddEntry(id, rights);
        const int line = AddLine(name, name, bitmap, id, kPlaceAddLine);
        if (line < 0) break;
        // The lines selected before stay so unless something is added: a refused add changes
        // nothing.
        if (!std::exchange(added, true)) list.SetSel(-1, false);
        list.SetSel(line);
        SetChanged();
    }
    list.StartDraw();
}

/// Users and groups of the server's bindery; its supervisor is one already.
void NDlgTrustee::AddFromBindery() {
    NDlgBindUserGroup picker(this, *entry, /*multiple=*/true, /*includeSupervisor=*/false);
    if (picker.Execute() != IDOK) return;
    const WaitCursor wait;
    const NConnectionID connection = entry->Connect();
    const FileRights rights = NewTrusteeRights();
    list.StopDraw();
    bool added = false;
    for (const BinderyChoice& chosen : picker.Chosen()) {
        ObjectId id = 0;
        // The picker gives names in ANSI, and the server looks them up in OEM. The type goes along
        // because a user and a group may bear the same name.
        if (const ServerResult result =
                QXGetObjectID(connection, AnsiToOem(chosen.name), chosen.type, id)) {
            const ShownMeanwhile shown(list);
            ReportFileError(kPlaceAddBinderyID, str::kCannotAddFileTrustees, result);
            break;
        }
        if (IsListed(id)) {
            const ShownMeanwhile shown(list);
            ShowInformation(str::kAlreadyFileTrustee);
            continue;
        }
        trustees.AddEntry(id, rights);
        const int line = AddLine(chosen.name, chosen.name, BinderyPicture(chosen.type), id,
                                 kPlaceAddBinderyLine);
        if (line < 0) break;
        // As in AddFromDirectory, the old selection goes only when the first line is really added.
        if (!std::exchange(added, true)) list.SetSel(-1, false);
        list.SetSel(line);
        SetChanged();
    }
    list.StartDraw();
}

// Deleting.

void NDlgTrustee::DelButtonProc() {
    const WaitCursor wait;
    const std::vector<int> selected = list.GetSelIndexes();
    if (selected.empty()) return;
    if (!Confirm(selected.size() == 1 ? str::kDeleteTrustee : str::kDeleteTrustees, " ")) return;
    list.StopDraw();
    for (const int line : std::views::reverse(selected)) {
        // The entry goes before its line, as the ID is read from the line. If the entry cannot be
        // deleted, its line stays, and so do the lines not yet reached.
        if (!trustees.DeleteTrustee(IdOfLine(line))) {
            const ShownMeanwhile shown(list);
            ReportFileError(kPlaceDelete, str::kCannotDeleteFileTrustee);
            break;
        }
        list.DeleteString(line);
        SetChanged();
    }
    list.StartDraw();
    CheckBoxes();
    EnableControls();
}

// Rights and the filter.

void NDlgTrustee::ChangeCheck(int index) {
    const fs_rights::Right& right = kRights[index];
    // Goes by the state that CheckBoxes last gave the box. If one of two selected trustees has the
    // right, the box is grey and a click grants it to both; the box is then ticked, and the next
    // click takes it from both.
    const bool grant = SendToItem(right.control, BM_GETCHECK) != BF_CHECKED;
    const FileRights bit = generation.BitOf(right);
    for (const int line : list.GetSelIndexes()) {
        const NFSTrusteeInfo::Entry* trustee = trustees.GetEntry(IdOfLine(line));
        if (!trustee) continue;
        trustees.SetRights(trustee->objectID,
                           grant ? trustee->rights | bit : trustee->rights & ~bit);
    }
    // Reads the new rights back from the entries, so the box shows what they hold and not what was
    // clicked.
    CheckBoxes();
    SetChanged();
    EnableControls();
}

void NDlgTrustee::ChangeMaskCheck(int index) {
    // Flips the bit in `filter` itself. CheckMaskBoxes then sets the boxes from it, so they cannot
    // drift apart.
    filter ^= generation.BitOf(kFilter[index]);
    CheckMaskBoxes();
    SetChanged();
    EnableControls();
    // Lets CanClose leave the filter alone when only trustees were changed.
    filterChanged = true;
}

void NDlgTrustee::CheckBoxes() const {
    const std::vector<int> selected = list.GetSelIndexes();
    // `all` starts full and loses what any trustee lacks; `any` starts empty and gains what any
    // has. With rights 3 and 1 selected, `all` ends as 1 and `any` as 3: bit 1 is ticked, bit 2
    // grey and bit 4 clear.
    FileRights all = 0xFFFF;
    FileRights any = 0;
    for (const int line : selected) {
        const NFSTrusteeInfo::Entry* trustee = trustees.GetEntry(IdOfLine(line));
        if (!trustee) continue;
        all &= trustee->rights;
        any |= trustee->rights;
    }
    for (const fs_rights::Right& right : kRights) {
        const FileRights bit = generation.BitOf(right);
        // The empty selection is tested first, because `all` is then still full and would tick
        // every box.
        const int state = selected.empty() ? BF_GRAYED
                          : (all & bit)    ? BF_CHECKED
                          : (any & bit)    ? BF_GRAYED
                                           : BF_UNCHECKED;
        SendToItem(right.control, BM_SETCHECK, state);
    }
}

void NDlgTrustee::CheckMaskBoxes() const {
    for (const fs_rights::Right& right : kFilter) {
        SendToItem(right.control, BM_SETCHECK,
                   filter & generation.BitOf(right) ? BF_CHECKED : BF_UNCHECKED);
    }
}

void NDlgTrustee::EnableControls() const {
    const int selected = list.GetSelCount();
    const bool editing = HasAccessControl();
    if (standAlone) EnableItem(IDOK, editing && GetChanged());
    EnableItem(kAdd, editing);
    // Works with no line selected too, and does not need the right to edit trustees.
    EnableItem(kEffectiveRights, selected <= 1);
    // The focus moves before the button is disabled, as a disabled window that keeps it would
    // leave the keyboard without effect.
    if (!(editing && selected > 0) && GetFocus() == Item(kDelete)) list.Focus();
    EnableItem(kDelete, editing && selected > 0);
    for (const fs_rights::Right& right : kRights)
        EnableItem(right.control, editing && selected > 0);
    for (const fs_rights::Right& right : kFilter) EnableItem(right.control, editing);
}

// Effective rights.

void NDlgTrustee::EffRightsButtonProc() {
    const std::vector<int> selected = list.GetSelIndexes();
    // The button is disabled for several lines; this keeps the same rule if the command comes
    // another way.
    if (selected.size() > 1) return;
    std::string trustee;
    BinderyType type = BinderyType::kAny;
    if (directoryRoute) {
        if (!selected.empty()) trustee = list.GetHiddenString(selected.front());
    } else {
        // On the bindery route the dialog opens for the user logged in to this server, whose type
        // goes along with the name.
        BinderyObject user;
        if (const ServerResult result = LoggedInUser(entry->Connect(), user)) {
            return ReportFileError(kPlaceUserName, str::kCannotOpenFileEffectiveRights, result);
        }
        trustee = OemToAnsi(user.name);
        type = user.type;
    }
    NDlgFSEffRights(this, *entry, /*standAlone=*/true, trustee, type).Execute();
    FocusItem(kEffectiveRights);
}

// Saving.

/// Enter in the list ends a dialog of its own; a page leaves that to its window.
void NDlgTrustee::NLBITReturn() {
    // On a page the details window owns the closing, and Enter is its OK, as in any page's list.
    if (!standAlone) return Ok();
    // With changes the dialog closes as by OK, and with none as by Cancel.
    if (GetChanged()) {
        CloseWith(IDOK);
    } else {
        EndWith(IDCANCEL);
    }
}

bool NDlgTrustee::CanClose() {
    // True lets the window close. Any failure below returns false, which keeps it open with the
    // edits still in memory.
    if (!GetChanged() || failed) return true;
    const WaitCursor wait;
    if (const ServerResult result = entry->PutTrustees(trustees)) {
        switch (result) {
        case kErrNoSuchTrustee: ShowInformation(str::kTrusteeDeletedElsewhere); break;
        case kErrTrusteeAddedElsewhere: ShowInformation(str::kTrusteeAddedElsewhere); break;
        case kErrInvalidPath:
            TellGone(UnreadableMessage());
            // The entry can no longer be reached, so the user is taken to have no rights to it,
            // and EnableControls sets the controls by that.
            userRights = 0;
            EnableControls();
            break;
        case kErrNotFound:
            ShowInformation(NoLongerAccessControlMessage());
            // The rights are read again, since the server has just refused what they allowed
            // before. If even that fails, they count as none.
            if (entry->GetEffectiveRights(userRights)) userRights = 0;
            EnableControls();
            break;
        default: ReportUntold(kPlaceSave, str::kCannotSaveFileTrustees, result); break;
        }
        return false;
    }
    // What has been written stands; another try sends only what is left.
    NFSTrusteeInfo written;
    entry->GetTrustees(written, /*reload=*/true);
    trustees = std::move(written);
    if (filterChanged) {
        // The first argument marks the bits that differ from the filter last read, the second
        // gives their new values. With 7 read and 5 set now, they are 2 and 5, so only bit 2
        // changes.
        if (const ServerResult result =
                entry->ChangeStoredInheritedRights(readFilter ^ filter, filter)) {
            ReportUntold(kPlaceFilter, str::kCannotSaveFileTrustees, result);
            return false;
        }
        if (const ServerResult result = entry->Write()) {
            ReportUntold(kPlaceWrite, str::kCannotSaveFileTrustees, result);
            return false;
        }
        // Only after both calls have succeeded does the new filter count as the server's. Until
        // then another try finds the same bits changed and makes both calls again.
        readFilter = filter;
        filterChanged = false;
    }
    return true;
}

}  // namespace qxpagesc
