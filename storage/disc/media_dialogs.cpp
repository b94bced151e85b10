/*
 * Runs the dialogs that load a medium, label its two sides, assign them to a storage directory and
 * unload them again. NModelLoadDlg fills a shared MediaInfo from the server and hands it to
 * NModelMMDlg, which opens the format and assign dialogs on the same record. Labels in that record
 * change only once the server has accepted them, so later requests can name the sides by them.
 * Requests return zero for success. When the network's database refuses a first step, the dialog
 * stays open for another try; a failure further on closes it.
 */
#include "storage/disc/media_dialogs.h"

#include <tuple>

#include "client/qxcalls/connections.h"
#include "client/qxnet/context.h"
#include "client/qxnet/names.h"
#include "dircore/fs_init.h"
#include "framework/messages.h"
#include "framework/snapins/operations.h"
#include "framework/snapins/snapin.h"
#include "framework/who_am_i.h"
#include "fsmodel/entry_model.h"
#include "fsmodel/model_fs.h"
#include "platform/classes/combo_box.h"
#include "platform/classes/edit.h"
#include "platform/classes/list_box.h"
#include "platform/system/text.h"
#include "platform/windows/control_messages.h"
#include "platform/windows/dialog.h"
#include "platform/windows/input.h"
#include "storage/resources/help_contexts.h"
#include "storage/resources/ids.h"

namespace vktr {
namespace {

using namespace storage;

constexpr std::size_t kShortLabel = 14;
constexpr int kLabelChars = 12;
/// Where the second side's label begins in a line of the unload list, in dialog units.
constexpr int kSecondSideTab = 93;
/// An assign that the network's database refused at its first step, as the user has been told.
constexpr int kRefusedUnchanged = -1;

// A path that PutText cannot place is answered with kErrInvalidParameter and no request is sent.
ServerResult SidePathRequest(std::string_view server, std::uint16_t code, const std::string& path) {
    SidePath request;
    if (!PutText(request.path, path)) return kErrInvalidParameter;
    return JwrTell(server, code, request);
}

/// "VOLUME:DIR\NAME" of a side label or a path.
std::optional<std::string> OnServer(const std::string& server, const std::string& path) {
    const std::optional<StoragePath> parts = HPARSEPATH(path, server);
    // A bare label has no volume and gives no path, so callers must be ready for nullopt until the
    // label has been moved into a directory.
    if (!parts || parts->volume.empty()) return std::nullopt;
    return ServerPathOf(*parts);
}

std::string VolumeObjectOf(const MediaInfo& info) {
    // The cast gives null both for a missing entry and for one of another kind. The volume's name
    // is then empty.
    if (auto* const entry = dynamic_cast<NModelFSEntry*>(info.target.files)) {
        return entry->DSVolumeName();
    }
    return {};
}

}  // namespace

// The colon tells a path from a bare label. "VOL:MEDIA\A1" gives "A1", and "A1" comes back as it
// is. A path that cannot be parsed gives an empty name.
std::string LabelName(const std::string& server, const std::string& label) {
    if (label.find(':') == std::string::npos) return label;
    const std::optional<StoragePath> parts = HPARSEPATH(label, server);
    return parts ? parts->last : std::string();
}

// Cuts the name to kShortLabel characters. The result is for display, so requests use the stored
// label or LabelName instead.
std::string ShortLabel(const std::string& server, const std::string& label) {
    return std::string(FirstCharacters(LabelName(server, label), kShortLabel));
}

// Finds the logged-in user's name first and then maps it to an id over the connection to this
// server. A failure at any step gives 0, and both Assign and Unload stop on that value before they
// send their request.
ObjectId GetUserObjectID(const std::string& server) {
    const DsContext context;
    if (!context.IsValid()) return 0;
    std::string user;
    ConnectionHandle connection = 0;
    ObjectId id = 0;
    if (OURQXDSWHOAMI(context, user) != kSuccess ||
        QXGetConnectionHandle(server, connection) != kSuccess ||
        QXDSMapNameToID(context, connection, user, id) != kSuccess) {
        return 0;
    }
    return id;
}

ServerResult TestLabel(const std::string& server, const std::string& volume,
                       const std::string& label, bool& inUse) {
    // Set before anything can fail, so that a caller who ignores the result still sees the label
    // as taken.
    inUse = true;
    TestPath test{.level = TestPath::kAnyPath};
    if (!PutText(test.volume, volume) || !PutText(test.path, label)) return kErrInvalidParameter;
    TestPath reply;
    if (const ServerResult result = JwrAsk(server, code::kTestPath, test, reply)) return result;
    inUse = reply.answer != 0;
    return kSuccess;
}

// A question that fails counts as a yes, because TestLabel leaves inUse true then. A caller that
// must tell a failure from a taken label calls TestLabel itself, as the format dialog does.
bool CheckLabelInUse(const std::string& server, const std::string& volume,
                     const std::string& label) {
    bool inUse = true;
    TestLabel(server, volume, label, inUse);
    return inUse;
}

// Gives nullopt when the list could not be had and an empty vector when there are no directories;
// callers treat the two differently. With a null owner nothing is shown to the user.
std::optional<std::vector<std::string>> StorageDirectories(const std::string& server, HWND owner) {
    JwrBuffers buffers = ListBuffers(DirectoryList{.most = kFirstListed});
    if (JwrList<DirectoryList>(server, code::kListDirectories, buffers)) {
        // Holds a number only if the list failed for its length. Other failures are left for the
        // caller to report.
        const std::optional<std::uint32_t> paths = TooManyToList<DirectoryList>(buffers);
        if (owner && paths) {
            VKTRERROR(owner, str::kTooManyDirectoriesBefore, std::to_string(*paths),
                      str::kTooManyDirectoriesMiddle, std::to_string(kMostListed<DirectoryList>),
                      str::kTooManyDirectoriesAfter);
        }
        return std::nullopt;
    }
    return ListEntries<DirectoryList>(buffers);
}

// Passes a change on the server to the models. A directory that has gone is notified through its
// own model, a new one through its parent, which gets the new name along with the update.
void AnnounceDirectory(const MediaInfo& info, const std::string& path, bool created) {
    const std::optional<std::string> onServer = OnServer(info.target.server, path);
    if (!onServer) return;
    const std::string name = FileSystemName(info.target.server, *onServer);
    const auto model = [&](const std::string& fullName) {
        // The title starts after the last separator: in "VOL:MEDIA\A1" the backslash is at 9, so
        // the offset is 10. With no separator, npos + 1 wraps round to 0 and the whole name is the
        // title.
        const std::size_t title = fullName.find_last_of("\\:") + 1;
        return NSnapin::CallSnapinFunc(
            kNewModel,
            NMFSEntryInfoInit(fullName, classes::kDirectory,
                              {.volumeObject = VolumeObjectOf(info), .titleOffset = title}));
    };
    const Use<NModel> directory = model(name);
    if (!directory) return;
    if (!created) {
        directory->NotifyDependents(NUPDATE_DELETE);
        return;
    }
    const std::string parentName = name.substr(0, name.rfind('\\'));
    // When the selected directory is the parent, its own model is notified instead of a second one
    // made for the same name. The test for null comes first because info.model may be unset.
    const bool selected = info.model && info.model->GetBaseClassType() & class_types::kDirectory &&
                          EqualsIgnoringCase(info.model->ObjectName(), parentName);
    const Use<NModel> parent = selected ? Use<NModel>(info.model) : model(parentName);
    if (parent) parent->NotifyDependents(NUPDATE_MODIFIED, name, classes::kDirectory);
}

// Loading.

NModelLoadDlg::NModelLoadDlg(TWindowsObject* parent, MediaInfo& info)
    : NDialog(parent, dialog::kLoad, &Resources().Module()), info(info) {
    OnCommand(ctl::kLoad, [this] { Load(); });
    BindHelp(ctl::kHelp, help::kLoad);
}

void NModelLoadDlg::SetupWindow() {
    NDialog::SetupWindow();
    EnableItem(ctl::kLoadNote, false);
}

void NModelLoadDlg::Load() {
    // The dialog can stay open after a refusal, so whatever an earlier try left in the record is
    // cleared before the next medium is asked for.
    info.label1.clear();
    info.label2.clear();
    info.formatted = false;
    MediumDescription medium;
    ServerResult result = kSuccess;
    {
        // The inner block ends the wait cursor before a message or the next dialog appears.
        const WaitCursor waiting;
        result = JwrAsk(info.target.server, code::kLoadMedium, MediumDescription{}, medium);
    }
    // Refused by the network's database, its disk full or another program holding it: told as
    // such, and the dialog stays for the next try.
    if (ShowDatabaseFailure(result)) return;
    if (result) {
        // The two named answers are tested first. Of the other codes, those from 0x8000 up are
        // told as a plain failure and the lower ones as a refused load.
        VKTRERROR(Handle(), result == answer::kDriveBusy         ? str::kDriveBusy
                            : result == answer::kNoMediumWaiting ? str::kNoMediumWaiting
                            : result >= 0x8000                   ? str::kFailed
                                                                 : str::kLoadRefused);
        info.state = MediaInfo::State::kNone;
        EndWith(IDCANCEL);
        return;
    }
    info.medium = TakeText(medium.medium);
    info.label1 = TakeText(medium.side1Label);
    info.label2 = TakeText(medium.side2Label);
    info.value1 = medium.side1Value;
    info.value2 = medium.side2Value;
    // Both sides must be in the labelled state and have a label text. A medium with just one
    // labelled side counts as unlabelled and has to be formatted before it can be assigned.
    const bool labelled = medium.side1State == kSideLabelled &&
                          medium.side2State == kSideLabelled && !info.label1.empty() &&
                          !info.label2.empty();
    info.state = labelled ? MediaInfo::State::kLabelled : MediaInfo::State::kUnlabelled;
    // A negative outcome is no button of the medium manager; it is taken as a cancel and the state
    // is reset. Any other outcome is passed on, so closing the medium manager closes this dialog
    // with the same answer.
    const int outcome = NModelMMDlg(this, info).Execute();
    if (outcome < 0) info.state = MediaInfo::State::kNone;
    EndWith(outcome < 0 ? IDCANCEL : outcome);
}

// The medium manager.

NModelMMDlg::NModelMMDlg(TWindowsObject* parent, MediaInfo& info)
    : NDialog(parent, dialog::kMediaManager, &Resources().Module()), info(info) {
    OnCommand(ctl::kFormat, [this] { FormatButtonProc(); });
    OnCommand(ctl::kAssign, [this] { AssignButtonProc(); });
    BindHelp(ctl::kHelp, help::kMediaManager);
}

void NModelMMDlg::ShowLabels() {
    for (const auto& [side, label] :
         {std::pair{ctl::kSide1, &info.label1}, std::pair{ctl::kSide2, &info.label2}}) {
        SetItemText(side, label->empty() ? Resources().String(str::kNoLabel)
                                         : ShortLabel(info.target.server, *label));
    }
}

void NModelMMDlg::SetupWindow() {
    NDialog::SetupWindow();
    const NStorageModule& module = Resources();
    if (info.state != MediaInfo::State::kLabelled) {
        SetItemText(ctl::kSide1, module.String(str::kNoLabel));
        SetItemText(ctl::kSide2, module.String(str::kNoLabel));
        SetItemText(ctl::kMediumState, module.String(str::kBlank));
        // Without two labels there is nothing to assign. The button comes back in FormatButtonProc
        // once both sides have been formatted.
        EnableItem(ctl::kAssign, false);
        return;
    }
    ShowLabels();
    SetItemText(ctl::kMediumState, module.String(str::kLabelled));
    // One bad label is enough to rule out assigning, so the loop stops at the first and the user
    // sees a single message. Formatting remains possible and gives the sides new labels.
    for (const std::string& label : {info.label1, info.label2}) {
        const std::string shown = ShortLabel(info.target.server, label);
        if (IsValidLabel(shown)) continue;
        VKTRERROR(Handle(), str::kBadLabelBefore, shown, str::kBadLabelAfter);
        EnableItem(ctl::kAssign, false);
        break;
    }
}

void NModelMMDlg::FormatButtonProc() {
    const NStorageModule& module = Resources();
    // The question is put only when the medium may hold something. For an unlabelled one the left
    // side is false and the message box is never opened.
    if (info.state != MediaInfo::State::kUnlabelled &&
        MessageBox(Handle(), module.String(str::kFormatQuestion),
                   module.String(str::kFormatCaption), MB_YESNO | MB_ICONEXCLAMATION) != IDYES) {
        return;
    }
    const bool formatted = NModelFormatDlg(this, info).Execute() == IDOK;
    // A format that failed half-way has still labelled the sides that it reached.
    ShowLabels();
    if (!formatted) {
        // Each test adds 1 for a side that has a label. With label1 empty and label2 "B1" the sum
        // is 0 + 1, which shows the medium as partly labelled.
        const int labelled = !info.label1.empty() + !info.label2.empty();
        SetItemText(ctl::kMediumState, module.String(labelled == 2   ? str::kLabelled
                                                     : labelled == 1 ? str::kPartlyLabelled
                                                                     : str::kBlank));
        return;
    }
    // A finished format leads straight on to assigning. If that is cancelled, the medium is still
    // labelled, so both buttons are enabled for another round.
    if (NModelAssignDlg(this, info).Execute() == IDCANCEL) {
        SetItemText(ctl::kMediumState, module.String(str::kLabelled));
        EnableItems({ctl::kFormat, ctl::kAssign});
        return;
    }
    EndWith(IDOK);
}

void NModelMMDlg::AssignButtonProc() {
    if (NModelAssignDlg(this, info).Execute() != IDCANCEL) EndWith(IDOK);
}

// Closing the medium manager this way asks the server to give the medium back. The dialog ends on
// success and on ordinary failures; only a database refusal keeps it open.
void NModelMMDlg::Cancel() {
    ServerResult result = kSuccess;
    {
        const WaitCursor waiting;
        // After a complete format the medium is known by its first label. Before that it may have
        // no label at all, so the value that the server gave for side 1 names it.
        if (info.formatted) {
            MediumByLabel request;
            PutText(request.medium, info.medium);
            result = PutText(request.label, info.label1)
                         ? JwrTell(info.target.server, code::kGiveBackFormatted, request)
                         : kErrInvalidParameter;
        } else {
            MediumBySide request{.sideValue = info.value1};
            PutText(request.medium, info.medium);
            result = JwrTell(info.target.server, code::kGiveBackBlank, request);
        }
    }
    // Refused by the network's database, its disk full or another program holding it: told as
    // such, and the medium manager stays, so that the medium can still be given back.
    if (ShowDatabaseFailure(result)) return;
    if (result) {
        VKTRERROR(Handle(), str::kFailed);
    } else {
        MessageBox(Handle(), Resources().String(str::kTakenOut),
                   Resources().String(str::kTakenOutCaption), MB_OK);
    }
    EndWith(IDCANCEL);
}

// Formatting.

NModelFormatDlg::NModelFormatDlg(TWindowsObject* parent, MediaInfo& info)
    : NDialog(parent, dialog::kFormat, &Resources().Module()),
      info(info),
      side1(std::make_unique<TEdit>(this, ctl::kSide1, kLabelChars + 1)),
      side2(std::make_unique<TEdit>(this, ctl::kSide2, kLabelChars + 1)) {
    for (const int id : {ctl::kSide1, ctl::kSide2}) {
        // Either edit triggers the same test of both, so OK is available only while neither is
        // empty.
        OnChild(id, EN_CHANGE, [this] {
            EnableItem(IDOK, !ItemText(ctl::kSide1).empty() && !ItemText(ctl::kSide2).empty());
        });
    }
    BindHelp(ctl::kHelp, help::kFormat);
}

// Defaulted here, where TEdit is a complete type, as unique_ptr needs that to delete the edits.
NModelFormatDlg::~NModelFormatDlg() = default;

void NModelFormatDlg::SetupWindow() {
    NDialog::SetupWindow();
    SetItemText(ctl::kSide1, ShortLabel(info.target.server, info.label1));
    SetItemText(ctl::kSide2, ShortLabel(info.target.server, info.label2));
    EnableItem(IDOK, !ItemText(ctl::kSide1).empty() && !ItemText(ctl::kSide2).empty());
}

// Does the whole work of OK; only a true result lets the dialog close with IDOK. The checks run
// from cheap to costly, and the medium is not touched until all of them have passed.
bool NModelFormatDlg::CanClose() {
    const WaitCursor waiting;
    // Labels are compared and sent trimmed and in capitals: " disc1 " becomes "DISC1".
    const std::string label1 = ToUpper(Trim(ItemText(ctl::kSide1)));
    const std::string label2 = ToUpper(Trim(ItemText(ctl::kSide2)));
    // What is typed after a refusal replaces the label refused.
    const std::pair<int, const std::string&> sides[] = {{ctl::kSide1, label1},
                                                        {ctl::kSide2, label2}};
    // Both labels are checked for their form before the server is asked about either.
    for (const auto& [side, label] : sides) {
        if (IsValidLabel(label)) continue;
        VKTRERROR(Handle(), str::kBadLabelBefore, label, str::kBadLabelAfter);
        FocusItem(side);
        return false;
    }
    for (const auto& [side, label] : sides) {
        bool inUse = true;
        // A question that the network's database refuses is told as such, not taken for a yes.
        if (ShowDatabaseFailure(
                TestLabel(info.target.server, info.target.path.volume, label, inUse))) {
            return false;
        }
        if (!inUse) continue;
        VKTRERROR(Handle(), str::kNameInUse, label);
        FocusItem(side);
        return false;
    }
    // Both labels are in capitals by now, so "a1" and "A1" count as equal.
    if (label1 == label2) {
        VKTRERROR(Handle(), str::kLabelsEqual);
        FocusItem(ctl::kSide2);
        return false;
    }
    // A copy of the labels as they were. If it still matches after a failure, no side has taken a
    // new label and the user can simply try again.
    const std::pair before(info.label1, info.label2);
    const ServerResult result = Format(label1, label2);
    if (result == kSuccess) return true;
    // Refused by the network's database before either side took its label: told as such, and
    // the labels typed stay for the next OK.
    if (std::pair(info.label1, info.label2) == before && ShowDatabaseFailure(result)) return false;
    VKTRERROR(Handle(), str::kFormatFailed);
    EndWith(IDCANCEL);
    return false;
}

// Sends one request for each side and stops at the first failure. A medium not yet formatted here
// is addressed by its side values, one already formatted by its present labels.
ServerResult NModelFormatDlg::Format(const std::string& label1, const std::string& label2) {
    const std::string& server = info.target.server;
    // A side takes its new label as soon as the server has given it, so that a failure on the
    // other side leaves the medium known by the labels that it really holds.
    if (!info.formatted) {
        // Side 2 is formatted before side 1, so a failure on side 1 leaves a medium of which only
        // side 2 has taken its new label.
        for (const auto& [value, side, label] :
             {std::tuple{info.value2, &info.label2, label2}, {info.value1, &info.label1, label1}}) {
            FormatSide request{.sideValue = value};
            PutText(request.medium, info.medium);
            if (!PutText(request.label, label)) return kErrInvalidParameter;
            if (const ServerResult result = JwrTell(server, code::kFormatSide, request)) {
                return result;
            }
            *side = label;
        }
        // Set only when both sides are done. After a half-finished format the next try formats
        // both sides again, and Cancel still names the medium by its side value.
        info.formatted = true;
        return kSuccess;
    }
    for (const auto& [side, label] : {std::pair{&info.label1, label1}, {&info.label2, label2}}) {
        RelabelSide request;
        PutText(request.medium, info.medium);
        // The old label must be the one that the server has for this side at present, which is why
        // the record is updated side by side.
        if (!PutText(request.oldLabel, *side) || !PutText(request.newLabel, label)) {
            return kErrInvalidParameter;
        }
        if (const ServerResult result = JwrTell(server, code::kRelabelSide, request)) {
            return result;
        }
        *side = label;
    }
    return kSuccess;
}

// Assigning.

NModelAssignDlg::NModelAssignDlg(TWindowsObject* parent, MediaInfo& info)
    : NDialog(parent, dialog::kAssign, &Resources().Module()),
      info(info),
      directories(std::make_unique<TComboBox>(this, ctl::kAssignDirectory, 46)) {
    BindHelp(ctl::kHelp, help::kAssign);
}

NModelAssignDlg::~NModelAssignDlg() = default;

void NModelAssignDlg::SetupWindow() {
    NDialog::SetupWindow();
    // Every check in this setup that fails ends the dialog with IDCANCEL, which brings the user
    // back to the medium manager with the medium still loaded.
    if (!CheckStorageVolume(Handle(), info.target, /*reportFailure=*/false)) {
        EndWith(IDCANCEL);
        return;
    }
    SetItemText(ctl::kSide1, ShortLabel(info.target.server, info.label1));
    SetItemText(ctl::kSide2, ShortLabel(info.target.server, info.label2));
    // The bare name is tested because a label may already be a full path, for example after an
    // earlier assign that stopped half-way.
    for (const std::string& label : {info.label1, info.label2}) {
        if (!CheckLabelInUse(info.target.server, info.target.path.volume,
                             LabelName(info.target.server, label))) {
            continue;
        }
        VKTRERROR(Handle(), str::kNameInUse, ShortLabel(info.target.server, label));
        EndWith(IDCANCEL);
        return;
    }
    const std::optional<std::vector<std::string>> paths =
        StorageDirectories(info.target.server, Handle());
    if (!paths) {
        EndWith(IDCANCEL);
        return;
    }
    const std::string selected = ServerPathOf(info.target.path);
    // If the selected path is not among the directories, index 0 is selected.
    int chosen = 0;
    for (const std::string& path : *paths) {
        const int index = directories->AddString(path);
        if (EqualsIgnoringCase(path, selected)) chosen = index;
    }
    if (paths->empty()) {
        VKTRERROR(Handle(), str::kNothingThere);
        EndWith(IDCANCEL);
        return;
    }
    directories->SetSelIndex(chosen);
}

// Moves a side's label into the directory. With "VOL:MEDIA", the label "A1" becomes
// "VOL:MEDIA\A1". A second call finds it there and succeeds without a request, so a repeated
// assign can pass over the sides already moved. For "VOL:OTHER" the same label becomes
// "VOL:OTHER\A1".
ServerResult NModelAssignDlg::HRelabelMedia(const std::string& directory, std::string& label) {
    const std::string wanted = directory + '\\' + LabelName(info.target.server, label);
    if (EqualsIgnoringCase(wanted, label)) return kSuccess;
    RelabelSide request;
    PutText(request.medium, info.medium);
    if (!PutText(request.oldLabel, label) || !PutText(request.newLabel, wanted)) {
        return kErrInvalidParameter;
    }
    const ServerResult result = JwrTell(info.target.server, code::kRelabelSide, request);
    // Changed only after the server has agreed, so that the next request gives the right old
    // label.
    if (!result) label = wanted;
    return result;
}

// Gives 0 when both sides are assigned and mounted, kRefusedUnchanged when nothing has changed and
// the user already knows, and otherwise the id of the message to show. The order is fixed: the
// labels must be paths in the directory before the sides are assigned or attached, and mounting
// comes last.
int NModelAssignDlg::Assign(const std::string& directory) {
    const std::string& server = info.target.server;
    bool done = false;
    // A first step that the network's database refuses is told as such: nothing has changed.
    const auto refusedFirst = [](ServerResult result) {
        return ShowDatabaseFailure(result) ? kRefusedUnchanged : str::kFailed;
    };
    // A medium formatted in this session needs only its labels moved; done stays false, so its
    // sides are attached one by one below. Any other medium is prepared first and then assigned as
    // a whole.
    if (info.formatted) {
        if (const ServerResult result = HRelabelMedia(directory, info.label1)) {
            return refusedFirst(result);
        }
        // Side 1 may have been moved by now, so a refusal here is no longer one that changed
        // nothing and is reported as a plain failure.
        if (HRelabelMedia(directory, info.label2)) return str::kFailed;
    } else {
        PrepareAssign prepare{.side1Value = info.value1, .side2Value = info.value2};
        PutText(prepare.medium, info.medium);
        if (const ServerResult result = JwrTell(server, code::kPrepareAssign, prepare)) {
            return refusedFirst(result);
        }
        if (HRelabelMedia(directory, info.label1) || HRelabelMedia(directory, info.label2)) {
            return str::kFailed;
        }
        BothSides request{.user = GetUserObjectID(server)};
        // No request is sent without a user id, nor with a label that does not fit into it.
        if (!request.user || !PutText(request.side1, info.label1) ||
            !PutText(request.side2, info.label2)) {
            return str::kFailed;
        }
        // The cases that set done count the medium as assigned, with or without a warning.
        // kAttachEachSide leaves done false and so leads to the loop below, and the rest end the
        // assign with their message.
        switch (const ServerResult result = JwrTell(server, code::kAssignMedium, request)) {
        case kSuccess: done = true; break;
        case 0x300A:
        case 0x3012:
            VKTRERROR(Handle(), str::kAssignWarning);
            done = true;
            break;
        case 0x3018:
            VKTRERROR(Handle(), str::kAssignLate);
            done = true;
            break;
        case answer::kAttachEachSide: break;
        case answer::kAssignRefused: return str::kAssignRefused;
        case answer::kNoRights: return str::kAssignNoRights;
        default: (void)result; return str::kFailed;
        }
    }
    if (!done) {
        for (const std::string& label : {info.label1, info.label2}) {
            AttachSide request;
            if (!PutText(request.label, label)) return str::kFailed;
            if (const ServerResult result = JwrTell(server, code::kAttachSide, request)) {
                return result == answer::kAssignRefused ? str::kAssignRefused : str::kFailed;
            }
        }
    }
    // Announced before mounting, so that the new directories are made known even if a mount then
    // fails.
    for (const std::string& label : {info.label1, info.label2})
        AnnounceDirectory(info, label, true);
    for (const std::string& label : {info.label1, info.label2}) {
        // Mounting takes a full path, so a label that still lacks its volume fails here without a
        // request.
        const std::optional<std::string> path = OnServer(server, label);
        if (!path || SidePathRequest(server, code::kMountSide, *path)) return str::kFailed;
    }
    return 0;
}

bool NModelAssignDlg::CanClose() {
    const WaitCursor waiting;
    const std::string directory = directories->Text();
    // With no directory chosen the dialog just stays open.
    if (directory.empty()) return false;
    if (const int message = Assign(directory)) {
        // The user has been told in Assign, so the dialog stays as it is for another try.
        if (message == kRefusedUnchanged) return false;
        VKTRERROR(Handle(), message);
        // The medium manager stays open, so that the medium can still be given back.
        EndWith(IDCANCEL);
        return false;
    }
    return true;
}

// Unloading.

NModelUnloadDlg::NModelUnloadDlg(TWindowsObject* parent, MediaInfo& info)
    : NDialog(parent, dialog::kUnload, &Resources().Module()),
      info(info),
      list(std::make_unique<TListBox>(this, ctl::kUnloadList)) {
    BindHelp(ctl::kHelp, help::kUnload);
}

NModelUnloadDlg::~NModelUnloadDlg() = default;

void NModelUnloadDlg::SetupWindow() {
    NDialog::SetupWindow();
    const std::string& server = info.target.server;
    SetItemText(ctl::kUnloadDirectory, ShortLabel(server, info.target.objectName));
    const int tab = kSecondSideTab;
    // The message takes the number of stops and a pointer to them. A list box follows tab stops
    // only if it has the LBS_USETABSTOPS style.
    SendToItem(ctl::kUnloadList, LB_SETTABSTOPS, 1, reinterpret_cast<LPARAM>(&tab));

    SideList asked{.most = kFirstListed};
    if (!PutText(asked.directory, info.target.objectName)) {
        VKTRERROR(Handle(), str::kFailed);
        EndWith(IDCANCEL);
        return;
    }
    JwrBuffers buffers = ListBuffers(asked);
    if (JwrList<SideList>(server, code::kListSides, buffers)) {
        // A list that is too long is told with its count and the limit; every other failure gets
        // the general message.
        if (const std::optional<std::uint32_t> sides = TooManyToList<SideList>(buffers)) {
            VKTRERROR(Handle(), str::kTooManySidesBefore, std::to_string(*sides),
                      str::kTooManySidesMiddle, std::to_string(kMostListed<SideList>),
                      str::kTooManySidesAfter);
        } else {
            VKTRERROR(Handle(), str::kFailed);
        }
        EndWith(IDCANCEL);
        return;
    }
    std::vector<std::string> labels = ListEntries<SideList>(buffers);
    // Joins the sides into pairs. With A1, B1, A2, B2 in the list and B1 the other side of A1, the
    // first turn adds the line A1/B1 and clears both, so B1 is skipped when its turn comes.
    // Clearing rather than erasing keeps the loop's references valid.
    for (std::string& label : labels) {
        if (label.empty()) continue;
        OtherSide request;
        PutText(request.oldLabel, label);
        OtherSide reply;
        if (JwrAsk(server, code::kOtherSide, request, reply)) continue;
        const std::string other = TakeText(reply.newLabel);
        const auto partner = std::ranges::find(labels, other);
        // An empty answer has to be ruled out, since find would match it with an entry already
        // cleared. A side whose partner is not in this directory, or that is named as its own
        // partner, gets no line.
        if (other.empty() || partner == labels.end() || &*partner == &label) continue;
        list->AddString(ShortLabel(server, label) + '\t' + ShortLabel(server, other));
        // CanClose uses the index of the chosen row to look up this vector, so rows and lines must
        // be added together and keep the same order.
        lines.emplace_back(label, other);
        partner->clear();
        label.clear();
    }
    if (lines.empty()) {
        VKTRERROR(Handle(), str::kNothingThere);
        EndWith(IDCANCEL);
        return;
    }
    list->SetSelIndex(0);
}

// Takes both sides off the server, then asks for the medium to be put out, and restores the sides
// if that is refused. kUntouched means that nothing has changed, kRefused that the user has been
// told of a failure.
NModelUnloadDlg::Unloaded NModelUnloadDlg::Unload(const std::string& side1,
                                                  const std::string& side2) {
    const std::string& server = info.target.server;
    const std::string base = ServerPathOf(info.target.path);
    const std::string path1 = base + '\\' + LabelName(server, side1);
    const std::string path2 = base + '\\' + LabelName(server, side2);
    BothSides request{.user = GetUserObjectID(server)};
    // Tested before the first dismount, so that a request that cannot be filled in leaves the
    // sides mounted.
    if (!request.user || !PutText(request.side1, path1) || !PutText(request.side2, path2)) {
        VKTRERROR(Handle(), str::kFailed);
        return Unloaded::kRefused;
    }
    // A database that refuses the first step would refuse every other alike, each after its wait.
    if (ShowDatabaseFailure(SidePathRequest(server, code::kDismountSide, path1))) {
        return Unloaded::kUntouched;
    }
    // The results of this and the next two steps are not looked at; the answer to the unload
    // request decides.
    SidePathRequest(server, code::kDismountSide, path2);
    SetStorageDirectoryState(server, path1, DirectoryState::kOff);
    SetStorageDirectoryState(server, path2, DirectoryState::kOff);
    BothSides reply;
    const ServerResult result = JwrAsk(server, code::kUnloadMedium, request, reply);
    if (result == kSuccess) {
        MessageBox(Handle(), Resources().String(str::kTakenOut),
                   Resources().String(str::kTakenOutCaption), MB_OK);
        // The directories are announced as gone only once the medium is out.
        AnnounceDirectory(info, path1, false);
        AnnounceDirectory(info, path2, false);
        return Unloaded::kOut;
    }
    // Undoes the steps above in reverse: the directories are switched on again before their sides
    // are mounted. Side 2 is tried only if side 1 could be mounted.
    SetStorageDirectoryState(server, path1, DirectoryState::kOn);
    SetStorageDirectoryState(server, path2, DirectoryState::kOn);
    if (!SidePathRequest(server, code::kMountSide, path1)) {
        SidePathRequest(server, code::kMountSide, path2);
    }
    // The reply is read although the request failed, because with this answer it names who holds
    // the side.
    if (result == answer::kSideInUse) {
        VKTRERROR(Handle(), str::kSideInUseBefore, TakeText(reply.holder), str::kSideInUseMiddle,
                  std::to_string(reply.holderNumber), str::kSideInUseAfter);
    } else {
        VKTRERROR(Handle(),
                  result == answer::kUnloadRefused ? str::kSideBusy : str::kUnloadRefused);
    }
    return Unloaded::kRefused;
}

bool NModelUnloadDlg::CanClose() {
    const WaitCursor waiting;
    const int index = list->GetSelIndex();
    // The index is negative when no row is chosen. The dialog then stays open and nothing is sent.
    if (index < 0 || index >= static_cast<int>(lines.size())) return false;
    // Success closes the dialog with OK and an untouched medium keeps it open for another try.
    // After a refusal it ends as cancelled, since the message has already been shown.
    switch (Unload(lines[index].first, lines[index].second)) {
    case Unloaded::kOut: return true;
    case Unloaded::kUntouched: return false;
    case Unloaded::kRefused: break;
    }
    EndWith(IDCANCEL);
    return false;
}

}  // namespace vktr
