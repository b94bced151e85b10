#pragma once

// Copying and moving files and directories between directories, volumes and servers.

#include "client/common/results.h"
#include "controls/buttons/browse_button.h"
#include "controls/lists/list_box_icon_text.h"
#include "dircore/move/copy_object_dialog.h"
#include "framework/node.h"
#include "framework/use.h"
#include "platform/classes/edit.h"

class NModelFSDirectory;
class NView;
struct NMarkedNode;

namespace qxpagesc {

/// The "Move/Copy" dialog. It hands the work to the destination's model, and tells the browsers
/// of every entry that appeared there. After a failure it names the first entry that failed and
/// stays open with those that were not handled.
class NCopyFSEntryDlg final : public NCopyObjectDlg {
public:
    /// `destination` may be null: the user then types or browses for one.
    NCopyFSEntryDlg(TWindowsObject* parent, const NSelection& objects, bool move,
                    NModelFSDirectory* destination);
    ~NCopyFSEntryDlg() override;

    bool CanClose() override;
    /// Whether any entry was copied or moved, be it that a later one failed and the user gave up.
    bool HandledAny() const { return handledAny; }

protected:
    void SetupWindow() override;

private:
    void Browse();
    /// The directory that the destination field names; null, after a message, if there is none.
    NModelFSDirectory* ChooseDestination();
    /// The selected entries that still exist, in the order shown.
    std::vector<NMarkedNode> WorkList();
    /// Takes a handled entry out of the list, and tells the holder of the destination's entries
    /// of its new place.
    void Finish(NMarkedNode& node, NModelFSDirectory& destination, NModel& holder);
    void ShowFailure(const NModel& entry, int message, ServerResult error) const;

    /// An entry of the list has its index here as item data.
    std::vector<Use<NModel>> objects;
    bool move;
    /// Given, or browsed for.
    Use<NModelFSDirectory> chosen;
    std::string browseContext;
    std::string browsePath;
    NListBoxIconText sources;
    TEdit destinationField;
    NBrowseButton browseButton;
    bool handledAny = false;
};

/// Runs the dialog above the view that the icon lives in. The view that shows the first of
/// several objects reads its list again once any of them was handled. False when the user
/// cancelled.
bool RunCopyDialog(NView& view, const NSelection& objects, bool move,
                   NModelFSDirectory* destination);

}  // namespace qxpagesc
