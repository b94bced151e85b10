#include "schema/mail/retain_mail_dialog.h"

#include "framework/console_window.h"
#include "resources/schema/help_contexts.h"
#include "resources/schema/mail_strings.h"

namespace mail {
namespace {

/// The button that was last chosen.
int lastChoice = retain_mail::kAskEach;

}  // namespace

TRetainMailDialog::TRetainMailDialog()
    : NDialog(nullptr, retain_mail::kTemplate),
      deleteAll(this, retain_mail::kDeleteAll),
      retainAll(this, retain_mail::kRetainAll),
      askEach(this, retain_mail::kAskEach) {
    BindHelp(retain_mail::kHelp, help::kRetainMail);
}

void TRetainMailDialog::SetupWindow() {
    NDialog::SetupWindow();
    for (TRadioButton* button : {&deleteAll, &retainAll, &askEach}) {
        button->Check(button->GetId() == lastChoice);
    }
}

bool TRetainMailDialog::CanClose() {
    for (const TRadioButton* button : {&deleteAll, &retainAll, &askEach}) {
        if (button->IsChecked()) {
            lastChoice = button->GetId();
            return true;
        }
    }
    return false;
}

MailPolicy TRetainMailDialog::Choice() const {
    switch (lastChoice) {
    case retain_mail::kDeleteAll: return MailPolicy::kDelete;
    case retain_mail::kRetainAll: return MailPolicy::kKeep;
    default: return MailPolicy::kAsk;
    }
}

MailPolicy AskRetainMail() {
    TRetainMailDialog dialog;
    return dialog.Execute() == IDOK ? dialog.Choice() : MailPolicy::kAsk;
}

}  // namespace mail
