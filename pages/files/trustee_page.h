#pragma once

#include <string>
#include <vector>

#include "controls/details/mpew_dialog.h"
#include "controls/lists/list_box_icon_text.h"
#include "framework/use.h"
#include "fsmodel/entry_model.h"
#include "pages/files/file_rights.h"

namespace qxpagesc {

/// The trustees of a directory, a file or a volume's root, and the entry's inherited rights filter.
/// A page of the entry's details window, or a dialog of its own to which objects dropped on the
/// directory come as new trustees. Nothing reaches the server before OK.
class QX_API NDlgTrustee : public MpewDialog {
public:
    /// Trustees to add are taken only by a dialog of its own, and only on a server of the tree.
    NDlgTrustee(TWindowsObject* parent, NModelFSEntry& entry, EntryKind kind, bool standAlone,
                std::vector<std::string> newTrustees = {});
    ~NDlgTrustee() override;

    /// Writes the trustees, then the filter if it has changed.
    bool CanClose() override;

protected:
    void SetupWindow() override;

private:
    /// False after a failure that ends the list, which has been shown.
    bool BuildTrusteeList();
    bool AddListedTrustee(ObjectId id);
    void AddNewTrustees();
    void AddButtonProc();
    void AddFromDirectory();
    void AddFromBindery();
    void DelButtonProc();
    void EffRightsButtonProc();
    void NLBITReturn();
    /// Answers the line, or a negative value after a failure, which has been shown.
    int AddLine(std::string_view hidden, std::string_view shown, Bitmap bitmap, ObjectId id,
                int failurePlace);
    /// Of the directory object, read from the tree.
    Bitmap PictureOf(const std::string& name, int failurePlace);

    void ChangeCheck(int index);
    void ChangeMaskCheck(int index);
    void CheckBoxes() const;
    void CheckMaskBoxes() const;
    void EnableControls() const;
    void ChangeLabelsToOld();

    bool HasAccessControl() const { return (userRights & AccessControlBits()) != 0; }
    FileRights AccessControlBits() const;
    /// What a trustee may do when it is added.
    FileRights NewTrusteeRights() const;
    ObjectId IdOfLine(int line) const;
    bool IsListed(ObjectId id) const;
    int TrusteeGoneMessage() const;
    int UnreadableMessage() const;
    int NoLongerAccessControlMessage() const;

    Use<NModelFSEntry> entry;
    const EntryKind kind;
    const bool standAlone;
    std::vector<std::string> newTrustees;
    std::string browseContext;
    NFSTrusteeInfo trustees;
    FileRights userRights = 0;
    FileRights filter = 0;
    /// As it was read or last written: only the rights changed here since are written.
    FileRights readFilter = 0;
    ServerGeneration generation;
    bool filterChanged = false;
    bool directoryRoute = false;
    bool failed = false;
    NListBoxIconText list;
};

}  // namespace qxpagesc
