// Until the shared fields arrive: the least of them that the address, mail, time and stream pages
// use. This file goes when they do.

#include "controls/details/mpew_dialog.h"
#include "pagectl/dialogs/input_dialog.h"
#include "pagectl/fields/qx_edit.h"
#include "pagectl/fields/value_list_box.h"
#include "pagectl/pages/field_page.h"
#include "platform/windows/drawing.h"
#include "platform/windows/input.h"
#include "resources/pagectl/fields.h"

// The mode set here decides both what typing WMChar lets through and whether SetupWindow makes the
// control read-only.
BaseQXEdit::BaseQXEdit(TWindowsObject* parent, int id, int textLength, EditMode mode)
    : TEdit(parent, id, textLength), mode(mode) {
    OnMessage(WM_CHAR, &BaseQXEdit::WMChar);
}

bool BaseQXEdit::Accepts(char32_t character) const {
    switch (mode) {
    case EditMode::kAny: return true;
    case EditMode::kReadOnly: return false;
    case EditMode::kDigits: return character >= '0' && character <= '9';
    case EditMode::kPrintable:
        // These are the characters of ASN.1's PrintableString, so that '?' is accepted and '@' or
        // '_' is not.
        return (character >= 'A' && character <= 'Z') || (character >= 'a' && character <= 'z') ||
               (character >= '0' && character <= '9') ||
               std::string_view(" '()+,-./:=?").find(static_cast<char>(character)) !=
                   std::string_view::npos;
    }
    return true;
}

void BaseQXEdit::SetupWindow() {
    TEdit::SetupWindow();
    if (mode == EditMode::kReadOnly) SetReadOnly();
}

void BaseQXEdit::WMChar(TMessage& message) {
    const auto character = static_cast<char32_t>(message.wParam);
    // Control characters pass in every mode, even kReadOnly, so that Backspace and Ctrl+C still
    // reach the edit control. Text put in by SetText does not come through here and is not
    // filtered.
    if (character < U' ' || Accepts(character)) return DefWndProc(message);
    MessageBeep();
}

bool BaseQXEdit::CanClose() {
    return true;
}

QXEdit::QXEdit(TWindowsObject* parent, int id, int textLength, EditMode mode)
    : BaseQXEdit(parent, id, textLength, mode) {
    OnNotify(EN_CHANGE, [this] {
        // Setting the text from the program leaves the modified flag clear, so Load does not mark
        // the page as changed, while typing does.
        if (IsModified()) MarkPageChanged(*this);
    });
}

void QXEdit::Load(std::string_view text) {
    loaded = std::string(text);
    SetText(text);
}

void QXEdit::Enter(std::string_view text) {
    SetText(text);
    // The flag goes on after the text, because setting the text clears it. The page is then marked
    // directly, since a notification sent during SetText still found the flag clear.
    SetModified();
    MarkPageChanged(*this);
}

void MarkPageChanged(const TWindowsObject& control) {
    // The search begins at the parent and stops at the nearest MpewDialog; a control outside such
    // a page marks nothing.
    for (TWindowsObject* above = control.Parent(); above; above = above->Parent()) {
        if (auto* page = dynamic_cast<MpewDialog*>(above)) return page->SetChanged();
    }
}

void ValueListBox::Add(const std::vector<std::string>& values) {
    const DeviceContext dc;
    for (const std::string& value : values) {
        AddString(value);
        // The width only grows, so the scrolling range still fits the widest value of earlier
        // calls.
        widest = std::max(widest, dc.TextExtent(value).width + 8);
    }
    SetHorizontalExtent(widest);
}

bool ValueListBox::AddNew(std::vector<std::string> values) {
    // Empty values and those already listed are dropped first, so the result tells whether
    // anything was really added.
    std::erase_if(values, [this](const std::string& value) {
        return value.empty() || FindExactString(value) >= 0;
    });
    Add(values);
    return !values.empty();
}

void ValueListBox::DeleteSelected() const {
    const std::vector<int> selected = GetSelIndexes();
    // Deleting from the last index back keeps the remaining indexes valid; from the front, each
    // deletion would shift the later ones down.
    for (auto index = selected.rbegin(); index != selected.rend(); ++index) DeleteString(*index);
}

FieldPage::FieldPage(TWindowsObject* window, ResourceName name, NModelDSDetails& model,
                     std::span<const Field>)
    : MpewDialog(window, std::move(name)), model(&model) {}

QXInputComboDialog::QXInputComboDialog(TWindowsObject* parent, ResourceName name,
                                       const UiText& caption, char separator,
                                       std::string_view choices, std::string& result)
    : NDialog(parent, std::move(name)),
      separator(separator),
      choices(choices),
      result(result),
      edit(this, input_dialog::kText, 1024),
      combo(this, input_dialog::kChoice, 256) {
    SetCaption(caption.Text());
    OnChild(input_dialog::kText, EN_CHANGE, &QXInputComboDialog::HandleChange);
    OnChild(input_dialog::kChoice, CBN_EDITCHANGE, &QXInputComboDialog::HandleChange);
    OnChild(input_dialog::kChoice, CBN_SELCHANGE, &QXInputComboDialog::HandleChange);
}

void QXInputComboDialog::SetupWindow() {
    NDialog::SetupWindow();
    // A choice counts only between two separators: with '|', the text "|A|B|" gives A and B, but
    // "A|B" gives none.
    std::size_t start = choices.find(separator);
    while (start != std::string::npos) {
        const std::size_t end = choices.find(separator, start + 1);
        if (end == std::string::npos) break;
        combo.AddString(choices.substr(start + 1, end - start - 1));
        start = end;
    }
    EnableItem(IDOK, false);
}

void QXInputComboDialog::HandleChange() const {
    EnableItem(IDOK, !edit.Text().empty() && !combo.Text().empty());
}

bool QXInputComboDialog::CanClose() {
    if (edit.Text().empty() || combo.Text().empty()) return false;
    // The result is written only when both parts are filled in: choice A, separator ':' and text x
    // give "A:x".
    result = combo.Text() + separator + edit.Text();
    return true;
}
