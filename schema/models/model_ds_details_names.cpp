// The names of a model's object, and the user templates that are found by them.

#include "dircore/lookup.h"
#include "framework/messages.h"
#include "platform/system/text.h"
#include "platform/windows/input.h"
#include "resources/schema/model_strings.h"
#include "schema/models/model_ds_details.h"
#include "schema/outcomes.h"
#include "schema/requests.h"

using qxschema::Check;

namespace {

enum Location { kRename = 117 };

bool CheckRenamed(DsResult result) {
    return Check(result, kRename, str::kObjectNotRenamed,
                 {
                     {kErrEntryAlreadyExists, str::kObjectNameTaken},
                     {kErrNoAccess, str::kInsufficientRights},
                     {kErrNoSuchEntry, str::kObjectMayBeDeleted},
                     {kErrMoveInProgress, str::kObjectBeingMoved},
                 });
}

}  // namespace

bool NModelDSDetails::Rename(std::string_view newName, bool deleteOldName) {
    if (original) return original->Rename(newName, deleteOldName);
    // The directory keeps a name without the blanks at its ends, and so it is shown.
    newName = Trim(newName);
    if (!IsValidName(newName)) {
        ShowError(str::kInvalidName);
        return false;
    }
    // The browser's listings give the name in the directory's spelling, and so does the model.
    return CheckRenamed(QXDSModifyRDN(context, ObjectName(), newName, deleteOldName)) &&
           NModelDS::Rename(StoredSpelling(MakeFullName(newName)), deleteOldName);
}

std::string NModelDSDetails::GetRealObjectName(std::string_view name) {
    std::string stored;
    const bool read = QXDSReadObjectInfo(context, name, &stored, nullptr) == kSuccess;
    return read ? stored : std::string(name);
}

bool NModelDSDetails::IsObjectClass(std::string_view object, std::string_view className) {
    const WaitCursor wait;
    DsObjectInfo info;
    return QXDSReadObjectInfo(context, object, nullptr, &info) == kSuccess &&
           info.baseClass == className;
}

std::string_view NModelDSDetails::GetTypeString() const {
    switch (GetBaseClassType()) {
    case class_types::kCountry: return "C";
    case class_types::kOrganization: return "O";
    case class_types::kOrganizationalUnit: return "OU";
    case class_types::kLocality: return "L";
    default: return "CN";
    }
}

AttrList* NModelDSDetails::GetNamingAttrList() {
    return IsAlias() ? nullptr : GetAttribute(GetTypeString());
}

std::string NModelDSDetails::MakeTypedName(std::string_view name) const {
    return std::string(GetTypeString()) + "=" + MakeShortName(name);
}

std::string NModelDSDetails::MakeFullName(std::string_view ownName) const {
    return JoinName(ownName, GetParentContextString());
}

std::string NModelDSDetails::NewObjectName(std::string_view container, std::string_view name) {
    return JoinName(MakeShortName(name), container);
}

std::optional<std::string> NModelDSDetails::AddNamed(std::string_view container,
                                                     std::string_view name,
                                                     std::string_view className,
                                                     const std::vector<AttributeValue>& values) {
    const std::string object = NewObjectName(container, name);
    if (!DSAddObject(object, className, values)) return std::nullopt;
    return GetRealObjectName(object);
}

Use<NModelDSDetails> NModelDSDetails::GetObjectTemplate(std::string_view container) {
    const std::string name = JoinName(kTemplateName, container);
    if (!IsObjectClass(name, classes::kUser)) return nullptr;
    return GetSnapinModel(classes::kUser, name).As<NModelDSDetails>();
}

Use<NModelDSDetails> NModelDSDetails::GetUserTemplate() const {
    for (std::string name = ObjectName(); !IsRootName(name); name = ParentName(name)) {
        if (Use<NModelDSDetails> found = GetObjectTemplate(name)) return found;
    }
    return nullptr;
}

Use<NModelDSDetails> NModelDSDetails::InheritTemplate() const {
    Use<NModelDSDetails> found = GetUserTemplate();
    if (!found) return nullptr;
    const std::string question =
        ResourceString(str::kConfirmInheritTemplate) + found->GetParentContextString();
    return Confirm(question, str::kCreateUserTemplate) ? found : nullptr;
}

Use<NModelDSDetails> NModelDSDetails::ModifyUserTemplate() {
    Use<NModelDSDetails> found = GetObjectTemplate(ObjectName());
    return found ? found : CreateTemplate(ObjectName());
}

Use<NModelDSDetails> NModelDSDetails::CreateTemplate(std::string_view) {
    return nullptr;
}

bool NModelDSDetails::DeleteUserTemplate() {
    const Use<NModelDSDetails> found = GetObjectTemplate(ObjectName());
    return found && NUpdate::Delete(found.Get()) == kSuccess;
}
