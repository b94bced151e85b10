#include "controls/details/mpew_window.h"

#include <algorithm>

#include "controls/details/mpew_hook.h"
#include "controls/details/mpew_messages.h"
#include "framework/messages.h"
#include "platform/system/scope_guard.h"
#include "platform/windows/dialog.h"
#include "platform/windows/input.h"
#include "resources/controls/details_strings.h"
#include "resources/pictures/pictures.h"

namespace {

constexpr int kMargin = 12;
constexpr int kGap = 6;
constexpr int kListFrame = 6;
constexpr int kLeastListChars = 20;
/// Of the screen's height, for the desktop's panels and the window's own title and buttons.
constexpr int kScreenReserve = 150;

MpewWindow* currentMpew = nullptr;

}  // namespace

MpewWindow::MpewWindow(TWindowsObject* parent, std::string_view title, bool withButtons)
    : TWindow(parent, title, &ResourceModule()),
      frame(parent ? parent->Handle() : HWND{}),
      withButtons(withButtons),
      hook(qxgadget::ShareMpewHook()) {
    attr.style = WS_CAPTION | WS_SYSMENU;
    SetAutoCreate(false);
    currentMpew = this;
    if (withButtons) {
        AddButton(str::kOk, IDOK, true);
        AddButton(str::kCancel, IDCANCEL);
        AddButton(str::kHelp, kHelpButton);
    }

    OnCommand(IDOK, &MpewWindow::Ok);
    OnCommand(IDCANCEL, [this] { CloseMpew(false); });
    OnCommand(kHelpButton, &MpewWindow::ShowHelp);
    OnMessage(kF1HelpMessage, &MpewWindow::ShowHelp);
    OnChild(kPageList, LBN_SELCHANGE, &MpewWindow::HandleListBoxMsg);
    OnMessage(WM_MEASUREITEM, [](TMessage& message) {
        FromParam<MEASUREITEMSTRUCT>(message.lParam)->itemHeight = MpewListBox::ItemHeight();
    });
    OnMessage(WM_DRAWITEM, [this](TMessage& message) {
        auto& item = *FromParam<DRAWITEMSTRUCT>(message.lParam);
        if (item.itemId != LB_ERR) pageList.DrawItems(item);
        message.result = 1;
    });
    BindKeyboardMessages();
}

MpewWindow::~MpewWindow() {
    if (Handle()) ReleaseFrame();
    currentMpew = nullptr;
}

MpewWindow* MpewWindow::GetCurrentMpew() {
    return currentMpew;
}

std::string MpewWindow::GetClassName() const {
    return kMpewWindowClass;
}

void MpewWindow::GetWindowClass(WindowClass& windowClass) const {
    windowClass.background = COLOR_BTNFACE;
    windowClass.icon = LoadIcon(ConsoleResources(), icons::kConsole);
}

// Pages.

MpewDialog& MpewWindow::AddDialog(std::unique_ptr<MpewDialog> page, const UiText& title,
                                  HelpContext help) {
    MpewDialog& added = Adopt(std::move(page));
    AppendPage(added, title, help);
    return added;
}

void MpewWindow::AppendPage(MpewDialog& page, const UiText& title, HelpContext help) {
    page.SetHelpId(help);
    page.SetTitle(title);
    pages.push_back(&page);
}

bool MpewWindow::DeleteDialog(const UiText& title) {
    const auto found = std::ranges::find(pages, title.Text(), &MpewDialog::Title);
    if (found == pages.end()) return false;
    const MpewDialog& page = **found;
    RemovePage(page);
    DestroyWindow(page.Handle());
    return true;
}

void MpewWindow::RemovePage(const MpewDialog& page) {
    const auto found = std::ranges::find(pages, &page);
    if (found == pages.end()) return;
    const int index = static_cast<int>(found - pages.begin());
    pages.erase(found);
    pageList.DeleteString(index);
    if (currentPage != &page) return;
    currentPage = nullptr;
    if (!closing) ShowDialog(std::max(index - 1, 0));
}

std::optional<int> MpewWindow::FindDialog(HWND window) const {
    const auto found = std::ranges::find(pages, window, &MpewDialog::Handle);
    if (!window || found == pages.end()) return std::nullopt;
    return static_cast<int>(found - pages.begin());
}

bool MpewWindow::ShowDialog(int index) {
    if (index < 0 || index >= std::ssize(pages)) return false;
    MpewDialog& page = *pages[index];
    const KeepAlive alive(page);
    const bool made = page.Handle() || CreatePage(page);
    if (made) {
        MpewDialog* previous = std::exchange(currentPage, &page);
        if (previous && previous != &page) previous->Show(SW_HIDE);
        pageTitle.SetText(page.Title());
        page.Show();
    }
    pageList.SetSelIndex(currentPage ? FindDialog(currentPage->Handle()).value_or(LB_ERR) : LB_ERR);
    return made;
}

bool MpewWindow::CreatePage(MpewDialog& page) {
    const WaitCursor wait;
    const HWND focus = GetFocus();
    {
        const ScopedValue creating(creatingPage, true);
        if (!page.Create()) return false;
    }
    if (GetParent(focus) == Handle()) SetFocus(focus);
    MoveWindow(page.Handle(), pageArea);
    page.SetChanged(false);
    return true;
}

void MpewWindow::HandleListBoxMsg() {
    const int index = pageList.GetSelIndex();
    if (index != LB_ERR && pages[index] != currentPage) ShowDialog(index);
}

void MpewWindow::SetChanged(HWND page, bool changed) {
    const std::optional<int> index = FindDialog(page);
    if (creatingPage || !index) return;
    if (changed && withButtons) EnableButton(IDOK, true);
    pageList.SetItemStatus(*index, changed);
}

void MpewWindow::ShowHelp() const {
    if (currentPage) currentPage->ShowHelp();
}

// Buttons.

MpewButton& MpewWindow::AddButton(const UiText& text, int id, bool isDefault) {
    return *buttons.emplace_back(&MakeChild<MpewButton>(id, text.Text(), isDefault));
}

MpewButton* MpewWindow::FindButton(int id) const {
    const auto found = std::ranges::find(buttons, id, &MpewButton::GetId);
    return found == buttons.end() ? nullptr : *found;
}

bool MpewWindow::DeleteButton(int id) {
    MpewButton* button = FindButton(id);
    if (!button) return false;
    std::erase(buttons, button);
    button->ShutDownWindow();
    PlaceButtons(pageArea.bottom);
    return true;
}

bool MpewWindow::EnableButton(int id, bool enable) const {
    const MpewButton* button = FindButton(id);
    if (button) button->Enable(enable);
    return button != nullptr;
}

// Opening and closing.

bool MpewWindow::Create() {
    const KeepAlive alive(*this);
    if (!TWindow::Create()) return false;
    Show();
    SetDialogFocus(true);
    return Handle() != 0;
}

void MpewWindow::SetupWindow() {
    TWindow::SetupWindow();
    SetWindowStyle(pageTitle.Handle(), GetWindowStyle(pageTitle.Handle()) | SS_NOPREFIX);
    pageTitle.Send(WM_SETFONT, static_cast<WPARAM>(Font::kBold));
    EnableWindow(frame, false);
    if (withButtons) EnableButton(IDOK, false);
    UpdateMpew();
    // A page that gives up while it is being made leaves the table, and the next takes its place.
    for (int index = 0; index < std::ssize(pages) && !closing;) {
        const std::size_t count = pages.size();
        if (ShowDialog(index)) break;
        if (pages.size() == count) ++index;
    }
}

void MpewWindow::Ok() {
    if (!buttons.empty() && buttons.front()->IsEnabled()) CloseMpew(true);
}

bool MpewWindow::CanClose() {
    // The page in view as OK was pressed, or none.
    const int shown = currentPage ? FindDialog(currentPage->Handle()).value_or(-1) : -1;
    const HWND focus = GetFocus();
    // The pages brought in front of the one in view while they were asked.
    std::vector<MpewDialog*> fronted;
    std::optional<int> refused;
    HWND fault = 0;
    for (int i = 0; i < std::ssize(pages); ++i) {
        MpewDialog& page = *pages[i];
        if (!page.Handle() || !page.GetChanged()) continue;
        // A page refuses with a message about one of its fields, which has to be in view by then.
        // It goes in front of the page in view, which stays where it is: hidden, that page would
        // lose the focus, and the field that had it would check itself as though the user had
        // left it. A page that agrees is passed over before anything is painted.
        if (&page != currentPage) {
            ShowInFront(i);
            fronted.push_back(&page);
        }
        // Every changed page is asked, also after one has refused.
        if (page.CanClose() || refused) continue;
        refused = i;
        fault = GetFocus();
    }
    // The first page that refused shows the field that it has put the focus on; where every page
    // agrees, the page and the focus come back as the user had them.
    if (const int kept = refused.value_or(shown); kept >= 0) ShowDialog(kept);
    for (MpewDialog* page : fronted) {
        if (page != currentPage && page->Handle()) page->Show(SW_HIDE);
    }
    if (refused) {
        if (IsChild(pages[*refused]->Handle(), fault)) SetFocus(fault);
        return false;
    }
    if (focus && IsWindow(focus) && GetFocus() != focus) SetFocus(focus);
    return true;
}

void MpewWindow::ShowInFront(int index) {
    MpewDialog& page = *pages[index];
    pageTitle.SetText(page.Title());
    page.Show();
    BringWindowToTop(page.Handle());
    pageList.SetSelIndex(index);
}

void MpewWindow::CloseMpew(bool save) {
    if (save) return CloseWindow();
    const bool changed = std::ranges::any_of(
        pages, [](const MpewDialog* page) { return page->GetChanged() && !page->WritesAtOnce(); });
    if (!changed || ShowMessage(str::kDiscardChanges, MB_YESNO | MB_ICONEXCLAMATION,
                                str::kCloseDetails) == IDYES) {
        ShutDownWindow();
    }
}

void MpewWindow::WMActivate(TMessage& message) {
    TWindow::WMActivate(message);
    // Another details window may have enabled the frame when it closed.
    if (message.wParam && !closing) EnableWindow(frame, false);
}

void MpewWindow::WMSize(TMessage& message) {
    TWindow::WMSize(message);
    if (laidOut) LayOut(Size{LoWord(message.lParam), HiWord(message.lParam)});
}

void MpewWindow::WMClose(TMessage&) {
    CloseMpew(false);
}

void MpewWindow::WMDestroy(TMessage& message) {
    closing = true;
    ReleaseFrame();
    TWindow::WMDestroy(message);
}

void MpewWindow::ReleaseFrame() const {
    EnableWindow(frame, true);
    SetActiveWindow(frame);
}

// Layout.

void MpewWindow::UpdateMpew() {
    if (!Handle()) return;
    for (int index = pageList.GetCount(); index < std::ssize(pages); ++index) {
        pageList.AddString(pages[index]->Title());
    }
    Size size = LayOut(std::nullopt);
    // That is the client area's; once the desktop has framed the window, its bounds take the frame.
    const Rect bounds = GetWindowBounds(Handle());
    const Size client = GetClientRect(Handle()).Extent();
    size.width += bounds.Width() - client.width;
    size.height += bounds.Height() - client.height;
    laidOut = true;
    MoveWindow(Handle(), Rect::At(bounds.TopLeft(), size));
    CenterWindow(Handle());
}

/// Lays the title, the pages, the list and the buttons out within `room`, or as large as the
/// pages ask without one. Answers the room that they take.
Size MpewWindow::LayOut(std::optional<Size> room) {
    const LayoutMetrics metrics = GetLayoutMetrics();
    Size largest;
    int listWidth = kLeastListChars * metrics.charWidth;
    for (const MpewDialog* page : pages) {
        const Size size = page->TemplateSize();
        largest = {std::max(largest.width, size.width), std::max(largest.height, size.height)};
        listWidth = std::max(listWidth, MpewListBox::WidthFor(page->Title()));
    }
    const int wholeList = static_cast<int>(pages.size()) * MpewListBox::ItemHeight() + kListFrame;
    const int listHeight = std::min(wholeList, GetSystemMetrics(SM_CYSCREEN) - kScreenReserve);

    // A page brings its own margins.
    pageArea = Rect::At({0, kMargin + metrics.lineHeight}, largest);
    pageArea.bottom = std::max(pageArea.bottom, listHeight + 2 * kMargin);
    if (room) {
        // Where the screen leaves less, the page scrolls, and the list and the buttons stay in
        // view beside and below it.
        const int buttonsHeight = PlaceButtons(0).y;
        pageArea.right = std::clamp(room->width - listWidth - kMargin, 0, pageArea.right);
        pageArea.bottom = std::clamp(room->height - buttonsHeight, pageArea.top, pageArea.bottom);
    }
    for (const MpewDialog* page : pages) MoveWindow(page->Handle(), pageArea);
    MoveWindow(pageTitle.Handle(), {kMargin, kMargin, pageArea.right - kMargin, pageArea.top});
    const Rect list{pageArea.right, kMargin, pageArea.right + listWidth, pageArea.bottom - kMargin};
    MoveWindow(pageList.Handle(), list);
    const Point buttonsEnd = PlaceButtons(pageArea.bottom);
    return {std::max(list.right + kMargin, buttonsEnd.x), buttonsEnd.y};
}

/// Answers the corner of the room that they take.
Point MpewWindow::PlaceButtons(int top) {
    Point end{kMargin, top};
    for (MpewButton* button : buttons) {
        button->Create();
        button->Move({end.x, top});
        end = {end.x + button->Extent().width + kGap, top + button->Extent().height + kMargin};
    }
    return {end.x + kGap, end.y};
}

// The focus goes round from the page to the buttons to the list.

void MpewWindow::BindKeyboardMessages() {
    OnMessage(WM_SETFOCUS, [this] { SetDialogFocus(true); });
    OnMessage(WM_QXTABOUT, [this](TMessage& message) {
        if (message.wParam == kMpewList) return SetDialogFocus(true);
        SetButtonFocus(true, static_cast<int>(message.lParam));
    });
    OnMessage(WM_QXBACKTABOUT, [this](TMessage& message) {
        if (message.wParam == kMpewPage) return pageList.Focus();
        SetButtonFocus(false, static_cast<int>(message.lParam));
    });
    for (const unsigned move : {WM_QXNEXTPAGE, WM_QXPREVPAGE}) {
        OnMessage(move, [this](TMessage& message) {
            pageList.NextOrPrior(message.message == WM_QXNEXTPAGE ? 1 : -1);
            if (message.wParam == kMpewPage) SetDialogFocus(true);
        });
    }
    OnMessage(WM_QXMNEMONIC, [this](TMessage& message) {
        // As though it had been typed in the page: a field of its, or else the menu, takes it.
        if (!currentPage || !currentPage->Handle()) return;
        MSG typed{.window = currentPage->Handle(), .message = WM_SYSCHAR, .wParam = message.wParam};
        IsDialogMessage(currentPage->Handle(), typed);
    });
    OnMessage(WM_QXNEXTBUTTON, [this](TMessage& message) { FocusButton(true, message.Id()); });
    OnMessage(WM_QXPREVBUTTON, [this](TMessage& message) { FocusButton(false, message.Id()); });
}

void MpewWindow::SetDialogFocus(bool forward) {
    if (currentPage && currentPage->SetCtrlFocus(forward)) return;
    if (!forward || !FocusButton(true, 0)) pageList.Focus();
}

void MpewWindow::SetButtonFocus(bool forward, int id) {
    if (FocusButton(forward, id)) return;
    if (forward) {
        pageList.Focus();
    } else {
        SetDialogFocus(false);
    }
}

bool MpewWindow::FocusButton(bool forward, int id) const {
    std::vector<MpewButton*> row = buttons;
    if (!forward) std::ranges::reverse(row);
    const auto from = std::ranges::find(row, id, &MpewButton::GetId);
    const auto next = std::ranges::find_if(from == row.end() ? row.begin() : from + 1, row.end(),
                                           &MpewButton::IsEnabled);
    if (next != row.end()) (*next)->Focus();
    return next != row.end();
}
