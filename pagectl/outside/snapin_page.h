#pragma once

#include <memory>
#include <vector>

#include "controls/details/mpew_dialog.h"
#include "pagectl/fields/spin_library.h"
#include "pagectl/outside/page_api.h"
#include "platform/classes/module.h"
#include "schema/lists/attr_list.h"

class NMvedControl;

namespace qxwidget {

/// What a snap-in page holds for its procedure. As a base it outlasts the page's window and edits.
struct SnapinPageParts : SpinLibraryUse {
    std::unique_ptr<TModule> pageModule;
    std::vector<std::unique_ptr<AttrList>> lists;
};

/// A page of an outside snap-in: a template of its library, whose messages go to its procedure.
class NSnapinMpewDialog : private SnapinPageParts, public MpewDialog {
public:
    NSnapinMpewDialog(TWindowsObject* window, const QXAPageInfo& page);

    /// Answers 0, or a negative QXARESULT; see QXACREATEMVED.
    QXARESULT AddMved(std::unique_ptr<AttrList> list, std::unique_ptr<NMvedControl> edit);
    /// The first with that id.
    NMvedControl* FindMved(int editId) const;

    /// Stores what was typed into the edits, then asks the procedure.
    bool CanClose() override;
    void ShowHelp() override;

protected:
    void WMInitDialog(TMessage& message) override;
    void DefWndProc(TMessage& message) override;
    void DefCommandProc(TMessage& message) override;
    void DefChildProc(TMessage& message) override;

private:
    /// Whether it has answered.
    bool Ask(TMessage& message) const;

    QXADIALOGPROC procedure;
    intptr_t initParam;
    std::vector<NMvedControl*> mveds;
};

}  // namespace qxwidget
