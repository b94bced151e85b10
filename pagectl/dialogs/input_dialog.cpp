#include "pagectl/dialogs/input_dialog.h"

#include "platform/system/text.h"
#include "resources/pagectl/field_help_contexts.h"
#include "resources/pagectl/fields.h"

using namespace input_dialog;

QXInputDialog::QXInputDialog(TWindowsObject* parent, const UiText& caption, std::string& result,
                             EditMode mode, int textLength)
    : NDialog(parent, kTemplate), result(result), edit(this, kText, textLength, mode) {
    SetCaption(caption.Text());
    BindHelp(kHelp, help::kAddText);
    OnChild(kText, EN_CHANGE, [this] { EnableItem(IDOK, !edit.IsEmpty()); });
}

void QXInputDialog::SetupWindow() {
    NDialog::SetupWindow();
    EnableItem(IDOK, false);
}

bool QXInputDialog::CanClose() {
    if (edit.IsEmpty() || !edit.CanClose()) return false;
    result = edit.Text();
    return true;
}

QXInputComboDialog::QXInputComboDialog(TWindowsObject* parent, ResourceName name,
                                       const UiText& caption, char separator,
                                       std::string_view choices, std::string& result,
                                       TModule* module, int textLength, int choiceLength)
    : NDialog(parent, std::move(name), module),
      separator(separator),
      choices(choices),
      result(result),
      edit(this, kText, textLength),
      combo(this, kChoice, choiceLength) {
    SetCaption(caption.Text());
    BindHelp(kHelp, help::kAddText);
    OnChild(kText, EN_CHANGE, [this] { HandleChange(); });
    OnChild(kChoice, CBN_SELCHANGE, [this] { HandleChange(); });
    OnChild(kChoice, CBN_EDITCHANGE, [this] { HandleChange(); });
}

void QXInputComboDialog::SetupWindow() {
    NDialog::SetupWindow();
    for (const std::string_view choice : Split(choices, separator)) {
        if (!choice.empty()) combo.AddString(choice);
    }
    EnableItem(IDOK, false);
}

void QXInputComboDialog::HandleChange() const {
    // A chosen entry reaches the box's text only after the notification.
    const int chosen = combo.GetSelIndex();
    const bool hasChoice = !combo.Text().empty() || chosen >= 0;
    EnableItem(IDOK, hasChoice && !edit.IsEmpty());
}

bool QXInputComboDialog::CanClose() {
    const std::string choice = combo.Text();
    if (choice.empty() || edit.IsEmpty() || !edit.CanClose()) return false;
    result = choice + separator + edit.Text();
    return true;
}
