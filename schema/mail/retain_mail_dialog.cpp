#include "schema/mail/retain_mail_dialog.h"

#include "framework/console_window.h"
#include "platform/windows/input.h"
#include "resources/schema/help_contexts.h"
#include "resources/schema/mail_strings.h"

namespace mail {

TRetainMailDialog::TRetainMailDialog()
    : NDialog(nullptr, retain_mail::kTemplate),
      deleteAll(this, retain_mail::kDeleteAll),
      retainAll(this, retain_mail::kRetainAll),
      askEach(this, retain_mail::kAskEach) {
    BindHelp(retain_mail::kHelp, help::kRetainMail);
}

// Mail files are deleted only by a choice made here, so none is made in advance.
bool TRetainMailDialog::CanClose() {
    for (const TRadioButton* button : {&deleteAll, &retainAll, &askEach}) {
        if (button->IsChecked()) {
            choice = button->GetId();
            return true;
        }
    }
    MessageBeep();
    return false;
}

MailPolicy TRetainMailDialog::Choice() const {
    switch (choice) {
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
