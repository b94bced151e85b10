#pragma once

#include <optional>

#include "controls/details/mpew_controls.h"
#include "controls/details/mpew_dialog.h"
#include "platform/classes/static.h"

/// The window that shows an object's details, one page at a time. Its parent, the console's frame,
/// is disabled while it is in use. A subclass adds its pages in its constructor and writes the
/// object in CanClose, once this class's has agreed. Open it with TModule::MakeWindow.
class QX_API MpewWindow : public TWindow {
public:
    static constexpr int kPageList = 100;
    static constexpr int kPageTitle = 101;
    static constexpr int kHelpButton = 102;

    MpewWindow(TWindowsObject* parent, std::string_view title, bool withButtons = true);
    ~MpewWindow() override;

    /// The one constructed last; null once any has been destroyed.
    static MpewWindow* GetCurrentMpew();

    /// Appends the page `Page(this, arguments...)`. Its window is made when it is first shown.
    template <std::derived_from<MpewDialog> Page, typename... Arguments>
    Page& AddPage(const UiText& title, HelpContext help, Arguments&&... arguments) {
        Page& page = Adopt(std::make_unique<Page>(this, std::forward<Arguments>(arguments)...));
        AppendPage(page, title, help);
        return page;
    }
    /// Appends a page that was constructed with this window as its parent.
    MpewDialog& AddDialog(std::unique_ptr<MpewDialog> page, const UiText& title, HelpContext help);
    /// The page's object lives on until the window goes.
    bool DeleteDialog(const UiText& title);
    const std::vector<MpewDialog*>& Pages() const { return pages; }
    /// The index of the page whose window that is.
    std::optional<int> FindDialog(HWND window) const;
    MpewDialog* CurrentPage() const { return currentPage; }
    /// False when the page's window cannot be made; the page that was shown then stays.
    bool ShowDialog(int index);

    MpewButton& AddButton(const UiText& text, int id, bool isDefault = false);
    bool DeleteButton(int id);
    bool EnableButton(int id, bool enable) const;
    /// Lays the window out again, after pages or buttons were added while it is open.
    void UpdateMpew();

    bool Create() override;
    /// Has every changed page store its fields, also after one has refused, and then shows the
    /// first that refused.
    bool CanClose() override;
    /// Without `save`, asks before it discards changes.
    void CloseMpew(bool save);
    /// A page tells whether it has changed. The first change enables OK for good.
    void SetChanged(HWND page, bool changed);
    void ShowHelp() const;
    /// Into the page, or if that takes no focus, on to what follows it.
    void SetDialogFocus(bool forward);

protected:
    void SetupWindow() override;
    std::string GetClassName() const override;
    void GetWindowClass(WindowClass& windowClass) const override;
    void WMActivate(TMessage& message) override;
    void WMClose(TMessage& message) override;
    void WMSize(TMessage& message) override;
    void WMDestroy(TMessage& message) override;

private:
    friend class MpewDialog;

    void BindKeyboardMessages();
    void AppendPage(MpewDialog& page, const UiText& title, HelpContext help);
    bool CreatePage(MpewDialog& page);
    /// Shows a page that has its window over the one in view, which is left as it is.
    void ShowInFront(int index);
    void RemovePage(const MpewDialog& page);
    void HandleListBoxMsg();
    void Ok();
    void ReleaseFrame() const;

    Size LayOut(std::optional<Size> room);
    Point PlaceButtons(int top);

    MpewButton* FindButton(int id) const;
    /// The first enabled button after, or before, the one of that id; with 0, from the row's end.
    bool FocusButton(bool forward, int id) const;
    void SetButtonFocus(bool forward, int id);

    std::vector<MpewDialog*> pages;
    std::vector<MpewButton*> buttons;
    MpewListBox pageList{this, kPageList};
    TStatic pageTitle{this, kPageTitle, "", Rect{}};
    MpewDialog* currentPage = nullptr;
    Rect pageArea;
    const HWND frame;
    const bool withButtons;
    bool creatingPage = false;
    bool closing = false;
    /// Once the window has its size, it lays its parts out again as the screen changes that.
    bool laidOut = false;
    std::shared_ptr<Hook> hook;
};
