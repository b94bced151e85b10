#include "pages/accounts/user_login_script_page.h"

#include "client/qxnet/rights.h"
#include "dircore/classes.h"
#include "dircore/model_ds.h"
#include "dircore/select/select_object.h"
#include "framework/messages.h"
#include "framework/resources.h"
#include "pages/accounts/user_account_pages.h"
#include "resources/browser/dialogs.h"
#include "resources/pages_accounts/user_resources.h"
#include "schema/lists/stream_list.h"
#include "schema/messages.h"

namespace qxpagesb {
namespace {

using namespace user_script;

constexpr std::uint32_t kReadRight = 2;
constexpr int kRightsLocation = 325;
constexpr int kRightsUnknown = 619;

}  // namespace

LoginScript::LoginScript(TWindowsObject* window, NModelDSDetails& model)
    : FieldPage(window, kTemplate, model),
      profileList(List("Profile")),
      script(this, kScript, List<StreamList>("Login Script")),
      profile(this, kProfile, kMaxFullNameLength + 1) {
    OnCommand(kBrowse, &LoginScript::HandleFlatBrw);
}

void LoginScript::SetupWindow() {
    FieldPage::SetupWindow();
    if (!profileList.IsEmpty()) profile.Load(profileList.GetString());
    if (profileList.CanModify()) return;
    profile.SetReadOnly();
    EnableItem(kBrowse, false);
}

void LoginScript::HandleFlatBrw() {
    const std::optional<std::string> chosen =
        SelectObject(this, {.context = Model().GetParentContextString(),
                            .classes = {std::string(classes::kProfile)},
                            .selectionLabel = ResourceString(str::kSelectedObjectsLabel)});
    if (chosen) profile.Enter(*chosen);
}

bool LoginScript::UserMayRead(const std::string& profileName) const {
    std::uint32_t rights = 0;
    if (const DsResult error = QXDSGetEffectiveRights(
            NModelDS::GetContextHandle(), Model().ObjectName(), profileName, "ACL", rights)) {
        ERRORMSG(kRightsLocation, kRightsUnknown, error);
        return false;
    }
    if (rights & kReadRight) return true;
    return ShowMessage(str::kNoReadRightsToProfile, MB_YESNO | MB_ICONEXCLAMATION) == IDYES;
}

bool LoginScript::CanClose() {
    if (!script.CanClose()) return false;
    if (!profile.isChanged()) return true;
    const std::string name = profile.Text();
    if (name.empty()) {
        DeleteValues(profileList);
    } else if (UserMayRead(name)) {
        profileList.Add(name);
    }
    return true;
}

}  // namespace qxpagesb
