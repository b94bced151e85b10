#pragma once

#include <span>

#include "controls/buttons/browse_button.h"
#include "controls/lists/list_box_icon_text.h"
#include "dircore/model_ds.h"
#include "dircore/move/copy_object_dialog.h"
#include "platform/classes/edit.h"

/// The "Move" dialog, for one container or any number of leaves. It tells the browsers of what it
/// moves, and ends with IDOK once all that the user selected has been moved.
class QX_API NCopyDSEntryDlg : public NCopyObjectDlg {
public:
    /// Proposes the destination, which may be empty.
    NCopyDSEntryDlg(TWindowsObject* parent, std::span<NModel* const> objects,
                    std::string_view destination);
    /// For the root of a partition, by its full name.
    NCopyDSEntryDlg(TWindowsObject* parent, std::string_view objectName);

    bool CanClose() override;
    /// Whether any object was moved, be it that a later one failed and the user gave up.
    bool MovedAny() const { return movedAny; }

protected:
    void SetupWindow() override;

private:
    NCopyDSEntryDlg(TWindowsObject* parent, HelpContext topic);

    bool CheckMixOfObjects() const;
    /// False when no further objects are to be offered.
    bool AddObjectToListBox(std::size_t index);
    void EnableControls();
    void HandleDestinationBrowse();
    bool MayCreateIn(const std::string& container) const;
    Use<NModelDS> OpenDestination() const;
    /// Takes a moved object out of the list, and out of its old place in every browser.
    void FinishMove(Use<NModel> object, NModelDS& destination);

    /// An entry of the list has its object's index here as item data.
    std::vector<Use<NModel>> objects;
    std::string proposedDestination;
    std::string browseContext;
    DsContext dsContext;
    std::string userName;
    NListBoxIconText sources;
    TEdit destinationField;
    NBrowseButton browseButton;
    bool movedAny = false;
};
