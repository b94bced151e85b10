#pragma once

#include <optional>

#include "framework/dialog.h"
#include "framework/resources.h"

class MpewWindow;

/// A page of a details window, or with `standAlone` an ordinary dialog. A page calls SetChanged
/// when the user changes it, and stores its fields in CanClose.
class QX_API MpewDialog : public NDialog {
public:
    MpewDialog(TWindowsObject* parent, ResourceName name, TModule* module = nullptr,
               bool standAlone = false);

    const std::string& Title() const { return title; }
    void SetTitle(const UiText& text) { title = text.Text(); }

    virtual bool GetChanged() const { return changed; }
    virtual void SetChanged(bool isChanged = true);
    /// Whether what the user changed is written as it is changed, so that closing without saving
    /// has nothing of the page's to discard.
    virtual bool WritesAtOnce() const { return false; }
    virtual void SetHelpId(HelpContext context) { helpId = context; }
    virtual std::optional<HelpContext> GetHelpId() const { return helpId; }
    virtual void ShowHelp();

    /// Gives the focus to the first tab stop, or the last. False when there is none.
    bool SetCtrlFocus(bool forward) const;
    /// Empty when there is no such template.
    Size TemplateSize() const;

protected:
    /// Null for a dialog that stands alone.
    MpewWindow* DetailsWindow() const;

    std::string GetClassName() const override;
    void Ok() override;
    void Cancel() override;
    void WMDestroy(TMessage& message) override;

private:
    void WMNextDlgCtl(TMessage& message);

    const bool standAlone;
    bool changed = false;
    std::string title;
    std::optional<HelpContext> helpId;
};
