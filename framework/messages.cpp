#include "framework/messages.h"

#include <algorithm>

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
    struct Told {
        int code;
        int text;
        const char* failure;
    };
    static constexpr Told kTold[] = {
        {kErrDatabaseReadOnly, str::kDatabaseReadOnly, "The network database is read-only."},
        {kErrDatabaseLocked, str::kDatabaseLocked,
         "The network database is locked by another program."},
        {kErrDatabaseGone, str::kDatabaseGone,
         "The network database was removed or replaced while this program had it open."},
    };
    const auto told =
        std::ranges::find_if(kTold, [&](const Told& each) { return IsResult(result, each.code); });
    // A failure of the database that has no words of its own here is told by the caller's message.
    if (told == std::ranges::end(kTold)) return false;
    ShowError({told->text, failure.empty() ? std::string(told->failure) : failure});
    return true;
}
