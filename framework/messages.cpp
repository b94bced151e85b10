#include "framework/messages.h"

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
