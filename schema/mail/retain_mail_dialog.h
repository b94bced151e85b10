#pragma once

#include "framework/dialog.h"
#include "platform/classes/button.h"
#include "schema/mail/mailbox_dirs.h"

namespace mail {

/// Asks what to do with the mail of all the users whose mailboxes are taken away. It offers the
/// last choice again, for as long as the library is loaded.
class TRetainMailDialog final : public NDialog {
public:
    TRetainMailDialog();

    /// The last choice; Cancel asks about each user.
    MailPolicy Choice() const;

protected:
    void SetupWindow() override;
    bool CanClose() override;

private:
    TRadioButton deleteAll;
    TRadioButton retainAll;
    TRadioButton askEach;
};

/// Runs the dialog.
MailPolicy AskRetainMail();

}  // namespace mail
