#pragma once

#include "pagectl/pages/field_page.h"

namespace qxprtdev {

/// What the printer understands and holds: its page description languages, its memory, its type
/// faces and its cartridges.
class PrtFeaturesDialog : public FieldPage {
public:
    PrtFeaturesDialog(TWindowsObject* window, NModelDSDetails& model);

    bool CanClose() override;

protected:
    void SetupWindow() override;

private:
    QXEdit memory;
};

}  // namespace qxprtdev
