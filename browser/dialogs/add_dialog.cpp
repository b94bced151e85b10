#include "browser/dialogs/add_dialog.h"

#include <algorithm>

#include "browser/dialogs/class_list_box.h"
#include "dircore/classes.h"
#include "dircore/names.h"
#include "framework/dialog.h"
#include "framework/list_box.h"
#include "framework/messages.h"
#include "framework/snapins/snapin.h"
#include "framework/snapins/snapin_item_ex.h"
#include "resources/browser/dialogs.h"
#include "resources/browser/help_contexts.h"

namespace qxtree {
namespace {

using namespace add_dialog;

constexpr std::string_view kNeverOffered[] = {
    classes::kLocality, classes::kBinderyObject,   "Bindery Queue",
    classes::kFile,     classes::kMessagingServer, classes::kUnknown,
};

/// In a snap-in's answer to QXA_VALIDOPERATIONS.
constexpr std::intptr_t kCanBeCreated = 0x4;

void RemoveClassesThatSnapinsRefuse(std::vector<std::string>& classNames) {
    for (const NSnapinItemEx* item : NSnapin::ScanExSnapinNodes()) {
        if (item->hadModel) continue;
        const std::intptr_t allowed = item->procedures.front().Call(nullptr, QXA_VALIDOPERATIONS);
        if (!(allowed & kCanBeCreated)) std::erase(classNames, item->className);
    }
}

class NBrowserAddDlg : public NDialog {
public:
    NBrowserAddDlg(TWindowsObject* parent, std::string_view container,
                   std::vector<std::string> classNames)
        : NDialog(parent, kTemplate),
          container(NameOrRoot(container)),
          classNames(std::move(classNames)) {
        OnCommand(kContext, &NBrowserAddDlg::ContextButton);
        OnChild(kClasses, LBN_DBLCLK, &NBrowserAddDlg::CloseWindow);
        OnMessage(kListReturnMessage, &NBrowserAddDlg::CloseWindow);
        BindHelp(kHelp, help::kNewObject);
    }

    const std::optional<std::string>& Chosen() const { return chosen; }

    bool CanClose() override {
        if (list.GetSelCount() > 0) chosen = list.GetHiddenString(list.GetSelIndex());
        return true;
    }

private:
    void SetupWindow() override {
        NDialog::SetupWindow();
        SetItemText(kParent, MakeShortName(container));
        RemoveClassesThatSnapinsRefuse(classNames);
        for (const std::string& className : classNames) {
            if (std::ranges::count(kNeverOffered, className) == 0) list.AddClass(className);
        }
        list.SetSelIndex(0);
    }

    void ContextButton() const { ShowMessage(container, MB_OK, str::kParentContextCaption); }

    std::string container;
    std::vector<std::string> classNames;
    std::optional<std::string> chosen;
    ClassListBox list{this, kClasses};
};

}  // namespace

std::optional<std::string> ChooseClass(TWindowsObject* parent, std::string_view container,
                                       std::vector<std::string> classNames) {
    NBrowserAddDlg dialog(parent, container, std::move(classNames));
    return dialog.Execute() == IDOK ? dialog.Chosen() : std::nullopt;
}

}  // namespace qxtree
