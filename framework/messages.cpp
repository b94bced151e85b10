#include "framework/messages.h"

#include "client/common/results.h"
#include "client/qxnet/context.h"
#include "resources/framework/core_strings.h"

int ShowMessage(const UiText& text, unsigned flags, const UiText& caption) {
    return MessageBox(0, text.Text(), caption.Text(), flags);
}

void ShowInformation(const UiText& text, const UiText& caption) {
    ShowMessage(text, MB_ICONINFORMATION, caption);
}

void ShowWarning(const UiText& text, const UiText& caption) {
    ShowMessage(text, MB_ICONEXCLAMATION, caption);
}

void ShowError(const UiText& text, const UiText& caption) {
    ShowMessage(text, MB_ICONSTOP, caption);
}

bool Confirm(const UiText& question, const UiText& caption) {
    return ShowMessage(question, MB_ICONQUESTION | MB_YESNO, caption) == IDYES;
}

bool ShowDatabaseFailure(int result) {
    std::string failure = QXGetNetworkFailure();
    // A disk that filled beneath the database gives the code of a full volume, and so does a
    // volume's own limit: only the network's account of the failure tells the two apart.
    if (IsResult(result, kErrOutOfDiskSpace) && !failure.empty()) {
        ShowError({str::kDatabaseFull, failure});
        return true;
    }
    if (!IsDatabaseFailure(result)) return false;
    const bool isReadOnly = IsResult(result, kErrDatabaseReadOnly);
    if (failure.empty()) {
        failure = isReadOnly ? "The network database is read-only."
                             : "The network database is locked by another program.";
    }
    ShowError({isReadOnly ? str::kDatabaseReadOnly : str::kDatabaseLocked, failure});
    return true;
}
