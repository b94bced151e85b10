#pragma once

// The dialogs that create a directory or a file in a volume or a directory.

#include "client/common/results.h"
#include "pagectl/dialogs/add_object_dialog.h"

class NModelFSEntry;

namespace qxpagesc {

/// Checks the name and the user's rights on the parent, makes the entry, and tells the browsers
/// that show the parent.
class NAddFSEntryDlg : public NAddObjectDlg {
public:
    bool CanClose() override;

    /// What differs between a directory and a file.
    struct Kind {
        std::string_view className;
        /// Also for a name that cannot be one entry's.
        int failure;
        int noRightsOnVolume;
        /// Whether the Create right on a parent directory is asked for before the server is.
        bool checksDirectoryRights;
    };

protected:
    NAddFSEntryDlg(AddLoopRecord& loop, const char* name, HelpContext help, const Kind& kind);

    /// Only that the name is filled in: the server judges it.
    bool CanBeClosed() override;
    /// The entry's server step.
    virtual ServerResult Conceive(const std::string& path) = 0;
    /// Nothing is made here: CanClose does all.
    Use<NModel> AddObject() override { return {}; }

private:
    /// The parent as a directory of the file system; empty, after a message, if the user may not
    /// create in it.
    NModelFSEntry* WritableParent();

    const Kind& kind;
};

class NAddDirectoryDlg final : public NAddFSEntryDlg {
public:
    explicit NAddDirectoryDlg(AddLoopRecord& loop);

protected:
    ServerResult Conceive(const std::string& path) override;
};

class NAddPlainFileDlg final : public NAddFSEntryDlg {
public:
    explicit NAddPlainFileDlg(AddLoopRecord& loop);

protected:
    ServerResult Conceive(const std::string& path) override;
};

}  // namespace qxpagesc
