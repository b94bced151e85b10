#include "dircore/select/flat_browser.h"

#include <algorithm>
#include <ranges>

#include "client/qxnet/objects.h"
#include "controls/lists/list_box_icon_text.h"
#include "dircore/contexts.h"
#include "dircore/errors.h"
#include "dircore/listing.h"
#include "dircore/names.h"
#include "dircore/select/change_context.h"
#include "framework/messages.h"
#include "framework/name_layout.h"
#include "framework/translation/translation.h"
#include "platform/system/text.h"
#include "platform/system/text_order.h"
#include "platform/windows/input.h"
#include "resources/dircore/dialogs.h"
#include "resources/dircore/help_contexts.h"
#include "resources/dircore/strings.h"

using namespace select_object;

namespace {

// Where an unexpected failure is said to have happened.
constexpr int kPlaceMakeContext = 4;
constexpr int kPlaceListObjects = 11;
constexpr int kPlaceDefaultContext = 17;
constexpr int kPlaceListContainers = 32;

constexpr int kFilterLength = 128;
constexpr int kEndOfList = -1;

using Rows = std::vector<std::unique_ptr<NOwnerDrawListBox::Item>>;

/// In the order of the language, as the list would sort them.
void SortByShownText(Rows& rows) {
    const std::vector<std::size_t> order = OrderIgnoringCase(
        rows.size(), [&](std::size_t i) -> std::string_view { return rows[i]->DisplayName(); });
    if (order.empty()) return;
    Rows sorted;
    sorted.reserve(rows.size());
    for (const std::size_t index : order) sorted.push_back(std::move(rows[index]));
    rows = std::move(sorted);
}

}  // namespace

/// A name pattern, which Enter applies rather than pressing the dialog's default button.
class NDlgDSFlatBrowser::FilterField : public TEdit {
public:
    FilterField(TWindowsObject* parent, int id, std::function<void()> apply)
        : TEdit(parent, id, kFilterLength), apply(std::move(apply)) {
        OnMessage(WM_GETDLGCODE, [this](TMessage& message) {
            DefWndProc(message);
            const MSG* key = FromParam<const MSG>(message.lParam);
            if (key && key->message == WM_KEYDOWN && key->wParam == VK_RETURN) {
                message.result |= DLGC_WANTMESSAGE;
            }
        });
        OnMessage(WM_KEYDOWN, [this](TMessage& message) {
            if (message.wParam == VK_RETURN) return this->apply();
            DefWndProc(message);
        });
        OnNotify(EN_KILLFOCUS, [this] { this->apply(); });
    }

private:
    std::function<void()> apply;
};

NDlgDSFlatBrowser::NDlgDSFlatBrowser(TWindowsObject* parent, NFlatBrowserXfer& transfer,
                                     bool multiple, SelectOptions given)
    : NDialog(parent, multiple ? kMultipleTemplate : kSingleTemplate, &ResourceModule()),
      options(std::move(given)),
      objectList(MakeChild<NListBoxIconText>(kObjects)),
      navigationList(MakeChild<NListBoxIconText>(kNavigation)),
      transfer(transfer),
      multiple(multiple),
      nameFilterField(MakeChild<FilterField>(kNameFilter, [this] { ApplyNameFilter(); })),
      contextFilterField(MakeChild<FilterField>(kContextFilter, [this] { ApplyContextFilter(); })) {
    BindHelp(kHelp, multiple ? help::kSelectObjects : help::kSelectObject);
    OnCommand(kChangeContext, &NDlgDSFlatBrowser::ChangeContext);
    OnChild(kNavigation, LBN_DBLCLK, &NDlgDSFlatBrowser::Navigate);
    OnChild(kObjects, LBN_SELCHANGE, &NDlgDSFlatBrowser::SelListSelChange);
    OnChild(kObjects, LBN_SETFOCUS, [this] { navigationList.SetSelIndex(LB_ERR); });
    OnChild(kObjects, LBN_DBLCLK, [this] { CloseWindow(); });
    OnMessage(kListReturnMessage, [this] { CloseWindow(); });

    if (const DsResult result = UseFullNames(dsContext, kContextAliasTargetClass)) {
        ReportDirectoryError(kPlaceMakeContext, result, str::kDirectoryError);
        Refuse();
        return;
    }
    SetContext(options.context.empty() ? transfer.context : options.context);
}

void NDlgDSFlatBrowser::SetContext(std::string_view start) {
    context = start;
    if (!context.empty()) return;
    if (const DsResult result = QXDSGetContext(dsContext, ContextKey::kNameContext, context)) {
        ReportDirectoryError(kPlaceDefaultContext, result, str::kDirectoryError);
    }
}

bool NDlgDSFlatBrowser::FoundInFilter(std::string_view className) const {
    return std::ranges::find(options.classes, className) != options.classes.end();
}

void NDlgDSFlatBrowser::SetupWindow() {
    const WaitCursor wait;
    NDialog::SetupWindow();
    for (const auto& [label, text] : {std::pair{kSelectionLabel, options.selectionLabel},
                                      std::pair{kObjectsLabel, options.objectsLabel},
                                      std::pair{kNavigationLabel, options.navigationLabel}}) {
        if (!text.empty()) SetItemText(label, text);
    }
    CheckStartContext();
    if (!BuildSubList(context)) PutCurrentContext();
    EnableControls();
    objectList.Focus();
}

void NDlgDSFlatBrowser::CheckStartContext() {
    const DsResult result = QXDSReadObjectInfo(dsContext, NameOrRoot(context), &context, nullptr);
    if (result == kSuccess) return;
    if (result == kErrNoSuchEntry) {
        ShowWarning({str::kStartContextInvalid, context});
    } else {
        ShowWarning({str::kStartContextUnreadable, result, context});
    }
    context = kRootName;
}

void NDlgDSFlatBrowser::PutCurrentContext() {
    ShowFullName(Item(kContext), NameOrRoot(context));
}

bool NDlgDSFlatBrowser::BuildSubList(std::string_view former) {
    if (const DsResult result =
            QXDSReadObjectInfo(dsContext, NameOrRoot(context), nullptr, nullptr)) {
        context = std::string(former);
        if (result == kErrNoSuchEntry) {
            ShowWarning(str::kCannotExpandContainer);
        } else {
            ReportDirectoryError(kPlaceListContainers, result, str::kCannotListSubordinates);
        }
        return false;
    }

    PutCurrentContext();
    objectList.ClearList();
    if (Refill(navigationList, &NDlgDSFlatBrowser::GetNavListItems) >= kSuccess) {
        Refill(objectList, &NDlgDSFlatBrowser::GetSelListItems);
    }
    SelListSelChange();
    return true;
}

DsResult NDlgDSFlatBrowser::Refill(NListBoxIconText& list, Filler fill) {
    list.StopDraw();
    list.ClearList();
    const DsResult result = (this->*fill)();
    list.StartDraw();
    return result;
}

DsResult NDlgDSFlatBrowser::GetNavListItems() {
    const DsResult result =
        ListObjects(navigationList, contextFilter,
                    [](const auto&, const DsObjectInfo& info) { return info.IsContainer(); });
    if (!IsRootName(context)) InsertSpecialEntry(navigationList, kUpLevelName);
    return result;
}

DsResult NDlgDSFlatBrowser::GetSelListItems() {
    const DsResult result =
        ListObjects(objectList, nameFilter, [this](const auto&, const DsObjectInfo& info) {
            if (FoundInFilter(info.baseClass)) return true;
            return options.showContainers ? info.IsContainer() : options.classes.empty();
        });
    if (options.showRoot && IsRootName(context)) InsertSpecialEntry(objectList, kRootName);
    if (options.showPublic) InsertSpecialEntry(objectList, kPublicName);
    return result;
}

DsResult NDlgDSFlatBrowser::ListObjects(NListBoxIconText& list, std::string_view pattern,
                                        const ObjectFilter& wanted) {
    Rows rows;
    const auto collect = [&](const std::string& name, const DsObjectInfo& info) {
        if (!wanted(name, info)) return;
        const Bitmap picture = GETBITMAPBYCLASS(info.baseClass, info.IsAlias());
        rows.push_back(std::make_unique<NIconTextItem>(
            "", name, picture, GetClassString(info.baseClass), COLOR_WINDOWTEXT));
    };
    const DsResult result = ForEachSubordinate(dsContext, context, pattern, collect);

    // Sorted once, and put into the list together: the list collating each new entry, or taking
    // them one message at a time, took most of the time that a large container took to show.
    SortByShownText(rows);
    list.InsertStrings(std::move(rows), kEndOfList);

    if (result == kErrAllReferralsFailed) {
        ShowError(str::kCannotLocateObject, str::kConsoleCaption);
    } else if (result != kSuccess) {
        const int place = &list == &objectList ? kPlaceListObjects : kPlaceListContainers;
        ReportDirectoryError(place, result, str::kCannotListSubordinates);
    }
    return result;
}

void NDlgDSFlatBrowser::InsertSpecialEntry(NListBoxIconText& list, std::string_view name) {
    list.InsertString(0, "", name, GETBITMAPBYCLASS(name), GetClassString(name));
}

LPARAM NDlgDSFlatBrowser::GetClassString(std::string_view className) {
    auto known = classNames.find(className);
    if (known == classNames.end()) known = classNames.emplace(className).first;
    return ToParam(&*known);
}

const std::string& NDlgDSFlatBrowser::ClassOfEntry(const NListBoxIconText& list, int index) {
    return *FromParam<const std::string>(list.GetItemData(index));
}

void NDlgDSFlatBrowser::ApplyNameFilter() {
    ApplyFilter(nameFilterField, nameFilter, objectList, &NDlgDSFlatBrowser::GetSelListItems);
}

void NDlgDSFlatBrowser::ApplyContextFilter() {
    ApplyFilter(contextFilterField, contextFilter, navigationList,
                &NDlgDSFlatBrowser::GetNavListItems);
}

void NDlgDSFlatBrowser::ApplyFilter(const TEdit& field, std::string& pattern,
                                    NListBoxIconText& list, Filler fill) {
    if (field.Text() == pattern) return;
    const WaitCursor wait;
    pattern = field.Text();
    Refill(list, fill);
    SelListSelChange();
}

bool NDlgDSFlatBrowser::IsNavigating() const {
    return navigationList.HasFocus() && navigationList.GetSelIndex() != LB_ERR;
}

void NDlgDSFlatBrowser::Navigate() {
    if (navigationList.GetSelIndex() == LB_ERR) return;
    const WaitCursor wait;
    NavListSelChange();
}

void NDlgDSFlatBrowser::NavListSelChange() {
    const std::string former = context;
    AlterPath(navigationList.GetSelString());
    BuildSubList(former);
}

void NDlgDSFlatBrowser::AlterPath(std::string_view part) {
    ALTERDSPATH(context, part);
}

void NDlgDSFlatBrowser::ChangeContext() {
    const std::string former = context;
    if (NFlatBrowserChangeContext(this, context).Execute() != IDOK) return;
    const WaitCursor wait;
    BuildSubList(former);
}

void NDlgDSFlatBrowser::SelListSelChange() {
    const std::vector<std::string> selected = objectList.GetSelStrings();
    std::string text;
    for (const std::string& name : std::views::reverse(selected))
        text.append(name).append(multiple ? "  " : "");
    SetItemText(kSelection, text);
    EnableControls();
}

void NDlgDSFlatBrowser::EnableControls() {
    EnableItem(IDOK, objectList.GetSelCount() > 0);
}

bool NDlgDSFlatBrowser::CanClose() {
    if (IsNavigating()) {
        Navigate();
        return false;
    }
    if (objectList.GetSelCount() <= 0) return false;
    transfer.context = context;
    return ReturnSelection();
}

bool NDlgDSFlatBrowser::ReturnSelection() {
    const std::vector<int> selected = objectList.GetSelIndexes();
    transfer.names.clear();
    transfer.classes.clear();
    for (const int index : std::views::reverse(selected)) {
        const std::string name = objectList.GetString(index);
        const bool standsAlone = name == kPublicName || IsRootName(name);
        transfer.names.push_back(standsAlone ? name : JoinName(name, context));
        transfer.classes.push_back(ClassOfEntry(objectList, index));
    }
    return true;
}
