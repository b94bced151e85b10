/*
 * Lets the user choose which classes a browser shows and edit its two text filters, working on a
 * copy of the caller's preferences. When the dialog opens, the class list is built first and
 * ShowChoice then puts the copy into the controls; TakeChoice goes the other way. Saving and
 * restoring the default touch only the copy, and CanClose is the one place that writes to the
 * caller's preferences.
 */
#include "browser/dialogs/include_dialog.h"

#include <algorithm>

#include "browser/dialogs/class_list_box.h"
#include "client/common/ds_constants.h"
#include "dircore/classes.h"
#include "framework/dialog.h"
#include "framework/fatal_message_dialog.h"
#include "framework/list_box.h"
#include "framework/messages.h"
#include "framework/preferences/filter_prefs.h"
#include "platform/classes/edit.h"
#include "platform/windows/input.h"
#include "resources/browser/dialogs.h"
#include "resources/browser/help_contexts.h"

namespace qxtree {
namespace {

using namespace include_dialog;

// With the terminating zero: a name pattern, and one file name of eight and three characters.
constexpr int kNameFilterLength = 68;
// Eight characters, the dot, three more and the zero make 13.
constexpr int kFileFilterLength = 13;

constexpr int kPlaceOfReading = 307;

class NBrowserFilterDialog : public NDialog {
public:
    NBrowserFilterDialog(TWindowsObject* parent, NBrowserFilterPrefs& prefs)
        : NDialog(parent, kTemplate), prefs(prefs), working(prefs) {
        OnCommand(kSave, &NBrowserFilterDialog::HandleSaveButton);
        OnCommand(kRestore, &NBrowserFilterDialog::HandleRestoreButton);
        OnMessage(kListReturnMessage, &NBrowserFilterDialog::CloseWindow);
        BindHelp(kHelp, help::kInclude);
    }

    bool CanClose() override {
        TakeChoice();
        // Only these three fields go back to the caller; whatever else the working copy holds
        // stays in it.
        prefs.nameFilter = working.nameFilter;
        prefs.fileFilter = working.fileFilter;
        prefs.excludedClasses = working.excludedClasses;
        return true;
    }

private:
    void SetupWindow() override {
        NDialog::SetupWindow();
        BuildClassList();
        ShowChoice();
    }

    /// Containers are always shown, so only the classes of leaves are offered, and files.
    void BuildClassList() {
        list.AddClass(classes::kFile);
        std::vector<BrowsableClass> found;
        const DsResult result = ReadBrowsableClasses(found);
        // The result is looked at after the loop, so classes read before a failure are still
        // offered, and after a failure that gave none the list still has the file class.
        for (const BrowsableClass& one : found) {
            if (!(one.flags & kClassContainer)) list.AddClass(one.name);
        }
        if (result != kSuccess) {
            NFatalMsgDlg::Display(str::kBrowserModule, str::kCannotGetClassList, kPlaceOfReading,
                                  result);
        }
    }

    /// Selecting scrolls to each entry, and the list is to stay where the user sees it.
    void ShowChoice() {
        nameFilter.SetText(working.nameFilter);
        fileFilter.SetText(working.fileFilter);
        // Both are read before the loop, since selecting moves them. A negative caret index, as a
        // list without a caret gives, becomes row 0.
        const int top = list.GetTopIndex();
        const int caret = std::max(list.GetCaretIndex(), 0);
        list.StopDraw();
        for (int index = 0; index < list.GetCount(); ++index) {
            list.SetSel(index, !working.IsExcluded(list.GetHiddenString(index)));
        }
        list.SetCaretIndex(caret);
        list.SetTopIndex(top);
        list.StartDraw();
    }

    void TakeChoice() {
        working.nameFilter = nameFilter.Text();
        working.fileFilter = fileFilter.Text();
        // The exclusions are built anew from the rows that are not selected. With the rows File,
        // User and Printer and only User selected, File and Printer end up excluded.
        working.excludedClasses.Clear();
        for (int index = 0; index < list.GetCount(); ++index) {
            if (!list.IsSelected(index)) working.Exclude(list.GetHiddenString(index));
        }
    }

    void HandleSaveButton() {
        const WaitCursor wait;
        TakeChoice();
        working.SaveToIniFile(kDefaultBrowser);
    }

    /// Without a stored default, the default is what a new browser shows: every class.
    void HandleRestoreButton() {
        const WaitCursor wait;
        // Cleared first, so that with nothing stored no exclusion is left and ShowChoice selects
        // every row. Text typed since the last TakeChoice is not kept: ShowChoice overwrites both
        // fields from the working copy.
        working.excludedClasses.Clear();
        working.RestoreFromIniFile(kDefaultBrowser);
        ShowChoice();
    }

    NBrowserFilterPrefs& prefs;
    NBrowserFilterPrefs working;
    ClassListBox list{this, kClasses};
    TEdit nameFilter{this, kNameFilter, kNameFilterLength};
    TEdit fileFilter{this, kFileFilter, kFileFilterLength};
};

}  // namespace

bool EditFilter(TWindowsObject* parent, NBrowserFilterPrefs& prefs) {
    NBrowserFilterDialog dialog(parent, prefs);
    return dialog.Execute() == IDOK;
}

}  // namespace qxtree
