/*
 * Runs the dialog that copies or moves the selected entries into one destination directory. The
 * constructor gathers the models behind the selected nodes, and SetupWindow lists them with their
 * index as item data. On OK, CanClose settles the destination, builds the work list, and lets the
 * destination's model do the work and mark the entry that failed. Finish then takes the entries
 * ahead of the marked one out of the list and reports new ones to the holder. RunCopyDialog wraps
 * all this and refreshes the source view if anything was handled.
 */
#include "pages/files/copy_fs_entry_dialog.h"

#include "dircore/fs_init.h"
#include "dircore/model_ds.h"
#include "framework/list_box.h"
#include "framework/messages.h"
#include "framework/snapins/snapin.h"
#include "framework/spinning_cursor.h"
#include "framework/translation/translation.h"
#include "framework/view.h"
#include "framework/vis_icon.h"
#include "fsmodel/directory_model.h"
#include "pagectl/files/fs_flat_browser.h"
#include "pages/files/entry_holder.h"
#include "pages/files/file_paths.h"
#include "platform/system/text.h"
#include "platform/windows/input.h"
#include "resources/pages_files/file_entries.h"
#include "resources/shared_strings.h"

using namespace copy_entries;

namespace qxpagesc {
namespace {

constexpr unsigned kSpinDelaySeconds = 1;

void Tell(const UiText& text) {
    ShowMessage(text, MB_OK | MB_ICONINFORMATION);
}

// A volume or other object in the selection is still listed, but WorkList passes over it without a
// message.
bool IsEntry(const NModel& model) {
    return model.BaseClass() == classes::kDirectory || model.BaseClass() == classes::kFile;
}

/// Where the browse dialog starts in a volume: "VOLUME:\DIR".
std::string BrowsePath(std::string_view path) {
    std::string inVolume = NModelFS::GetPathWithVolume(path);
    const std::size_t colon = inVolume.find(':');
    // "VOL:DIR" becomes "VOL:\DIR", and a bare "VOL:" becomes "VOL:\", since comparing at the very
    // end of the string is allowed and finds no backslash.
    if (colon != std::string::npos && inVolume.compare(colon + 1, 1, "\\") != 0)
        inVolume.insert(colon + 1, "\\");
    return inVolume;
}

// A path with no directory part names the volume itself and needs the volume's class. The result
// may be null, and nothing here asks whether the directory exists; ChooseDestination checks both.
Use<NModelFSDirectory> OpenTyped(const std::string& path) {
    const bool root = NModelFS::GetDirPath(path).empty();
    return NSnapin::CallSnapinFunc(
               kNewModel, NMFSEntryInfoInit(path, root ? classes::kFSVolume : classes::kDirectory))
        .As<NModelFSDirectory>();
}

}  // namespace

NCopyFSEntryDlg::NCopyFSEntryDlg(TWindowsObject* parent, const NSelection& nodes, bool move,
                                 NModelFSDirectory* destination)
    : NCopyObjectDlg(parent, kTemplate, kHelp, help::kCopyEntries),
      move(move),
      chosen(destination),
      sources(this, kSources),
      destinationField(this, kDestination, kDestinationLength + 1),
      browseButton(this, kBrowse) {
    for (NNode* node : nodes) {
        const NVisIcon* icon = node ? node->GetVis() : nullptr;
        // Nodes without an icon or a model are dropped, so there may be fewer objects than
        // selected nodes.
        if (icon && icon->GetModel()) objects.emplace_back(icon->GetModel());
    }
    OnCommand(kBrowse, &NCopyFSEntryDlg::Browse);
    OnMessage(kListReturnMessage, [this](TMessage& message) {
        // Posted, so that the list is done with its own message before OK is handled and rows may
        // be deleted.
        if (message.wParam == kSources) PostMessage(Handle(), WM_COMMAND, IDOK, 0);
    });
}

NCopyFSEntryDlg::~NCopyFSEntryDlg() = default;

void NCopyFSEntryDlg::SetupWindow() {
    NCopyObjectDlg::SetupWindow();
    CheckItem(kMove, move);
    CheckItem(kCopy, !move);
    for (std::size_t index = 0; index < objects.size(); ++index) {
        const NModel& model = *objects[index];
        sources.AddString(model.ObjectName(), model.ObjectName(),
                          GETBITMAPBYCLASS(model.BaseClass()), static_cast<LPARAM>(index));
    }
    sources.SetSel(-1);
    destinationField.SetText(chosen ? chosen->ObjectName() : "");
    if (chosen) EnableItem(IDOK);
}

// The starting place is the last one browsed to, else the volume and path of the current
// destination, else the directory that holds the first entry. If none of these has a volume name,
// the browser starts with empty fields. The same structure brings the user's choice back.
void NCopyFSEntryDlg::Browse() {
    NFSFlatBrowserXfer start;
    if (!browseContext.empty()) {
        start = {{.context = browseContext}, browsePath};
    } else if (chosen && !chosen->DSVolumeName().empty()) {
        start = {{.context = chosen->DSVolumeName()}, BrowsePath(chosen->ObjectName())};
    } else if (!objects.empty()) {
        const auto* first = dynamic_cast<const NModelFSEntry*>(objects.front().Get());
        if (first && !first->DSVolumeName().empty()) {
            start = {{.context = first->DSVolumeName()},
                     BrowsePath(NModelFS::PathParts(first->ObjectName()).parent)};
        }
    }
    NDlgFSFlatBrowser dialog(this, start, /*multiple=*/false,
                             {.fileSystem = true, .anyServer = true},
                             {.classes = {std::string(classes::kDirectory)}});
    if (dialog.Execute() == IDOK) {
        // Remembered even if the pick turns out not to be a directory, in which case the former
        // destination stays.
        browseContext = start.context;
        browsePath = start.path;
        if (!start.models.empty()) {
            if (auto directory = start.models.front().As<NModelFSDirectory>()) {
                chosen = directory;
                destinationField.SetText(chosen->ObjectName());
                EnableItem(IDOK);
            }
        }
    }
    browseButton.Focus();
}

// The pointer returned is kept alive by the member, so it must not be used after the member has
// been given another directory.
NModelFSDirectory* NCopyFSEntryDlg::ChooseDestination() {
    const std::string text(Trim(destinationField.Text()));
    if (text.empty()) {
        Tell(str::kNoDestination);
        return nullptr;
    }
    // A text that the user has changed wins over what was dropped on or browsed for.
    if (!chosen || text != chosen->ObjectName()) {
        const std::optional<std::string> path = NormalizeDestination(text);
        if (!path) {
            Tell(str::kInvalidDestinationName);
            return nullptr;
        }
        // This replaces the former destination even with null, which the next test reports.
        chosen = OpenTyped(*path);
    }
    if (!chosen) {
        Tell(str::kInvalidDestination);
        return nullptr;
    }
    // Catches a typed path that leads nowhere, and also a directory that was dropped on or browsed
    // for but has been deleted since.
    if (!chosen->DoIReallyExist()) {
        Tell(str::kDestinationNotFound);
        return nullptr;
    }
    return chosen.Get();
}

std::vector<NMarkedNode> NCopyFSEntryDlg::WorkList() {
    std::vector<NMarkedNode> work;
    for (const int row : sources.GetSelIndexes()) {
        // The item data, not the row number, leads to the object. Finish deletes rows while the
        // objects stay where they are: once row 0 is gone, the new row 0 still carries index 1.
        const Use<NModel>& model = objects[static_cast<std::size_t>(sources.GetItemData(row))];
        if (!model || !IsEntry(*model)) continue;
        if (model->DoIReallyExist()) {
            work.push_back({model});
        } else if (const auto* entry = dynamic_cast<const NModelFS*>(model.Get())) {
            // A vanished entry is reported and left out, so that it does not hold up the others.
            Tell({str::kEntryNotFound, OemToAnsi(entry->EntryName())});
        }
    }
    return work;
}

// Returning false keeps the dialog open for another try. The destination is settled before the
// entries are looked at, so a bad one is reported first and gets the focus.
bool NCopyFSEntryDlg::CanClose() {
    NSpinningCursor cursor(kSpinDelaySeconds);
    if (!CanBeClosed()) return false;
    NModelFSDirectory* const destination = ChooseDestination();
    if (!destination) {
        destinationField.Focus();
        return false;
    }
    if (objects.empty()) {
        Tell(str::kNoObjectsSelected);
        return true;
    }

    std::vector<NMarkedNode> work = WorkList();
    const CopyFailure failure =
        IsItemChecked(kMove) ? destination->Move(work) : destination->Copy(work);

    const Use<NModel> holder = HolderOfEntries(*destination);
    for (NMarkedNode& node : work) {
        // Entries are finished in order up to the marked one. With A, B and C selected and B
        // marked, A leaves the list while B and C stay in it for the next OK.
        if (node.marked) {
            ShowFailure(*node.model, failure.message, failure.error);
            sources.SetSel(-1);
            return false;
        }
        Finish(node, *destination, *holder);
    }
    return true;
}

// Called for entries ahead of the first marked one. The holder hears of an entry only if the flag
// says that a new one was made at the destination, and the flag is set again afterwards for the
// next run.
void NCopyFSEntryDlg::Finish(NMarkedNode& node, NModelFSDirectory& destination, NModel& holder) {
    auto* const entry = dynamic_cast<NModelFSEntry*>(node.model.Get());
    if (!entry) return;
    handledAny = true;
    if (entry->madeNewEntry) {
        holder.NotifyDependents(NUPDATE_MODIFIED,
                                OemToAnsi(ChildPath(destination.ObjectName(), entry->OwnName())),
                                entry->BaseClass());
    }
    entry->madeNewEntry = true;
    // Rows are found by the name they were added with, as row numbers shift with each deletion.
    const int row = sources.FindExactHiddenString(entry->ObjectName());
    if (row != LB_ERR) sources.DeleteString(row);
}

void NCopyFSEntryDlg::ShowFailure(const NModel& model, int message, ServerResult error) const {
    const auto* entry = dynamic_cast<const NModelFS*>(&model);
    const std::string name = entry ? OemToAnsi(entry->EntryName()) : model.ObjectName();
    // A message of 0 means that the model gave none, and the general text is used instead.
    Tell({message ? message : str::kCopyFailed, name, static_cast<unsigned>(error)});
}

bool RunCopyDialog(NView& view, const NSelection& objects, bool move,
                   NModelFSDirectory* destination) {
    // With one object or none there is no source view to refresh, and the pointer stays null.
    const NVisIcon* first = objects.size() > 1 ? objects.front()->GetVis() : nullptr;
    const Watch<NView> sourceView(first ? first->GetView() : nullptr);
    NCopyFSEntryDlg dialog(&view, objects, move, destination);
    const int result = dialog.Execute();
    // Rows read afresh lose their selection, which a copy that did nothing has no cause to take.
    if (sourceView && dialog.HandledAny())
        sourceView->Update({.message = NUPDATE_REFRESH, .name = {}, .className = {}});
    // Besides a cancel, -1 counts as not done: it is what a Windows dialog returns when it could
    // not be run.
    return result != IDCANCEL && result != -1;
}

}  // namespace qxpagesc
