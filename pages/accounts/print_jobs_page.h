#pragma once

#include <string>

#include "client/common/print_job_record.h"
#include "client/qxnet/context.h"
#include "controls/details/mpew_dialog.h"
#include "controls/grid/club.h"

class MpewWindow;
class NModelDS;

/// The page "Print Job Configuration" of a user or container: the configurations that the object
/// may use, its own and those of the containers above it, with its default marked. What the user
/// does here is written at once, so the page has nothing to store when the window closes.
class QX_API NPrtJobConfigDialog : public MpewDialog {
public:
    /// A row's data: the user may change the configuration.
    static constexpr LPARAM kMayModify = 0x1;

    NPrtJobConfigDialog(TWindowsObject* window, ResourceName name, TModule* module,
                        NModelDS& model);
    ~NPrtJobConfigDialog() override;

    /// Adds the row in the order of name and owner, unless there is one of both already. A row
    /// without the blank icon is the default's.
    void AddJob(std::string_view name, std::string_view owner, LPARAM data, bool blankIcon);
    /// The row, or NClub::kNoRow.
    int FindClubItem(std::string_view name, std::string_view owner) const;
    /// True when no row has that name and owner.
    bool CheckForDup(std::string_view name, std::string_view owner) const;

    /// For the editor's look at the forms and devices of a printer or queue.
    ContextHandle DefinitionContext() const { return definitions; }

    /// What is changed has been written at once.
    bool CanClose() override { return true; }
    bool WritesAtOnce() const override { return true; }

protected:
    void SetupWindow() override;

private:
    void ReadRights();
    void WarnOfOldStore() const;
    /// Lists the configurations that the object sees; false when the list could not be read
    /// whole, though what was read is shown.
    bool ListJobs();
    void ListBoxHandler();
    void EditButton();
    void NewButton();
    void DeleteButton();
    void DefaultButton();

    void EnableButtons() const;
    void FetchDefault();
    std::string RowName(int row) const;
    std::string RowOwner(int row) const;
    bool IsDefaultRow(int row) const;
    void SetRowIcon(int row, bool isDefault);
    bool MayModify(std::string_view owner) const;

    NModelDS& model;
    const std::string objectName;
    std::string userName;
    std::string defaultName;
    std::string defaultOwner;
    PrintJobRecord defaultRecord{};
    DsContext definitions;
    bool readOnly = false;
    NClub grid;
};

/// Tells of a failure in a box captioned "Print Job Configuration", then gives the field, if any,
/// the focus.
void MessageErr(const UiText& text, const TWindowsObject* focus = nullptr);

/// Adds the page to the details window of a user, an organization or an organizational unit.
QX_API NPrtJobConfigDialog& AddPrintJobConfigPage(MpewWindow& window, NModelDS& model);
