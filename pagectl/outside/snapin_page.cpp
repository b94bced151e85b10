#include "pagectl/outside/snapin_page.h"

#include <algorithm>

#include "framework/help.h"
#include "pagectl/fields/mved_control.h"
#include "platform/classes/module.h"
#include "schema/lists/attr_list.h"

namespace qxwidget {

NSnapinMpewDialog::NSnapinMpewDialog(TWindowsObject* window, const QXAPageInfo& page)
    : SnapinPageParts{{}, std::make_unique<TModule>(page.title ? page.title : "", page.instance)},
      MpewDialog(window, page.templateName ? page.templateName : "", pageModule.get()),
      procedure(page.procedure),
      initParam(page.initParam) {
    OnMessage(kF1HelpMessage, [this](TMessage& message) { Ask(message); });
    OnMessage(WM_SETPAGEMODIFY,
              [this](TMessage& message) { SetChanged(HiWord(message.lParam) != 0); });
}

QXARESULT NSnapinMpewDialog::AddMved(std::unique_ptr<AttrList> list,
                                     std::unique_ptr<NMvedControl> edit) {
    if (mveds.size() >= QXA_MAX_MVEDS) return QXA_ERR_FAILED;
    lists.push_back(std::move(list));
    NMvedControl& control = Adopt(std::move(edit));
    mveds.push_back(&control);
    if (Handle()) control.Create();
    return QXA_SUCCESS;
}

NMvedControl* NSnapinMpewDialog::FindMved(int editId) const {
    const auto found = std::ranges::find(mveds, editId, &NMvedControl::GetId);
    return found == mveds.end() ? nullptr : *found;
}

bool NSnapinMpewDialog::CanClose() {
    if (!MpewDialog::CanClose()) return false;
    TMessage ask{.message = WM_PAGECANCLOSE};
    return Ask(ask) && ask.result != 0;
}

void NSnapinMpewDialog::ShowHelp() {
    Post(kF1HelpMessage);
}

void NSnapinMpewDialog::WMInitDialog(TMessage& message) {
    MpewDialog::WMInitDialog(message);
    TMessage init{.message = QXA_WM_INITDIALOG, .lParam = initParam};
    if (Ask(init)) message.result = init.result;
    SetChanged(false);
}

bool NSnapinMpewDialog::Ask(TMessage& message) const {
    if (!procedure || !Handle()) return false;
    message.result = procedure(Handle(), message.message, message.wParam, message.lParam);
    return message.result != 0;
}

void NSnapinMpewDialog::DefWndProc(TMessage& message) {
    if (!Ask(message)) MpewDialog::DefWndProc(message);
}

void NSnapinMpewDialog::DefCommandProc(TMessage& message) {
    DefWndProc(message);
}

/// The arrows and buttons of the edits are theirs alone.
void NSnapinMpewDialog::DefChildProc(TMessage& message) {
    const int id = message.Id();
    const bool isCompanion = std::ranges::any_of(
        mveds, [id](const NMvedControl* edit) { return edit->HasCompanion(id); });
    if (!isCompanion) DefWndProc(message);
}

}  // namespace qxwidget
