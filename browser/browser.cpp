/*
 * Runs the browser window between the tree list, which has the rows, and a virtual list box, which
 * asks for them by message. BindListBox answers those requests from `list`, and ShowList builds
 * that list anew for a new context. When nodes come or go, BeforeRowsChange saves the selection,
 * caret and top row and posts one message; VLB_UpDatePage then reloads the box and puts them back.
 * The flag rowsChanged joins these two halves, and CaretRow and SelectRow bring the box up to date
 * before they use row numbers.
 */
#include "browser/browser.h"

#include "browser/dialogs/find_dialog.h"
#include "browser/lists/tree_list.h"
#include "controls/details/mpew_messages.h"
#include "dircore/classes.h"
#include "dircore/names.h"
#include "framework/console_window.h"
#include "framework/messages.h"
#include "framework/translation/translation.h"
#include "platform/classes/module.h"
#include "platform/windows/drag.h"
#include "platform/windows/input.h"
#include "platform/windows/mdi.h"
#include "resources/browser/browser_strings.h"
#include "resources/browser/commands.h"
#include "resources/browser/help_contexts.h"

namespace {

constexpr int kListBoxId = 100;
// Owner drawing and LBS_WANTKEYBOARDINPUT make the box send this window the measuring, drawing and
// key messages that BindListBox handles.
constexpr WindowStyle kListBoxStyle =
    LBS_NOTIFY | LBS_OWNERDRAWFIXED | LBS_WANTKEYBOARDINPUT | LBS_EXTENDEDSEL | VLBS_DRAGSTART;
constexpr int kRowPadding = 2;

// A browser posts these to itself.
constexpr unsigned kActivatedMessage = 0x724;
constexpr unsigned kRowsChangedMessage = 0x725;

std::optional<int> RowOf(VLBItem item) {
    return item == kNoItem ? std::nullopt : std::optional(static_cast<int>(item));
}

void BringDetailsToFront() {
    if (const HWND details = FindWindow(kMpewWindowClass)) {
        BringWindowToTop(details);
        SetFocus(details);
    }
}

}  // namespace

NXList<NBrowser> NBrowser::browsers;

NBrowser::NBrowser(TessarkConsoleWindow& console, std::string_view title, BRWS_PREFS prefs)
    : NView(console, title, &ResourceModule()),
      prefs(std::move(prefs)),
      box(this, kListBoxId, kListBoxStyle) {
    browsers.push_back(this);
    qxtree::ApplyDirectoryPreferences();
    SetAccelerators(kResourceLibrary, kBrowserAccelerators);
    BindListBox();

    OnMessage(WM_QUERYDROPOBJECT, &NBrowser::WMQueryDropObject);
    OnMessage(WM_DRAGSELECT, &NBrowser::RefuseDrop);
    OnMessage(WM_DRAGMOVE, &NBrowser::WMDragMove);
    OnMessage(WM_DROPOBJECT, &NBrowser::WMDropObject);
    OnMessage(kRowsChangedMessage, &NBrowser::VLB_UpDatePage);
    OnMessage(kActivatedMessage, [] { BringDetailsToFront(); });
    // DefWndProc gets the message in either case, so the caption is drawn as usual. The details
    // window is raised by a posted message, after this activation has been handled and not in the
    // middle of it.
    OnMessage(WM_NCACTIVATE, [this](TMessage& message) {
        if (message.wParam) Post(kActivatedMessage);
        DefWndProc(message);
    });
    OnMessage(WM_SETFOCUS, [this] { box.Focus(); });
    OnMessage(kF1HelpMessage, [this](TMessage& message) {
        OpenHelp(HelpTopic());
        message.result = true;
    });
}

NBrowser::~NBrowser() {
    std::erase(browsers, this);
}

void NBrowser::BindListBox() {
    // Each of these requests is for one row, which the function derives from the request's own.
    const auto answerWith = [this](unsigned request, auto rowFor) {
        OnMessage(request, [this, rowFor](TMessage& message) {
            VLBRequest& asked = *FromParam<VLBRequest>(message.lParam);
            const LPARAM row = rowFor(asked.index);
            // A row outside the list gets no answer. With 10 rows, VLB_Next from row 9 works out
            // 10 and VLB_Prev from row 0 works out -1, and both stay unanswered; in an empty list
            // even VLB_First does.
            if (row >= 0 && row < RowCount()) asked.Answer(row);
        });
    };
    answerWith(VLB_First, [](LPARAM) { return 0; });
    answerWith(VLB_Last, [this](LPARAM) { return RowCount() - 1; });
    answerWith(VLB_Prev, [](LPARAM row) { return row - 1; });
    answerWith(VLB_Next, [](LPARAM row) { return row + 1; });
    answerWith(VLB_FindItem, std::identity());
    OnMessage(VLB_Range, [this](TMessage& message) {
        FromParam<VLBRequest>(message.lParam)->Answer(RowCount());
    });
    // The box asks with the first when it selects what was found; both are answered alike.
    for (const unsigned request : {VLBR_FindString, VLBR_SelectString}) {
        OnMessage(request, [this](TMessage& message) {
            VLBRequest& asked = *FromParam<VLBRequest>(message.lParam);
            const auto row = list ? FindNode(asked.findString, message.wParam != 0) : std::nullopt;
            if (row) asked.Answer(*row);
        });
    }

    OnMessage(WM_MEASUREITEM, [this](TMessage& message) {
        FromParam<MEASUREITEMSTRUCT>(message.lParam)->itemHeight = MeasureItem(DeviceContext());
        message.result = true;
    });
    OnMessage(WM_DRAWITEM, [this](TMessage& message) {
        if (list) list->DrawItem(*FromParam<const DRAWITEMSTRUCT>(message.lParam));
        message.result = true;
    });
    OnMessage(WM_VKEYTOITEM, [](TMessage& message) { message.result = kListKeyDefault; });
    OnMessage(WM_CHARTOITEM, &NBrowser::WMCharToItem);
    OnMessage(::VLB_DoubleClick, &NBrowser::VLB_DoubleClick);
    OnMessage(VLB_StartDrag, &NBrowser::WMStartDrag);
}

// Asked before a browser is constructed: at a count of 11 a twelfth may open, at 12 none.
bool NBrowser::HasRoomForView() {
    if (Count() < kMostViews) return true;
    ShowInformation(str::kTooManyBrowsers, str::kBrowserCaption);
    return false;
}

void NBrowser::Open(std::unique_ptr<NBrowser> browser) {
    TModule::MakeWindow(std::move(browser));
}

// By now this browser has been constructed, so a count of 12 still passes here, where
// HasRoomForView refuses it.
bool NBrowser::Create() {
    if (Count() <= kMostViews) return NView::Create();
    ShowInformation(str::kTooManyBrowsers, str::kBrowserCaption);
    return false;
}

void NBrowser::SetupWindow() {
    BuildMenus();
    NView::SetupWindow();
    // Takes the placement out of prefs as it is used. Launch copies prefs for a new browser, which
    // therefore does not inherit this window's place.
    if (const auto place = std::exchange(prefs.placement, {})) SetWindowPlacement(Handle(), *place);
    MoveWindow(box.Handle(), GetClientRect(Handle()));
    ShowList();
}

void NBrowser::WMSize(TMessage& message) {
    NView::WMSize(message);
    if (message.wParam != SIZE_MINIMIZED) MoveWindow(box.Handle(), GetClientRect(Handle()));
}

void NBrowser::ActivationResponse(bool nowActive, bool minimized) {
    NView::ActivationResponse(nowActive, minimized);
    box.Invalidate();
}

std::unique_ptr<NBrwsList> NBrowser::MakeList() {
    auto tree = std::make_unique<qxtree::NTreeList>(*this, prefs.context, prefs.rootClass);
    if (const NModel* root = RequireModel(*tree->GetRoot())) SetTitle(*root);
    tree->GetRoot()->Expand();
    return tree;
}

// A window's first list is made as the window is set up: as the console starts, before the frame
// is on the screen, or under the wait cursor of the command that opened the window. SetContext
// shows the wait cursor for a list made again.
void NBrowser::ShowList() {
    // No selection has to be carried over to the new rows.
    rowsChanged = true;
    // While rowsChanged is set, BeforeRowsChange returns at once as the new tree grows. Otherwise
    // it would call KeepMarks through `list`, which is null the first time and still the outgoing
    // list later.
    list = MakeList();
    rowsChanged = false;
    widestRow = 0;
    box.SetHorizontalExtent(0);
    box.Initialize();
    box.Select(0);
    if (IsActive()) box.Focus();
}

void NBrowser::SetContext(std::string name) {
    const WaitCursor wait;
    prefs.SetContext(std::move(name));
    ShowList();
}

void NBrowser::SetTitle(const NModel& root) {
    // The root of the directory is kept as an empty context, and NameOrRoot turns that into a
    // caption that can be shown.
    prefs.context = IsRootName(root.ObjectName()) ? "" : root.ObjectName();
    SetCaption(NameOrRoot(prefs.context));
}

HelpContext NBrowser::HelpTopic() const {
    return help::kBrowser;
}

int NBrowser::PictureHeight() {
    static const int height = GETBITMAPBYCLASS(classes::kTop).Extent().height;
    return height;
}

int NBrowser::MeasureItem(const DeviceContext& context) const {
    // The taller of text and picture decides: a text height of 13 and a picture of 16 give a row
    // of 18.
    return std::max(context.GetTextMetrics().height, PictureHeight()) + kRowPadding;
}

int NBrowser::CaretRow() {
    VLB_UpDatePage();
    return RowOf(box.GetCaretIndex()).value_or(0);
}

void NBrowser::SelectRow(int row) {
    VLB_UpDatePage();
    box.Select(row);
    // Found or left after a delete, the row is seen also where the window lies partly outside the
    // frame's client.
    if (const std::optional<Rect> place = box.GetItemRect(box.GetCaretIndex())) {
        ScrollIntoView(box.Handle(), *place);
    }
}

void NBrowser::BeforeRowsChange() {
    // Only the first change of a batch saves marks and posts. After it the box's row numbers no
    // longer match the list, so reading them again would mark the wrong nodes. For the same reason
    // this must be called before the node comes or goes.
    if (std::exchange(rowsChanged, true)) return;
    const std::vector<VLBItem> selected = box.GetSelItems();
    list->KeepMarks({.selected = {selected.begin(), selected.end()},
                     .caret = RowOf(box.GetCaretIndex()),
                     .top = RowOf(box.GetTopIndex())});
    Post(kRowsChangedMessage);
}

void NBrowser::FitRowWidth(int width) {
    if (width <= widestRow) return;
    widestRow = width;
    box.SetHorizontalExtent(width);
}

void NBrowser::VLB_UpDatePage() {
    // Clearing the flag lets only the first caller do the work: when a command has updated at
    // once, the posted kRowsChangedMessage finds false and returns.
    if (!list || !std::exchange(rowsChanged, false)) return;
    const NBrwsList::Marks marks = list->TakeMarks();
    // The marks now hold row numbers of the changed list, so they are set only after the box has
    // reloaded.
    box.ClearSelection();
    box.Reload();
    if (marks.top) box.SetTopIndex(*marks.top);
    for (const int row : marks.selected) box.SetSel(row);
    if (marks.caret) box.SetCaretIndex(*marks.caret);
}

void NBrowser::Update(const NUpdateEvent& event) {
    if (!list) return;
    NBrwsListNode* root = list->GetRoot();
    if (!root) {
        // The top object is gone. The close is posted, so the window is not destroyed while it
        // still handles the event.
        Post(WM_CLOSE);
    } else if (event.message == NUPDATE_RENAME && event.sender == root->GetModel()) {
        SetTitle(*root->GetModel());
    } else if (event.message == NUPDATE_REFRESH) {
        // A pending update has to run before the selection is cleared; if it ran later, it would
        // put the saved selection back.
        VLB_UpDatePage();
        box.ClearSelection();
    }
    box.Invalidate();
}
