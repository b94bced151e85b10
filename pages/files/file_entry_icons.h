#pragma once

// The browser's icons of directories and files.

#include "dircore/vis_icon_ds.h"
#include "framework/model.h"

class NBrowserAddInit;
class NModelFSDirectory;

namespace qxpagesc {

/// What the icons of directories and files do alike. Each command first makes sure that the entry
/// is still there.
class NVisIconFSEntry : public NVisIconDS {
public:
    using NVisIconDS::NVisIconDS;

    void Details() override;
    bool Rename() override;
    bool Copy(const NSelection& objects, NVis* target) override;
    bool CopyAndDelete(const NSelection& objects, NVis* target) override;

    /// What differs between the two.
    struct Kind {
        /// That the entry's existence cannot be confirmed.
        int missingMessage;
        /// Shown with it.
        int detailsPlace;
        int renamePlace;
    };

protected:
    virtual const Kind& OwnKind() const = 0;
    virtual void OpenDetails() = 0;
    virtual bool RunRename() = 0;
    /// Where a copy goes, from what it was dropped on.
    virtual NModelFSDirectory* DestinationOf(NVis* target) const = 0;

private:
    /// Whether the entry is still on its server; tells the user, as from `place`, when it is
    /// gone. One whose server cannot be reached has been told of by the connection.
    bool IsFound(int place) const;
    bool RunCopy(const NSelection& objects, NVis* target, bool move);
};

class NVisIconFSDirectory final : public NVisIconFSEntry {
public:
    using NVisIconFSEntry::NVisIconFSEntry;

    /// Runs the creation dialog for as long as the user asks for another directory.
    static Use<NModel> Add(const NBrowserAddInit& request);

protected:
    const Kind& OwnKind() const override;
    void OpenDetails() override;
    bool RunRename() override;
    NModelFSDirectory* DestinationOf(NVis* target) const override;
};

class NVisIconFSPlainFile final : public NVisIconFSEntry {
public:
    using NVisIconFSEntry::NVisIconFSEntry;

    static Use<NModel> Add(const NBrowserAddInit& request);

protected:
    const Kind& OwnKind() const override;
    void OpenDetails() override;
    bool RunRename() override;
    /// A file takes nothing in, so the user chooses where.
    NModelFSDirectory* DestinationOf(NVis*) const override { return nullptr; }
};

}  // namespace qxpagesc
