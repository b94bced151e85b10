#pragma once

#include "pagectl/pages/field_page.h"
#include "pagectl/pages/stream_page.h"

namespace qxpagesb {

/// A user's login script, and the profile whose script runs for the user as well.
class LoginScript : public FieldPage {
public:
    LoginScript(TWindowsObject* window, NModelDSDetails& model);

    /// A profile that the user cannot read is stored only if the console user agrees.
    bool CanClose() override;

protected:
    void SetupWindow() override;

private:
    void HandleFlatBrw();
    bool UserMayRead(const std::string& profileName) const;

    AttrList& profileList;
    StreamEdit script;
    QXEdit profile;
};

}  // namespace qxpagesb
