#pragma once

#include "framework/dialog.h"
#include "framework/resources.h"
#include "pagectl/fields/qx_edit.h"
#include "platform/classes/combo_box.h"

/// Asks for one line of text.
class QX_API QXInputDialog : public NDialog {
public:
    /// OK puts the text, which is never empty, in `result`. The text length is a TEdit's.
    QXInputDialog(TWindowsObject* parent, const UiText& caption, std::string& result,
                  EditMode mode = EditMode::kAny, int textLength = kDefaultTextLength);

    static constexpr int kDefaultTextLength = 65;

    bool CanClose() override;

protected:
    void SetupWindow() override;

private:
    std::string& result;
    BaseQXEdit edit;
};

/// Asks for a choice and a text, on a template with the controls of `input_dialog`.
class QX_API QXInputComboDialog : public NDialog {
public:
    static constexpr int kDefaultTextLength = 1025;
    static constexpr int kDefaultChoiceLength = 64;

    /// `choices` has the form "/first/second/", with the separator for "/". OK puts the choice, the
    /// separator and the text in `result`. The template is the resource library's unless another
    /// module is given. The lengths are a TEdit's.
    QXInputComboDialog(TWindowsObject* parent, ResourceName name, const UiText& caption,
                       char separator, std::string_view choices, std::string& result,
                       TModule* module = nullptr, int textLength = kDefaultTextLength,
                       int choiceLength = kDefaultChoiceLength);

    bool CanClose() override;

protected:
    void SetupWindow() override;

private:
    void HandleChange() const;

    char separator;
    std::string choices;
    std::string& result;
    BaseQXEdit edit;
    TComboBox combo;
};
