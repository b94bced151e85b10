#include "print/common/names_page.h"

#include <ranges>

#include "dircore/classes.h"
#include "dircore/select/select_object.h"
#include "dirhelpers/same_object.h"
#include "pagectl/fields/unreadable_note.h"
#include "resources/print_common/name_pages.h"
#include "schema/lists/attr_list.h"

using namespace print_names_page;

PrintNamesPage::PrintNamesPage(TWindowsObject* window, const PrintNamesKind& kind,
                               NModelDSDetails& model)
    : MpewDialog(window, kind.templateName),
      model(model),
      list(model.List(kind.attribute)),
      names(this, kind.list) {
    OnCommand(kAdd, &PrintNamesPage::Add);
    OnCommand(kDelete, &PrintNamesPage::Delete);
    OnChild(kind.list, LBN_SELCHANGE, [this] { EnableDelete(); });
    // Coming back to the list offers no more than the selection did.
    OnChild(kind.list, LBN_SETFOCUS, [this] { EnableDelete(); });
}

void PrintNamesPage::SetupWindow() {
    MpewDialog::SetupWindow();
    changed = false;
    ShowUnreadable(*this, kUnreadable, list);
    names.Add(list.Strings());
    EnableItem(kDelete, false);
    EnableItem(kAdd, list.CanModify());
}

bool PrintNamesPage::CanClose() {
    if (changed) names.Store(list);
    return true;
}

bool PrintNamesPage::OnList(std::string_view name) const {
    if (name.empty()) return false;
    return std::ranges::any_of(names.GetStrings(), [&](const std::string& entry) {
        return DSObjCmp(model.Context(), entry, name) == kSuccess;
    });
}

void PrintNamesPage::Add() {
    SelectOptions options{.context = model.GetParentContextString(),
                          .classes = {std::string(classes::kUser), std::string(classes::kGroup),
                                      std::string(classes::kOrganizationalUnit),
                                      std::string(classes::kOrganization)}};
    const NFlatBrowserXfer chosen = SelectObjects(this, std::move(options));
    for (const std::string& name : chosen.names) {
        if (OnList(name)) continue;
        names.Add({name});
        changed = true;
        SetChanged();
    }
}

void PrintNamesPage::Delete() {
    const std::vector<int> selected = names.GetSelIndexes();
    for (const int index : selected | std::views::reverse) {
        names.DeleteString(index);
        changed = true;
        SetChanged();
    }
    EnableItem(kDelete, false);
}

void PrintNamesPage::EnableDelete() const {
    EnableItem(kDelete, names.GetSelCount() > 0 && list.CanModify());
}
