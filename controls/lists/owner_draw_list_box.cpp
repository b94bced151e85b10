/*
 * Keeps an object for each row in a map keyed by the object's own address, and gives the native
 * list that address as the row's item data. Store and InsertStrings fill both sides, and ItemOf
 * leads from item data back to the object for searching, sorting, drawing and printing. A row that
 * the list deletes leaves the map through WM_DELETEITEM. An object must be in the map before the
 * list hears of its key, since the list may ask about it during the insertion.
 */
#include "controls/lists/owner_draw_list_box.h"

#include "platform/system/text.h"
#include "platform/windows/clipboard.h"

namespace {

constexpr int kMargin = 3;
constexpr int kPictureGap = 5;
constexpr int kRowPadding = 2;
// DT_VCENTER works only together with DT_SINGLELINE, and DT_NOPREFIX shows an ampersand as it is
// instead of underlining the next letter.
constexpr unsigned kOneLine = DT_NOPREFIX | DT_SINGLELINE | DT_VCENTER;

}  // namespace

NOwnerDrawListBox::NOwnerDrawListBox(TWindowsObject* parent, int id, TModule* module)
    : NListBoxItemData(parent, id, module) {
    BindHandlers();
}

NOwnerDrawListBox::NOwnerDrawListBox(TWindowsObject* parent, int id, const Rect& bounds,
                                     TModule* module)
    : NListBoxItemData(parent, id, bounds, module) {
    // The other constructor adds no style, so a list made with it gets its owner-draw style
    // elsewhere and may lack LBS_HASSTRINGS. That is why Store asks the window for its style.
    attr.style |= LBS_OWNERDRAWFIXED | LBS_HASSTRINGS;
    BindHandlers();
}

NOwnerDrawListBox::~NOwnerDrawListBox() = default;

void NOwnerDrawListBox::BindHandlers() {
    // One handler serves both messages and tells them apart by the message number.
    OnMessage(LB_GETTEXT, &NOwnerDrawListBox::LBGetText);
    OnMessage(LB_GETTEXTLEN, &NOwnerDrawListBox::LBGetText);
    OnMessage(WM_COMPAREITEM, &NOwnerDrawListBox::WMCompareItem);
    OnMessage(WM_COPY, &NOwnerDrawListBox::WMCopy);
    OnMessage(LB_FINDSTRING, [this](TMessage& message) {
        message.result = Find(message, StartsWithIgnoringCase);
    });
    OnMessage(LB_FINDSTRINGEXACT,
              [this](TMessage& message) { message.result = Find(message, EqualsIgnoringCase); });
    // Frees the object along with its row, so a pointer taken from GetItem must not outlive the
    // row. A key that the map lacks erases nothing.
    OnMessage(WM_DELETEITEM, [this](TMessage& message) {
        items.erase(FromParam<DELETEITEMSTRUCT>(message.lParam)->itemData);
    });
}

int NOwnerDrawListBox::AddString(std::string_view hidden, std::string_view shown, LPARAM data,
                                 SystemColor textColor) {
    return AddString(std::make_unique<Item>(hidden, shown, data, textColor));
}

int NOwnerDrawListBox::AddString(std::unique_ptr<Item> item) {
    return Store(std::move(item), LB_ADDSTRING, 0);
}

int NOwnerDrawListBox::InsertString(int index, std::string_view hidden, std::string_view shown,
                                    LPARAM data, SystemColor textColor) {
    return InsertString(std::make_unique<Item>(hidden, shown, data, textColor), index);
}

int NOwnerDrawListBox::InsertString(std::unique_ptr<Item> item, int index) {
    return Store(std::move(item), LB_INSERTSTRING, index);
}

// Takes the item over whatever the outcome: one that is refused, here or by the list, is destroyed
// and LB_ERR answered.
int NOwnerDrawListBox::Store(std::unique_ptr<Item> item, unsigned message, int index) {
    if (!Handle() || !item || item->DisplayName().empty()) return LB_ERR;
    const LPARAM key = ToParam(item.get());
    const bool hasStrings = GetWindowStyle(Handle()) & LBS_HASSTRINGS;
    // A list with LBS_HASSTRINGS expects a text here, one without it takes the value as item data.
    // The text is used after this statement, so DisplayName has to hand out a string that lives in
    // the item.
    const LPARAM entry = hasStrings ? ToParam(item->DisplayName().c_str()) : key;
    const Item& stored = *item;
    // Goes in before the message is sent: a sorted list without strings sends WM_COMPAREITEM while
    // it adds, and WMCompareItem must find the new object. Moving the owner leaves the object
    // where it is, so `key` and `stored` stay valid.
    items[key] = std::move(item);

    const int place = static_cast<int>(Send(message, index, entry));
    // Catches LB_ERRSPACE (-2) as well as LB_ERR (-1), and answers LB_ERR for both.
    if (place < 0) {
        items.erase(key);
        return LB_ERR;
    }
    // With LBS_HASSTRINGS the list has been given only the text, so without this the row would
    // have no way back to its object.
    TListBox::SetItemData(place, key);
    // The list has invalidated itself for the new row already.
    FitRow(place, stored);
    return place;
}

int NOwnerDrawListBox::InsertStrings(std::vector<std::unique_ptr<Item>> added, int index) {
    if (!Handle()) return LB_ERR;
    std::erase_if(added, [](const auto& item) { return !item || item->DisplayName().empty(); });
    std::vector<ListBoxEntry> entries;
    entries.reserve(added.size());
    items.reserve(items.size() + added.size());
    // Rows of one height are made tall enough for the tallest picture, as they would be for each
    // in turn.
    std::size_t tallest = 0;
    for (std::size_t at = 0; at < added.size(); ++at) {
        const Item& item = *added[at];
        entries.push_back({item.DisplayName().c_str(), ToParam(&item)});
        // The strict comparison keeps the first of equals: heights 16, 32 and 32 leave `tallest`
        // at 1, so with `first` at 5 the row to fit is 6.
        if (item.PictureSize().height > added[tallest]->PictureSize().height) tallest = at;
    }
    // Must be fetched before the loop below, which moves the owners out and leaves null pointers
    // in `added`.
    const Item* tallestItem = added.empty() ? nullptr : added[tallest].get();
    for (auto& item : added) {
        const LPARAM key = ToParam(item.get());
        items[key] = std::move(item);
    }

    const std::span<const ListBoxEntry> all(entries);
    // The message carries the address of a local span, so its handler has to be done with it when
    // Send returns.
    const int first = static_cast<int>(Send(LB_INSERTSTRINGS, index, ToParam(&all)));
    if (first < 0) {
        // The batch stands or falls as a whole: on failure all its objects are destroyed.
        for (const ListBoxEntry& entry : entries) items.erase(entry.data);
        return LB_ERR;
    }
    // Rows of variable height are fitted one by one, counting up from `first` in the order of the
    // entries. Otherwise one height serves all rows, and fitting the tallest is enough.
    if (GetWindowStyle(Handle()) & LBS_OWNERDRAWVARIABLE) {
        for (int at = first; const ListBoxEntry& entry : entries) FitRow(at++, *ItemOf(entry.data));
    } else if (tallestItem) {
        FitRow(first + static_cast<int>(tallest), *tallestItem);
    }
    return first;
}

void NOwnerDrawListBox::PictureChanged(int index) const {
    if (const Item* item = GetItem(index)) FitRow(index, *item);
    Invalidate();
}

// Only ever raises the height. A picture 16 high needs 18: a row of 15 grows to 18, one of 20
// stays, and a smaller picture later does not shrink it.
void NOwnerDrawListBox::FitRow(int index, const Item& item) const {
    const int height = item.PictureSize().height + kRowPadding;
    if (height > Send(LB_GETITEMHEIGHT, index)) Send(LB_SETITEMHEIGHT, index, height);
}

// The rows go first, while their keys still lead to objects; clearing the map then drops whatever
// is left. The extent is reset here because TurnHorizontalScrollBarOn can only widen it.
void NOwnerDrawListBox::ClearList() {
    NListBoxItemData::ClearList();
    items.clear();
    SetHorizontalExtent(0);
}

// Looks the value up instead of casting it to a pointer, so a value that is no key, such as LB_ERR
// for a bad index, gives null.
NOwnerDrawListBox::Item* NOwnerDrawListBox::ItemOf(LPARAM listData) const {
    const auto found = items.find(listData);
    return found == items.end() ? nullptr : found->second.get();
}

NOwnerDrawListBox::Item* NOwnerDrawListBox::GetItem(int index) const {
    // The qualifier matters: this class's own GetItemData answers the caller's value and calls
    // GetItem, so without it the two would call each other endlessly.
    return ItemOf(TListBox::GetItemData(index));
}

std::string NOwnerDrawListBox::GetHiddenString(int index) const {
    const Item* item = GetItem(index);
    return item ? item->HiddenName() : "";
}

LPARAM NOwnerDrawListBox::GetItemData(int index) const {
    const Item* item = GetItem(index);
    // A caller's value of -1 looks the same as LB_ERR; GetItem tells the two cases apart.
    return item ? item->GetItemData() : LB_ERR;
}

void NOwnerDrawListBox::SetItemData(int index, LPARAM data) const {
    if (Item* item = GetItem(index)) item->SetItemData(data);
}

std::optional<SystemColor> NOwnerDrawListBox::GetTextColor(int index) const {
    const Item* item = GetItem(index);
    return item ? std::optional(item->GetTextColor()) : std::nullopt;
}

void NOwnerDrawListBox::SetTextColor(SystemColor color, int index) const {
    if (Item* item = GetItem(index)) item->SetTextColor(color);
    Invalidate();
}

// Unlike Find, this begins at `start` itself and does not wrap round. A negative start counts as
// 0, and one past the last row finds nothing.
int NOwnerDrawListBox::FindExactHiddenString(std::string_view text, int start) const {
    for (int index = std::max(start, 0), count = GetCount(); index < count; ++index) {
        const Item* item = GetItem(index);
        if (item && EqualsIgnoringCase(item->HiddenName(), text)) return index;
    }
    return LB_ERR;
}

// Follows the list box convention that wParam is the row before the first one to try, and goes
// once round. With 5 rows and a wParam of 3 it tries 4, 0, 1, 2, 3; with -1 it tries 0 to 4.
int NOwnerDrawListBox::Find(const TMessage& request,
                            bool (*matches)(std::string_view, std::string_view)) const {
    const char* wanted = FromParam<const char>(request.lParam);
    if (!wanted || !*wanted) return LB_ERR;
    const int count = GetCount();
    // Nothing below -1 may pass, or the remainder below could become a negative index.
    const int after = std::max(static_cast<int>(request.wParam), -1);
    for (int step = 1; step <= count; ++step) {
        const int index = (after + step) % count;
        const Item* item = GetItem(index);
        if (item && matches(item->DisplayName(), wanted)) return index;
    }
    return LB_ERR;
}

// For LB_GETTEXT, lParam points to a std::string here, not to a character buffer as in the plain
// Windows message. The result is the length without a terminator.
void NOwnerDrawListBox::LBGetText(TMessage& message) const {
    const Item* item = GetItem(static_cast<int>(message.wParam));
    message.result = item ? std::ssize(item->DisplayName()) : LB_ERR;
    if (item && message.message == LB_GETTEXT) {
        *FromParam<std::string>(message.lParam) = item->DisplayName();
    }
}

void NOwnerDrawListBox::WMCompareItem(TMessage& message) const {
    const auto& pair = *FromParam<COMPAREITEMSTRUCT>(message.lParam);
    const Item* first = ItemOf(pair.itemData1);
    const Item* second = ItemOf(pair.itemData2);
    if (!first || !second) return;
    // The sign goes to the list as it is: negative puts the first entry before the second.
    message.result = CompareIgnoringCase(first->DisplayName(), second->DisplayName());
}

void NOwnerDrawListBox::WMCopy() const {
    std::string lines;
    // Each line gets its own ending, the last one too: rows A and B give "A\r\nB\r\n".
    for (const std::string& text : GetStrings()) lines += text + "\r\n";
    SetClipboardText(lines);
}

void NOwnerDrawListBox::StopDraw() {
    // A flag, not a count: one StartDraw ends any number of StopDraw calls.
    drawing = false;
    Send(WM_SETREDRAW, false);
}

void NOwnerDrawListBox::StartDraw() {
    drawing = true;
    Send(WM_SETREDRAW, true);
    // Turning redraw on does not repaint by itself; this shows what changed in between.
    Invalidate();
}

void NOwnerDrawListBox::TurnHorizontalScrollBarOn(int width) const {
    if (width > Send(LB_GETHORIZONTALEXTENT)) SetHorizontalExtent(width);
}

bool NOwnerDrawListBox::IsHorizontalScrollBarOn() const {
    return Send(LB_GETHORIZONTALEXTENT) > GetClientRect(Handle()).Width();
}

void NOwnerDrawListBox::WMDrawItem(TMessage& message) {
    DRAWITEMSTRUCT& row = *FromParam<DRAWITEMSTRUCT>(message.lParam);
    // wParam is otherwise the control's id, so a list needs an id other than 0 to have its rows
    // drawn on screen.
    if (message.wParam == 0) {
        Print(row);
    } else {
        DrawEntire(row);
    }
}

// Fills the whole row first, which also wipes an old focus rectangle. Windows draws that one by
// inverting, so drawing it again over itself would remove it.
void NOwnerDrawListBox::DrawEntire(DRAWITEMSTRUCT& row) {
    const Item* item = ItemOf(row.itemData);
    if (!item) return;
    DeviceContext& dc = row.context;
    const bool enabled = !(row.itemState & ODS_DISABLED);
    const bool selected = row.itemState & ODS_SELECTED;
    const SystemColor highlight = enabled ? COLOR_HIGHLIGHT : COLOR_BTNFACE;
    dc.FillRect(row.area, dc.SysColor(selected ? highlight : COLOR_WINDOW));

    Rect text = row.area;
    text.left += kMargin;
    if (const int width = item->PictureSize().width; width > 0) {
        item->DrawPicture(dc, {text.left, text.top, text.left + width, text.bottom}, enabled);
        text.left += width + kPictureGap;
    }
    const SystemColor ink = selected ? COLOR_HIGHLIGHTTEXT : item->GetTextColor();
    // Disabled wins over both the selection and the entry's own colour.
    dc.SetTextColor(dc.SysColor(enabled ? ink : COLOR_GRAYTEXT));
    dc.DrawText(item->DisplayName(), text, kOneLine);
    if (row.itemState & ODS_FOCUS) dc.DrawFocusRect(row.area);

    // The width is known only now that the text is measured. With a picture 16 wide in a row from
    // 0 to 150, the text starts at 24; 200 wide, it ends at 224, beyond 150, and the extent
    // becomes 227.
    const int end = text.left + dc.TextExtent(item->DisplayName()).width;
    if (end > text.right) TurnHorizontalScrollBarOn(end + kMargin - row.area.left);
}

void NOwnerDrawListBox::PrintItem(DeviceContext& printer, const Rect& line, int index) {
    // Uses the object's address, the key that the list itself holds, so Print finds the entry just
    // as it does for a message.
    DRAWITEMSTRUCT row{.context = printer, .area = line, .itemData = ToParam(GetItem(index))};
    Print(row);
}

// Leaves out background, selection and the entry's own colour.
void NOwnerDrawListBox::Print(DRAWITEMSTRUCT& line) {
    const Item* item = ItemOf(line.itemData);
    if (!item) return;
    DeviceContext& printer = line.context;
    Rect text = line.area;
    // PrintPicture answers how far to move the text, not a position.
    text.left += item->PrintPicture(printer, line.area);
    printer.SetTextColor(printer.SysColor(COLOR_WINDOWTEXT));
    printer.DrawText(item->DisplayName(), text, DT_NOPREFIX | DT_SINGLELINE);
}
