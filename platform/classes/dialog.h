#pragma once

#include <initializer_list>

#include "platform/classes/window_object.h"
#include "platform/windows/dialog.h"

/// A dialog made from a template of its module: modal through Execute, modeless through Create.
class QX_API TDialog : public TWindowsObject {
public:
    TDialog(TWindowsObject* parent, ResourceName name, TModule* module = nullptr);

    /// Answers the result that the dialog ended with, or -1 when it could not be shown.
    virtual int Execute();
    bool Create() override;
    bool IsModal() const { return modal; }
    const ResourceName& TemplateName() const { return name; }

    /// As OK does: if CanClose agrees, fills the transfer buffers and ends with IDOK.
    void CloseWindow() override { CloseWith(IDOK); }
    void CloseWith(int result);
    /// Ends without asking. The first result stands, and the caller may go on working.
    void EndWith(int result);
    /// Every end passes here, while the controls still exist. Called directly, it cancels.
    void ShutDownWindow() override;

    // The template's controls by id. An absent one is ignored.
    HWND Item(int id) const { return GetDlgItem(Handle(), id); }
    std::string ItemText(int id) const { return GetDlgItemText(Handle(), id); }
    void SetItemText(int id, std::string_view text) const { SetDlgItemText(Handle(), id, text); }
    void EnableItem(int id, bool enable = true) const { EnableWindow(Item(id), enable); }
    void EnableItems(std::initializer_list<int> ids, bool enable = true) const;
    void ShowItem(int id, bool show = true) const;
    /// Moves the focus as Tab does, selecting the whole text of an edit.
    void FocusItem(int id) const;
    bool IsItemChecked(int id) const { return IsDlgButtonChecked(Handle(), id) == 1; }
    void CheckItem(int id, bool checked = true) const { CheckDlgButton(Handle(), id, checked); }
    LRESULT SendToItem(int id, unsigned message, WPARAM wParam = 0, LPARAM lParam = 0) const {
        return SendDlgItemMessage(Handle(), id, message, wParam, lParam);
    }

protected:
    std::string GetClassName() const override { return kDialogClass; }
    void GetWindowClass(WindowClass& windowClass) const override;

    virtual void Ok();
    virtual void Cancel();
    /// Runs SetupWindow. The first tab stop gets the focus unless that has placed it.
    virtual void WMInitDialog(TMessage& message);
    void WMClose(TMessage& message) override;

    /// For a constructor that has failed: Execute and Create then show nothing.
    void Refuse() { refused = true; }

private:
    DialogParams Prepare();

    ResourceName name;
    std::optional<int> result;
    bool modal = false;
    bool refused = false;
};
