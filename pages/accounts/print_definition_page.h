#pragma once

// What the printer forms and print devices pages of a container share: their own context, whose
// name context is the container, the right to change its definitions, the action that an editor
// carries out, and the refilling of a list once an editor has changed what it shows.

#include <functional>
#include <string>

#include "client/qxnet/context.h"
#include "client/qxpsrv/print_definitions.h"
#include "controls/details/mpew_dialog.h"

class NModelDS;
class TListBox;

namespace qxpagesb {

/// What an editor is opened for.
enum class Action : char { kNone = ' ', kCreate = 'A', kChange = 'C', kDelete = 'D' };

class PrintDefinitionPage : public MpewDialog {
public:
    /// `caption` is the number of the title of the page's messages.
    PrintDefinitionPage(TWindowsObject* window, ResourceName name, TModule* module, NModelDS& model,
                        int caption);
    ~PrintDefinitionPage() override;

    /// What is changed has been written at once.
    bool CanClose() override { return true; }
    bool WritesAtOnce() const override { return true; }

    ContextHandle Context() const { return context; }
    /// Keeps the answer of a call to the network as the last code, and answers it.
    int Keep(int result) { return lastCode = result; }
    int LastCode() const { return lastCode; }
    /// Tells of a failure: the code and the message's number above the message, which may name
    /// its subject.
    void Tell(int textId, int code, std::string_view subject = {}) const;

    Action action = Action::kNone;
    /// The caption of the editor that runs.
    std::string title;
    /// The beginning of the row that the list selects when it is filled again.
    std::string find;

protected:
    /// Whether the user may write the container's "Printer Control", read once at set-up.
    bool MayWrite() const { return mayWrite; }
    void ReadWriteRight();
    /// Whether a listing that ended with `result` was refused for want of rights, which the page
    /// then shows beside its empty list rather than as a failed call.
    bool ShowsUnreadable(int result) const;

private:
    NModelDS& model;
    const int caption;
    DsContext context;
    bool mayWrite = false;
    int lastCode = 0;
};

/// The topic of an editor that is opened for the action.
HelpContext HelpFor(Action action, HelpContext create, HelpContext modify, HelpContext remove);

/// The string, or the words in parentheses when the resources lack it.
std::string EditorTitle(int id, std::string_view words);

/// Fills the list again under the wait cursor, without a flicker, at the row that it showed at its
/// top.
void Relist(TListBox& list, const std::function<void()>& fill);

/// After a list has been filled again: the row before the one that was selected, or the first.
int RowBefore(int selected);

/// Calls `take(text)` for each entry of a scan that `first` begins and `next` continues. Answers
/// the code of a failure that cut the scan short, or 0 when it came to its end.
template <typename First, typename Next, typename Take>
int ForEachScanned(First first, Next next, Take take) {
    ScanHandle scan = 0;
    std::string text;
    if (const int result = first(scan, text)) return IsResult(result, kErrNotFound) ? 0 : result;
    int result = 0;
    do {
        take(text);
    } while (!(result = next(scan, text)));
    QXPSPDFENDNEXT(scan);
    return IsResult(result, kErrNotFound) ? 0 : result;
}

}  // namespace qxpagesb
