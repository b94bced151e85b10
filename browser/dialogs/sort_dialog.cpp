/*
 * Lets the user arrange the classes by moving the selected one up or down with two arrow buttons.
 * While the dialog is open the list box itself holds the order; CanClose copies it out, and saving
 * reads it straight from the list. Each single move goes through MoveSelected, and Move also
 * serves restoring the default. Whoever changes the selection or its place must call
 * EnableControls afterwards, as the arrows depend on both.
 */
#include "browser/dialogs/sort_dialog.h"

#include <algorithm>

#include "browser/dialogs/class_list_box.h"
#include "controls/buttons/spin_button.h"
#include "framework/containers/string.h"
#include "framework/dialog.h"
#include "framework/list_box.h"
#include "framework/preferences/sort_list.h"
#include "framework/settings.h"
#include "platform/windows/input.h"
#include "resources/browser/dialogs.h"
#include "resources/browser/help_contexts.h"

namespace qxtree {
namespace {

using namespace sort_dialog;

class NBrowserSortDialog : public NDialog {
public:
    NBrowserSortDialog(TWindowsObject* parent, NBrowserSortList& order)
        : NDialog(parent, kTemplate), order(order) {
        OnChild(kClasses, LBN_SELCHANGE, &NBrowserSortDialog::EnableControls);
        OnMessage(kListReturnMessage, &NBrowserSortDialog::CloseWindow);
        OnCommand(kSave, &NBrowserSortDialog::HandleSaveButton);
        OnCommand(kRestore, &NBrowserSortDialog::HandleRestoreButton);
        // A held arrow ticks, and each tick moves the class one place.
        OnMessage(WM_SPINUPTICK, [this] { Tick(up, -1); });
        OnMessage(WM_SPINDOWNTICK, [this] { Tick(down, 1); });
        OnMessage(WM_SPINUPSTEP, [this] { MoveSelected(-1); });
        OnMessage(WM_SPINDOWNSTEP, [this] { MoveSelected(1); });
        BindHelp(kHelp, help::kSortByClass);
    }

    bool CanClose() override {
        // This writes to the copy that EditSortOrder made; the caller's order changes only after
        // IDOK.
        order.classes = list.Classes();
        return true;
    }

private:
    void SetupWindow() override {
        NDialog::SetupWindow();
        order.BuildClassList();
        for (const std::string& className : order.classes) list.AddClass(className);
        list.SetSelIndex(0);
        EnableControls();
    }

    void EnableControls() {
        const int selected = list.GetSelIndex();
        // Noted before the arrows change. An arrow that is disabled while it has the focus would
        // leave the keyboard without effect, so the list takes the focus then.
        const bool focusOnArrow = GetFocus() == up.Handle() || GetFocus() == down.Handle();
        // Of five rows, row 0 allows only down, row 4 only up, and those between allow both. With
        // no selection the index is negative and both are disabled.
        up.Enable(selected > 0);
        down.Enable(selected >= 0 && selected < list.GetCount() - 1);
        if (focusOnArrow && !IsWindowEnabled(GetFocus())) list.Focus();
    }

    void Tick(NButtonSpin& arrow, int step) {
        arrow.TimerMsgReceived();
        MoveSelected(step);
    }

    void MoveSelected(int step) {
        const int from = list.GetSelIndex();
        const int to = from + step;
        // A tick may still arrive at either end of the list, or with nothing selected; it then
        // changes nothing.
        if (from < 0 || to < 0 || to >= list.GetCount()) return;
        Move(from, to);
        EnableControls();
    }

    void Move(int from, int to) {
        // Drawing stops so that the steps in between are not seen. The selection is set after the
        // move, because it has to name the new row.
        list.StopDraw();
        list.MoveClass(from, to);
        list.SetSelIndex(to);
        list.StartDraw();
    }

    void HandleSaveButton() const {
        const WaitCursor wait;
        NBrowserSortList shown;
        // Taken from the list and not from `order`, which does not have the user's moves before
        // CanClose.
        shown.classes = list.Classes();
        shown.SaveToIniFile(kDefaultBrowser, str::kCannotSaveSortDefault);
    }

    /// The classes that the default names come first, in its order; the others keep theirs. Without
    /// a stored default, the default is a new browser's: the schema's order. The class that was
    /// selected stays so in its new place.
    void HandleRestoreButton() {
        const WaitCursor wait;
        const int selected = list.GetSelIndex();
        // Remembered by name, since the moves below change both the row numbers and the selection.
        const std::string chosen = selected >= 0 ? list.GetHiddenString(selected) : "";
        // The views that the loop takes from this string point into it, so it must stay alive and
        // unchanged until their text has been copied into `defaults`.
        const std::string stored =
            ConsoleSettings().GetString("BrowserSort", BrowserKey(kDefaultBrowser));
        NBrowserSortList defaults;
        for (const std::string_view className : QXLSTRTOK(stored, ",")) {
            defaults.classes.emplace_back(className);
        }
        if (defaults.classes.empty()) defaults.BuildClassList();
        // The rows before `place` are already in their final order. With the list A B C D and the
        // default D B, D moves from 3 to 0, giving D A B C, and B from 2 to 1, giving D B A C. A
        // default class that the list lacks is skipped without using up a place.
        int place = 0;
        for (const std::string& className : defaults.classes) {
            const int found = list.FindExactHiddenString(className);
            if (found < 0) continue;
            if (found != place) Move(found, place);
            ++place;
        }
        // If the remembered class is not found, the first row is selected.
        list.SetSelIndex(std::max(list.FindExactHiddenString(chosen), 0));
        EnableControls();
    }

    NBrowserSortList& order;
    ClassListBox list{this, kClasses};
    NUpArrowButton up{this, kUp};
    NDownArrowButton down{this, kDown};
};

}  // namespace

bool EditSortOrder(TWindowsObject* parent, NBrowserSortList& order) {
    // The dialog edits a copy, because SetupWindow rebuilds the class list and so changes the
    // order before the user has agreed to anything.
    NBrowserSortList edited = order;
    NBrowserSortDialog dialog(parent, edited);
    if (dialog.Execute() != IDOK) return false;
    order = std::move(edited);
    return true;
}

}  // namespace qxtree
