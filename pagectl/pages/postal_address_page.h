#pragma once

#include "pagectl/pages/field_page.h"

/// The street address and the mailing label. The model has a list for each of the six attributes.
class QX_API NPostalAddressDialog : public FieldPage {
public:
    NPostalAddressDialog(TWindowsObject* window, NModelDSDetails& model);

    bool CanClose() override;

protected:
    void SetupWindow() override;

private:
    void HandleCopy();

    /// In the order of the attributes.
    std::vector<QXEdit*> fields;
    std::vector<QXEdit*> labelLines;
};
