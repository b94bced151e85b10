/*
 * Ties an edit to a list that holds at most one value after a changed text is stored. A name found
 * by browsing goes in through Enter, which marks the page, and is stored on closing just as typed
 * text is.
 */
#include "pagectl/fields/sved_control.h"

#include "schema/lists/attr_list.h"

NSvedControl::NSvedControl(TWindowsObject* page, AttrList& list, const Field& field,
                           std::string_view context)
    : QXEdit(page, field.editId, field.TextLength(), field.options.mode),
      list(list),
      source(ValueSource::Of(field, context)),
      button(page, field.buttonId, BN_CLICKED, [this] { Browse(); }) {}

bool NSvedControl::CanClose() {
    const std::string text = Text();
    // Compared before the check, so that an untouched value is accepted even if the mode forbids
    // its characters.
    if (text == list[0]) return true;
    if (!BaseQXEdit::CanClose()) return false;
    list.DeleteAll();
    if (!text.empty()) list.Add(text);
    Load(list[0]);
    return true;
}

void NSvedControl::SetupWindow() {
    QXEdit::SetupWindow();
    // It comes after this control among the page's children.
    button.Create();
    if (!list.CanModify()) {
        SetReadOnly();
        button.Enable(false);
    }
    Load(list[0]);
}

void NSvedControl::Browse() {
    const std::vector<std::string> chosen = source.Ask(Parent());
    if (!chosen.empty()) Enter(chosen.front());
    Focus();
}
