#pragma once

#include <functional>
#include <set>

#include "client/qxnet/buffer.h"
#include "dircore/select/select_object.h"
#include "framework/dialog.h"
#include "platform/classes/edit.h"

class NListBoxIconText;

/// The "Select Object" dialog, in which the user walks the tree one container at a time. Most
/// callers want select_object.h.
class QX_API NDlgDSFlatBrowser : public NDialog {
public:
    /// OK fills the record. The start is the options' context, or else the record's.
    NDlgDSFlatBrowser(TWindowsObject* parent, NFlatBrowserXfer& transfer, bool multiple,
                      SelectOptions options = {});

    /// Empty for the workstation's default context.
    void SetContext(std::string_view start);
    void AddToFilter(std::string_view className) { options.classes.emplace_back(className); }
    bool FoundInFilter(std::string_view className) const;

    bool CanClose() override;

protected:
    using ObjectFilter = std::function<bool(const std::string& name, const DsObjectInfo& info)>;

    void SetupWindow() override;

    // These fill an empty list for `context`, and show their own failures.
    virtual DsResult GetNavListItems();
    virtual DsResult GetSelListItems();
    /// Goes into the selected entry of the navigation list.
    virtual void NavListSelChange();
    /// Takes `context` one level down or up.
    virtual void AlterPath(std::string_view part);
    virtual void PutCurrentContext();
    virtual void ChangeContext();
    /// Fills the record from the selected entries, of which there is at least one.
    virtual bool ReturnSelection();

    /// Shows `context` afresh. If it cannot be read, the user is told, the lists stay as they are,
    /// and `context` becomes `former` again.
    bool BuildSubList(std::string_view former);
    /// Appends those objects of `context` that fit the pattern and the filter, by name.
    DsResult ListObjects(NListBoxIconText& list, std::string_view pattern,
                         const ObjectFilter& wanted);
    /// The class of an entry that ListObjects has made.
    static const std::string& ClassOfEntry(const NListBoxIconText& list, int index);
    /// Puts an entry above the others, with the picture of the class of that name.
    void InsertSpecialEntry(NListBoxIconText& list, std::string_view name);
    void EnableControls();

    SelectOptions options;
    /// The full name of the container whose objects are shown.
    std::string context;
    std::string nameFilter;
    std::string contextFilter;
    /// Spells full names, and describes an alias by its target.
    DsContext dsContext;
    NListBoxIconText& objectList;
    NListBoxIconText& navigationList;

private:
    using Filler = DsResult (NDlgDSFlatBrowser::*)();
    class FilterField;

    void CheckStartContext();
    DsResult Refill(NListBoxIconText& list, Filler fill);
    void ApplyNameFilter();
    void ApplyContextFilter();
    void ApplyFilter(const TEdit& field, std::string& pattern, NListBoxIconText& list, Filler fill);
    void SelListSelChange();
    bool IsNavigating() const;
    void Navigate();
    LPARAM GetClassString(std::string_view className);

    NFlatBrowserXfer& transfer;
    bool multiple;
    TEdit& nameFilterField;
    TEdit& contextFilterField;
    /// What the entries' item data point to.
    std::set<std::string, std::less<>> classNames;
};
