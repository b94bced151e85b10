#pragma once

// A directory map: a name in the tree for a directory of a volume, which login scripts can use.

#include "pagectl/details/class_icon.h"
#include "pagectl/pages/field_page.h"

namespace qxpagesa {

/// Where the next choice of a directory starts: where the last one ended.
struct DirectoryBrowse {
    std::string context;
    std::string path;
};

class MyDirectory_MapIdentificationDia : public IdentificationPage {
public:
    MyDirectory_MapIdentificationDia(TWindowsObject* window, NModelDSDetails& model);

    /// An emptied volume keeps the one that the map has; an emptied path is stored as empty.
    bool CanClose() override;

protected:
    void SetupWindow() override;

private:
    void Browse();

    QXEdit volume;
    QXEdit path;
    DirectoryBrowse browse;
};

class MyDirectory_MapMpew : public NObjectMpew {
public:
    using NObjectMpew::NObjectMpew;

protected:
    void AddPages() override;
};

/// The path may stay empty; the volume must be an object of the tree.
class AddDirectory_MapDlg : public NAddObjectDlg {
public:
    explicit AddDirectory_MapDlg(AddLoopRecord& loop);

protected:
    bool CanBeClosed() override;
    bool IsFilledIn() const override;
    Use<NModel> AddObject() override;

private:
    void Browse();

    TEdit volume;
    TEdit path;
    DirectoryBrowse browse;
};

using NVisIconDSDirectory_Map = NVisIconDSClass<MyDirectory_MapMpew, AddDirectory_MapDlg>;

}  // namespace qxpagesa
