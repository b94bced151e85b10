/*
 * Models a file server's object: its attribute table, the decision whether it may be deleted, and
 * the writes that go with a save. UpdateDs sends the charge rates first and the object's own
 * request after them. UpdatePairs follows changes to "Operator" and "User", and has DoACLsForUser
 * adjust the changed trustee's ACL entry. The accounting member is bound at construction to the
 * real server, even when the model stands for an alias.
 */
#include "schema/models/server.h"

#include "dirhelpers/attributes.h"
#include "platform/system/text.h"
#include "resources/pages_leaves/servers.h"
#include "resources/schema/class_strings.h"
#include "resources/schema/model_strings.h"
#include "schema/messages.h"
#include "schema/models/attribute_table.h"

namespace {

using namespace qxschema;

/// Besides those that the identification page describes.
constexpr AttributeRow kOthers[] = {
    Multi<DistList>("Operator"), Multi<CiList>("Supported Services"), Multi<DistList>("Resource"),
    Multi<DistList>("See Also"), Single<IntList>("Status"),           Multi<DistList>("User"),
    Single<CiList>("Version"),   Multi<NetList>("Network Address"),
};

constexpr auto kAttributes = WithFields(server_pages::kIdentification, kOthers);

/// A "Version" that marks a server of the directory, whose object only the partitions may drop.
constexpr std::string_view kDirectoryServerMark = "[DS]";
constexpr std::size_t kVersionLength = 63;

enum Status { kUnknown = 0, kDown = 1, kUp = 2 };

/// Who gets which rights to the object, for being among its values of an attribute.
struct Trustees {
    std::string_view attribute;
    std::uint32_t rights;
};
constexpr Trustees kTrusteeLists[] = {{"Operator", kEntrySupervisor}, {"User", kEntryBrowse}};

bool Ask(int question) {
    return SHOWMSG(HWND{}, question, str::kConsoleName, MB_YESNO | MB_ICONEXCLAMATION) == IDYES;
}

}  // namespace

// AccountingServer() runs here before the accounting member is built. That works because it uses
// the object's name and alias state, and must not come to use the member itself.
ModelDSJWR_SERVER::ModelDSJWR_SERVER(const NModelInit& init)
    : NModelDSDetails(init, class_types::kServer, kAttributes),
      accounting(IsAlias() ? GetRealObjectName(ObjectName()) : ObjectName(), AccountingServer()) {}

bool ModelDSJWR_SERVER::CanDelete() {
    if (IsAlias()) return true;
    const Use<ModelDSJWR_SERVER> server = WorkingCopy().As<ModelDSJWR_SERVER>();
    // Without the server's details neither its version nor its status can be judged, so deletion
    // is refused.
    if (!server || !server->ReadDetails()) return false;

    // Tested before the status, so a directory server is refused even when it is down.
    if (server->List("Version")[0].find(kDirectoryServerMark) != std::string::npos) {
        SHOWMSG(HWND{}, str::kCannotDeleteDirectoryServer, str::kConsoleName, MB_OK | MB_ICONSTOP);
        return false;
    }
    const auto& status = server->List<IntList>("Status");
    // An object without a "Status" value is treated as one of unknown state, and the user is
    // asked.
    switch (status.IsEmpty() ? kUnknown : status.Get()) {
    case kDown: return true;
    case kUp: return Ask(str::kDeleteActiveServer);
    default: return Ask(str::kDeleteServerOfUnknownStatus);
    }
}

std::string ModelDSJWR_SERVER::AccountingServer() const {
    return ToUpper(MakeShortName(IsAlias() ? GetRealObjectName(ObjectName()) : ObjectName()));
}

DsResult ModelDSJWR_SERVER::UpdateDs(Buf_T& request) {
    // The first rate that fails ends the save before the object's own values are sent.
    for (const auto& rate : accounting.ChargeRates()) {
        // The failure has been reported, and the rate stays to be saved again.
        if (!rate->SaveChargeRates()) return kErrSystemFailure;
    }
    return NModelDSDetails::UpdateDs(request);
}

void ModelDSJWR_SERVER::UpdatePairs() {
    for (const auto& [attribute, rights] : kTrusteeLists) {
        List<DistList>(attribute).WritePairs(
            [this, rights = rights](const std::string& trustee, ChangeType change) {
                return DoACLsForUser(rights, change, trustee);
            });
    }
}

// The trustee's other entries, those of single attributes, are no business of this one.
bool ModelDSJWR_SERVER::DoACLsForUser(std::uint32_t rights, ChangeType change,
                                      std::string_view trustee) {
    DSAttrNameList list;
    const DsResult read = DSReadObjectAttributes(context, ObjectName(), list, {"ACL"});
    if (read != kSuccess) return CheckModified(ObjectName(), read);

    // The rights start at 0, so a trustee without an entry of this kind counts as holding none.
    Object_ACL_T entry{std::string(kEntryRightsName), std::string(trustee), 0};
    for (const DsValue& value : list.front().values) {
        const auto* acl = std::get_if<Object_ACL_T>(&value);
        if (acl && acl->attribute == kEntryRightsName && EqualsIgnoringCase(acl->trustee, trustee))
            entry.rights = acl->rights;
    }
    const std::uint32_t held = entry.rights;
    // Any change but kClearValue grants. With 5 held and 1 given, adding yields 5 and nothing is
    // written, while clearing yields 4.
    const std::uint32_t wanted = change == ChangeType::kClearValue ? held & ~rights : held | rights;
    if (wanted == held) return true;

    const bool keeps = wanted != 0;
    // When no rights remain, the entry keeps those it was read with, so that the value to be
    // cleared matches the stored one.
    if (keeps) entry.rights = wanted;
    const AttributeValue value{"ACL", Syntax::kObjectAcl, entry};
    const ChangeType write = keeps ? ChangeType::kOverwriteValue : ChangeType::kClearValue;
    return CheckModified(ObjectName(), DSModifyValues(ObjectName(), write, {value}));
}

std::string ModelDSJWR_SERVER::VersionText(std::string_view company, std::string_view revision,
                                           std::string_view revisionDate) {
    std::string text(FirstCharacters(company, kVersionLength));
    if (!revisionDate.starts_with(' ') && CharacterCount(text) < kVersionLength) text += ' ';
    // The text never exceeds 63 characters here, so the subtraction cannot wrap: 21 characters
    // leave room for 42 of the revision, and 63 leave none.
    const std::size_t room = kVersionLength - CharacterCount(text);
    return text.append(FirstCharacters(revision, room));
}
