#include "pages/accounts/printer_forms_page.h"

#include <algorithm>

#include "client/qxpsrv/print_definitions.h"
#include "controls/details/mpew_window.h"
#include "platform/system/format.h"
#include "platform/system/text.h"
#include "platform/windows/control_messages.h"
#include "platform/windows/input.h"
#include "resources/pages_accounts/print_definitions.h"

using namespace printer_forms;

namespace qxpagesb {
namespace {

constexpr auto kConfigMode = PrintConfigMode::kDirectoryObject;
constexpr unsigned kHighestNumber = 255;
constexpr unsigned kLongest = 255;
constexpr unsigned kWidest = 999;
constexpr int kNameLength = 12;
constexpr int kNumberLength = 3;
/// The number, a tab and the name.
constexpr std::size_t kNameColumn = 4;

std::string RowText(unsigned number, std::string_view name) {
    return Format("%3u\t", number) + std::string(name);
}

/// As the editor reads a number: text that is none is 0.
unsigned NumberIn(const TEdit& edit) {
    const std::optional<std::int64_t> value = ParseInteger(Trim(edit.Text()));
    return value && *value > 0 ? static_cast<unsigned>(*value) : 0;
}

bool StartsWithLetter(std::string_view name) {
    return !name.empty() && IsLetter(CharacterAt(name, 0));
}

std::string BlanksAsUnderscores(std::string name) {
    std::ranges::replace(name, ' ', '_');
    return name;
}

}  // namespace

MpewDialog_FormPage::MpewDialog_FormPage(TWindowsObject* window, ResourceName name, TModule* module,
                                         NModelDS& model)
    : PrintDefinitionPage(window, std::move(name), module, model, str::kPrinterFormsCaption),
      list(this, kList) {
    OnChild(kList, LBN_SELCHANGE, &MpewDialog_FormPage::EnableButtons);
    OnChild(kList, LBN_SETFOCUS, &MpewDialog_FormPage::EnableButtons);
    OnChild(kList, LBN_KILLFOCUS, &MpewDialog_FormPage::EnableButtons);
    OnCommand(kCreate, &MpewDialog_FormPage::CreateButton);
    OnCommand(kModify, &MpewDialog_FormPage::Modify);
    OnCommand(kDelete, &MpewDialog_FormPage::Delete);
}

void MpewDialog_FormPage::MarkUsed(unsigned number, bool isUsed) {
    if (number < used.size()) used[number] = isUsed;
}

void MpewDialog_FormPage::SetupWindow() {
    PrintDefinitionPage::SetupWindow();
    list.SetTabStops({16});
    ReadWriteRight();
    EnableItems({kModify, kDelete, kCreate}, false);
    used.fill(false);
    form = {};
    // The buttons follow the list once it is used.
    ListForms();
}

void MpewDialog_FormPage::ListForms() {
    ScanHandle scan = 0;
    Form read;
    std::uint16_t number = 0, length = 0, width = 0;
    int listed = 0;
    int result =
        Keep(QXPSPDFGETFIRSTFORM(kConfigMode, Context(), scan, read.name, number, length, width));
    if (!result) {
        do {
            form = {read.name, number, length, width};
            MarkUsed(number);
            list.AddString(RowText(number, read.name));
            ++listed;
        } while (!(result = Keep(QXPSPDFGETNEXTFORM(scan, read.name, number, length, width))));
        QXPSPDFENDNEXT(scan);
    }
    // A list that is cut short is told, so that no form seems gone that is not.
    const bool refused = ShowsUnreadable(result);
    if (!IsResult(result, kErrNotFound) && !refused) {
        Tell(str::kCannotReadForm, result, listed ? Format("%d listed", listed) : "none listed");
    }
}

void MpewDialog_FormPage::EnableButtons() const {
    const bool selected = list.GetSelIndex() >= 0;
    EnableItem(kCreate, MayWrite());
    EnableItems({kModify, kDelete}, selected && MayWrite());
}

void MpewDialog_FormPage::Relisted(int row) {
    list.SetSelIndex(row);
    EnableItems({kModify, kDelete}, list.GetSelIndex() >= 0);
}

void MpewDialog_FormPage::CreateButton() {
    form.name.clear();
    const auto free = std::ranges::find(used, false);
    form.number = free == used.end() ? 0 : static_cast<unsigned>(free - used.begin());
    if (!RunEditor(Action::kCreate, str::kCreateFormTitle, "Create New Form")) return;
    Relist(list, [this] { ListForms(); });
    Relisted(list.FindString(find));
}

void MpewDialog_FormPage::Modify() {
    if (!ReadSelected()) return;
    if (!RunEditor(Action::kChange, str::kModifyFormTitle, "Modify Existing Form")) return;
    Relist(list, [this] { ListForms(); });
    Relisted(list.FindString(find));
}

void MpewDialog_FormPage::Delete() {
    const int selected = list.GetSelIndex();
    if (!ReadSelected()) return;
    if (!RunEditor(Action::kDelete, str::kDeleteFormTitle, "Delete Existing Form")) return;
    Relist(list, [this] { ListForms(); });
    Relisted(RowBefore(selected));
}

bool MpewDialog_FormPage::ReadSelected() {
    const std::string row = list.GetSelString();
    if (row.size() <= kNameColumn) return false;
    form.name = row.substr(kNameColumn);
    std::uint16_t number = 0, length = 0, width = 0;
    if (const int result =
            Keep(QXPSPdfReadForm(kConfigMode, Context(), form.name, number, length, width))) {
        Tell(str::kCannotReadForm, result, "form " + std::string(Trim(row.substr(0, kNameColumn))));
        return false;
    }
    form.number = number;
    form.length = length;
    form.width = width;
    return true;
}

bool MpewDialog_FormPage::RunEditor(Action editorAction, int titleId, std::string_view words) {
    action = editorAction;
    title = EditorTitle(titleId, words);
    const bool done = TDialog_FormDetail(this).Execute() == IDOK;
    action = Action::kNone;
    return done;
}

TDialog_FormDetail::TDialog_FormDetail(MpewDialog_FormPage* page)
    : NDialog(page, kEditorTemplate, page->GetModule()),
      page(*page),
      name(this, kName, kNameLength + 1),
      number(this, kNumber, kNumberLength + 1),
      length(this, kLength, kNumberLength + 1),
      width(this, kWidth, kNumberLength + 1) {
    BindHelp(kHelp, HelpFor(page->action, help::kCreateForm, help::kModifyForm, help::kDeleteForm));
}

void TDialog_FormDetail::SetupWindow() {
    SetCaption(page.title);
    NDialog::SetupWindow();
    const MpewDialog_FormPage::Form& form = page.form;
    name.SetText(form.name);
    number.SetText(std::to_string(form.number));
    length.SetText(std::to_string(form.length));
    width.SetText(std::to_string(form.width));
    if (page.action == Action::kDelete) EnableItems({kName, kNumber, kLength, kWidth}, false);
}

void TDialog_FormDetail::Ok() {
    page.SetChanged();
    const WaitCursor wait;
    if (Write()) EndWith(IDOK);
}

bool TDialog_FormDetail::Write() {
    if (name.Text().empty() && page.action != Action::kDelete) {
        Tell(str::kBadFormName);
        return false;
    }
    const MpewDialog_FormPage::Form entered{BlanksAsUnderscores(name.Text()), NumberIn(number),
                                            NumberIn(length), NumberIn(width)};
    page.find = Format("%3u", entered.number);
    switch (page.action) {
    case Action::kCreate: return Add(entered);
    case Action::kChange: return Change(entered);
    case Action::kDelete: return Remove(entered);
    case Action::kNone: break;
    }
    Tell(str::kActionUnclear);
    return false;
}

bool TDialog_FormDetail::Add(const MpewDialog_FormPage::Form& entered) {
    if (!entered.name.empty() && entered.name.front() >= '0' && entered.name.front() <= '9') {
        Tell(str::kBadFormName);
    } else if (entered.number > kHighestNumber || page.IsUsed(entered.number)) {
        Tell(str::kBadFormNumber);
    } else if (entered.length < 1 || entered.length > kLongest) {
        Tell(str::kBadFormLength);
    } else if (entered.width < 1 || entered.width > kWidest) {
        Tell(str::kBadFormWidth);
    } else if (const int result =
                   page.Keep(QXPSPdfAddForm(kConfigMode, page.Context(), entered.name,
                                            entered.number, entered.length, entered.width))) {
        Tell(IsResult(result, kErrObjectExists) ? str::kBadFormName : str::kCannotAddForm, result);
    } else {
        page.MarkUsed(entered.number);
        return true;
    }
    return false;
}

bool TDialog_FormDetail::Change(const MpewDialog_FormPage::Form& entered) {
    const MpewDialog_FormPage::Form& old = page.form;
    if (!StartsWithLetter(entered.name)) {
        Tell(str::kBadFormName, page.LastCode());
    } else if ((number.IsModified() && page.IsUsed(entered.number) &&
                entered.number != old.number) ||
               entered.number > kHighestNumber) {
        Tell(str::kBadFormNumber);
    } else if (entered.length < 1 || entered.length > kLongest) {
        Tell(str::kBadFormLength);
    } else if (entered.width < 1 || entered.width > kWidest) {
        Tell(str::kBadFormWidth);
    } else if (const int result = page.Keep(QXPSPdfUpdateForm(
                   kConfigMode, page.Context(), old.name,
                   name.IsModified() ? std::optional<std::string_view>(entered.name) : std::nullopt,
                   entered.number, entered.length, entered.width))) {
        Tell(IsResult(result, kErrObjectExists) ? str::kBadFormName : str::kCannotUpdateForm,
             result);
    } else {
        page.MarkUsed(old.number, false);
        page.MarkUsed(entered.number);
        return true;
    }
    return false;
}

bool TDialog_FormDetail::Remove(const MpewDialog_FormPage::Form& entered) {
    if (const int result =
            page.Keep(QXPSPdfDeleteForm(kConfigMode, page.Context(), page.form.name))) {
        Tell(str::kCannotDeleteForm, result);
        return false;
    }
    page.MarkUsed(entered.number, false);
    return true;
}

void AddPrinterFormsPage(MpewWindow& window, NModelDS& model) {
    window.AddPage<MpewDialog_FormPage>(str::kPrinterFormsPage, help::kPrinterForms, kPageTemplate,
                                        nullptr, model);
}

}  // namespace qxpagesb
