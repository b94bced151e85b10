#pragma once

#include "pagectl/pages/field_page.h"

namespace qxpagesb {

/// A user's names, where the user is and how to reach the user.
class MyUserIdentificationDialog : public IdentificationPage {
public:
    MyUserIdentificationDialog(TWindowsObject* window, NModelDSDetails& model);

protected:
    /// A tree whose schema has no messaging classes has no given name, initials or qualifier.
    void SetupWindow() override;
};

}  // namespace qxpagesb
