#pragma once

#include "controls/buttons/browse_button.h"
#include "framework/dialog.h"
#include "platform/classes/edit.h"

/// The "Search Context" dialog, which asks where a search is to begin.
class QX_API NDlgTrusteePathsContext : public NDialog {
public:
    /// Proposes `context`, or the workstation's default for an empty one. OK sets both variables.
    NDlgTrusteePathsContext(TWindowsObject* parent, std::string& context, bool& subtree);

    bool CanClose() override;

private:
    void SetupWindow() override;
    void BrowseProc();

    std::string& context;
    bool& subtree;
    TEdit field;
    NBrowseButton browseButton;
};
