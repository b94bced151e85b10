#pragma once

#include "controls/details/mpew_dialog.h"
#include "pagectl/fields/qx_edit.h"

class AttrList;
class NModelDSDetails;

/// Whether the tree's schema knows messaging servers, so that objects can have mailboxes.
QX_API bool Is410Tree();

/// An edit for a DOS file name without an extension.
class QX_API DOSFilenameEdit : public QXEdit {
public:
    DOSFilenameEdit(TWindowsObject* parent, int id);

protected:
    bool Accepts(char32_t character) const override;
};

/// The messaging server that holds an object's mailbox, and the mailbox's name there.
class QX_API MyMailboxInfoDialog : public MpewDialog {
public:
    /// The model must outlive the page.
    MyMailboxInfoDialog(TWindowsObject* window, NModelDSDetails& model);

    /// A name that is taken on the server gives way to the next one that is free.
    bool CanClose() override;

protected:
    void SetupWindow() override;

private:
    bool IsTemplate() const;
    void HandleFlatBrw();
    /// None, after a message, if the name is not allowed or no free one can be had.
    std::optional<std::string> ChooseName() const;

    NModelDSDetails& model;
    AttrList& nameList;
    AttrList& locationList;
    QXEdit location;
    DOSFilenameEdit name;
};
