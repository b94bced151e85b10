#pragma once

#include "framework/dialog.h"
#include "platform/classes/button.h"
#include "schema/mail/mailbox_dirs.h"

namespace mail {

/// Asks what to do with the mail of all the users whose mailboxes are taken away. OK closes it
/// once one of the choices is checked.
class TRetainMailDialog final : public NDialog {
public:
    TRetainMailDialog();

    /// The choice that OK closed it with; any other asks about each user.
    MailPolicy Choice() const;

protected:
    bool CanClose() override;

private:
    TRadioButton deleteAll;
    TRadioButton retainAll;
    TRadioButton askEach;
    int choice = 0;
};

/// Runs the dialog.
MailPolicy AskRetainMail();

}  // namespace mail
