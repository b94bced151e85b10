// What the user who is logged in is to a model's object, and its password.

#include "client/qxnet/login.h"
#include "client/qxnet/rights.h"
#include "framework/who_am_i.h"
#include "platform/system/text.h"
#include "resources/schema/model_strings.h"
#include "resources/shared_strings.h"
#include "schema/models/model_ds_details.h"
#include "schema/outcomes.h"

using qxschema::Check;

namespace {

enum Location { kSupervisorName = 324, kSupervisorRights = 325, kPassword = 326, kSelfName = 327 };

std::optional<std::string> LoginName(Location location) {
    std::string user;
    const DsResult result = OURQXDSWHOAMI(NModelDS::context, user);
    // A user who is gone has just been told so.
    if (result == kErrNoSuchEntry || !Check(result, location, str::kCannotGetLoginName)) {
        return std::nullopt;
    }
    return user;
}

}  // namespace

bool NModelDSDetails::IsSupervisor() const {
    const std::optional<std::string> user = LoginName(kSupervisorName);
    if (!user) return false;
    std::uint32_t rights = 0;
    const DsResult result = QXDSGetEffectiveRights(context, *user, ObjectName(), "ACL", rights);
    return Check(result, kSupervisorRights, str::kCannotGetEffectiveRights) &&
           (rights & kAttrWrite);
}

bool NModelDSDetails::IsSelf() const {
    const std::optional<std::string> user = LoginName(kSelfName);
    return user && EqualsIgnoringCase(*user, ObjectName());
}

bool NModelDSDetails::ChangePassword(std::string_view oldPassword, std::string_view newPassword) {
    const DsResult result =
        IsSupervisor() ? QXDSGenerateObjectKeyPair(context, ObjectName(), newPassword)
                       : QXDSChangeObjectPassword(context, ObjectName(), oldPassword, newPassword);
    return Check(result, kPassword, str::kPasswordNotChanged,
                 {
                     {kErrPasswordExpired, str::kPasswordExpired},
                     {kErrBadPassword, str::kPasswordInvalid},
                     {kErrPasswordTooShort, str::kPasswordTooShort},
                     {kErrDuplicatePassword, str::kPasswordNotUnique},
                 });
}
