/*
 * Holds one trustee's rights to one file-system entry while they are edited. Read gathers the
 * state at construction and stops at the first failure, keeping its stage and code. SetRights and
 * SetStatus change only the copy held here, and PutTrustees sends the difference to the server
 * according to the status.
 */
#include "pagectl/files/trustee_assignment.h"

#include "client/qxnet/names.h"
#include "dircore/model_ds.h"
#include "pagectl/files/server_supervision.h"

namespace {

/// What follows the colon, and a "\" after it.
std::string PathInVolume(std::string_view name) {
    // "SERVER/VOL:\DIR\FILE" gives "DIR\FILE"; a volume's root, or a name without a colon, gives
    // an empty path.
    std::size_t start = name.find(':');
    start = start == name.npos ? name.size() : start + 1;
    if (start < name.size() && name[start] == '\\') ++start;
    return std::string(name.substr(start));
}

}  // namespace

// The entry must not be null: its name is read at once for the path.
NTrusteePathsInfo::NTrusteePathsInfo(Use<NModelFSEntry> given, std::string_view trustee)
    : entry(std::move(given)), path(PathInVolume(entry->ObjectName())) {
    Read(trustee);
}

void NTrusteePathsInfo::Read(std::string_view trustee) {
    const auto fail = [this](Stage failed, int code) {
        stage = failed;
        error = ToServerResult(code);
    };
    const NConnectionID connection = entry->Connect();
    if (!connection.IsValid()) return fail(Stage::kUserRights, connection.Error());
    if (const ServerResult result = entry->GetEffectiveRights(userRights)) {
        return fail(Stage::kUserRights, result);
    }
    // A failure to find this out counts as not being a supervisor and does not stop the reading.
    supervisor = ServerSupervision::Of(connection).supervisor;

    NFSTrusteeInfo trustees;
    if (const ServerResult result = entry->GetTrustees(trustees, /*reload=*/true)) {
        return fail(Stage::kTrusteeList, result);
    }
    source = trustees.Source();
    if (const DsResult result =
            QXDSMapNameToID(NModelDS::context, connection, trustee, trusteeID)) {
        return fail(Stage::kTrusteeID, result);
    }
    if (const NFSTrusteeInfo::Entry* found = trustees.GetEntry(trusteeID)) {
        // The rights as read are kept apart from the edited ones, so that PutTrustees can tell
        // what was changed.
        rights = readRights = found->rights;
    } else {
        status = Status::kNew;
    }
}

NTrusteePathsInfo::~NTrusteePathsInfo() = default;

bool NTrusteePathsInfo::IsDirectory() const {
    return entry->GetBaseClassType() & class_types::kDirectory ||
           entry->BaseClass() == classes::kFSVolume;
}

void NTrusteePathsInfo::SetRights(FileRights given) {
    rights = given;
    SetStatus(Status::kChanged);
}

void NTrusteePathsInfo::SetStatus(Status next) {
    // A new trustee stays new when its rights change, because the server has no entry yet that
    // could be altered.
    if (status == Status::kNew && next == Status::kChanged) return;
    status = next;
}

ServerResult NTrusteePathsInfo::PutTrustees() const {
    // Having nothing to send is a success, and the server is not called.
    if (!IsEditable() || status == Status::kUnchanged) return kSuccess;
    NFSTrusteeInfo changes(entry->IsServerOfAtLeast(kServerType310));
    changes.SetSource(source);
    if (status == Status::kDeleted) {
        changes.AddEntry(trusteeID, rights, /*mark=*/false);
        changes.DeleteTrustee(trusteeID);
    } else if (status == Status::kNew) {
        changes.AddEntry(trusteeID, rights);
    } else {
        // Only the rights changed here are sent: another workstation may have changed the others.
        changes.AddEntry(trusteeID, readRights, /*mark=*/false);
        // If read and write were found and only read is left, the entry starts with both, and this
        // call records the loss of write.
        changes.SetRights(trusteeID, rights);
    }
    return entry->PutTrustees(changes);
}
