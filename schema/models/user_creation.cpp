// What a new user is given: a password, a home directory, and a template's values or the defaults.

#include "client/qxnet/login.h"
#include "client/qxnet/names.h"
#include "dircore/fs_init.h"
#include "framework/messages.h"
#include "framework/snapins/snapin.h"
#include "fsmodel/entry_model.h"
#include "fsmodel/volume_model.h"
#include "platform/system/text.h"
#include "resources/schema/class_strings.h"
#include "resources/shared_strings.h"
#include "schema/lists/pair_lists.h"
#include "schema/lists/stream_list.h"
#include "schema/messages.h"
#include "schema/models/user.h"
#include "schema/models/volume.h"

namespace {

enum Location { kKeyPair = 304 };

/// Every right but the one that only older clients use.
constexpr FileRights kHomeDirectoryRights = kAllFileRights & ~kFileRightOpen;

/// What a new user takes from a template besides its home directory and its scripts. Not its
/// names, nor what the network records of the template's own logins.
constexpr std::string_view kTemplateValues[] = {
    "Group Membership",
    "Login Allowed Time Map",
    "Login Disabled",
    "Login Expiration Time",
    "Login Grace Limit",
    "Login Grace Remaining",
    "Login Maximum Simultaneous",
    "Login Script",
    "Print Job Configuration",
    "Network Address Restriction",
    "Password Allow Change",
    "Password Expiration Interval",
    "Password Expiration Time",
    "Password Minimum Length",
    "Password Required",
    "Password Unique Required",
    "Profile",
    "Security Equals",
    "Account Balance",
    "Allow Unlimited Credit",
    "Minimum Account Balance",
    "Message Server",
    "Language",
    "Facsimile Telephone Number",
    "L",
    "EMail Address",
    "Mailbox ID",
    "Mailbox Location",
    "OU",
    "Physical Delivery Office Name",
    "Postal Address",
    "Postal Code",
    "Postal Office Box",
    "S",
    "SA",
    "Title",
    "Description",
    "See Also",
    "Telephone Number",
};

constexpr std::string_view kScripts[] = {"Login Script", "Print Job Configuration"};

/// Tells whoever shows the directory that holds a new home directory of it, so that an open
/// browser lists it at once, by the name that the server made it with. What appears in a volume's
/// root is shown below the volume's object.
void AnnounceHomeDirectory(NModelDSVolume& volume, std::string_view path) {
    const std::string made = ToUpper(path);
    const NModelFS::Parts parts = NModelFS::PathParts(made);
    if (NModelFS::GetDirPath(parts.parent).empty()) {
        return volume.NotifyDependents(NUPDATE_MODIFIED, made, classes::kDirectory);
    }
    const Use<NModel> holder = NSnapin::CallSnapinFunc(
        kNewModel, NMFSEntryInfoInit(parts.parent, classes::kDirectory,
                                     {.volumeObject = volume.ObjectName(),
                                      .titleOffset = parts.parent.rfind('\\') + 1}));
    if (holder) holder->NotifyDependents(NUPDATE_MODIFIED, made, classes::kDirectory);
}

}  // namespace

Use<ModelDSUSER> ModelDSUSER::AddObject(std::string_view container, std::string_view name,
                                        std::string_view surname,
                                        const std::optional<Path_T>& homeDirectory,
                                        NModelDSDetails* userTemplate) {
    const AttributeValue surnameValue{"Surname", Syntax::kCaseIgnoreString, std::string(surname)};
    const std::optional<std::string> added = AddNamed(container, name, kClassName, {surnameValue});
    if (!added) return nullptr;
    const std::string& object = *added;
    if (!EqualsIgnoringCase(MakeShortName(object), kTemplateName)) {
        if (const DsResult result = QXDSGenerateObjectKeyPair(context, object, "")) {
            ERRORMSG(kKeyPair, str::kKeyPairNotGenerated, result);
            return nullptr;
        }
    }

    Use<ModelDSUSER> user = GetModel<ModelDSUSER>(object);
    const Use<ModelDSUSER> created = user ? user->WorkingCopy().As<ModelDSUSER>() : nullptr;
    if (!created || !created->ReadDetails()) return user;

    const bool homeMade = homeDirectory && created->CreateHomeDirectory(*homeDirectory);
    if (userTemplate) {
        created->CopyTemplateVals(*userTemplate, homeDirectory);
        return user;
    }
    created->SetLanguage();
    created->SetDefServer();
    if (homeMade) created->List("Home Directory").AddValue(*homeDirectory);
    created->AddToEveryone();
    created->Modify();
    return user;
}

bool ModelDSUSER::CreateHomeDirectory(const Path_T& home) {
    const auto volume = GetModel<NModelDSVolume>(home.volumeName);
    NModelFSVolume* const files = volume ? volume->GetFSModel() : nullptr;
    if (!files) return false;

    const std::string path = files->Path() + "\\" + home.path;
    if (const ServerResult error = NModelFSDirectory::Conceive(path)) {
        ShowMessage(NModelFSDirectory::RetrieveDirErrorText(error, home), MB_ICONINFORMATION);
        return false;
    }
    AnnounceHomeDirectory(*volume, path);

    const NConnectionID server(volume->List("Host Server")[0]);
    if (!server.IsValid()) return false;
    const std::optional<ObjectId> id = MapToServerId(server);
    if (!id) return false;

    const NMFSEntryInfoInit record(path, classes::kDirectory, {.volumeObject = home.volumeName});
    const auto directory = NSnapin::CallSnapinFunc(kNewModel, record).As<NModelFSEntry>();
    NFSTrusteeInfo trustees(server.ServerType() != kServerType2x);
    trustees.AddEntry(*id, kHomeDirectoryRights);
    // A home that its user may not use is none.
    const ServerResult error = directory ? directory->PutTrustees(trustees) : kErrFailed;
    if (error) {
        ShowMessage(NModelFSDirectory::RetrieveDirErrorText(error, home), MB_ICONINFORMATION);
        return false;
    }
    return true;
}

// A server that has not heard of the user yet cannot make it a trustee; the user may wait for it.
std::optional<ObjectId> ModelDSUSER::MapToServerId(const NConnectionID& server) {
    for (;;) {
        ObjectId id = 0;
        if (QXDSMapNameToID(context, server, ObjectName(), id) == kSuccess) return id;
        const int answer = ShowMessage(TrusteeSynchronizationQuestion(server.ServerName()),
                                       MB_RETRYCANCEL | MB_ICONEXCLAMATION);
        if (answer != IDRETRY) return std::nullopt;
    }
}

void ModelDSUSER::CopyTemplateVals(NModelDSDetails& userTemplate,
                                   const std::optional<Path_T>& home) {
    const Use<NModelDSDetails> source = userTemplate.WorkingCopy();
    if (!source || !source->ReadDetails()) return;

    AttrList& homeList = List("Home Directory");
    if (home) {
        homeList.AddValue(*home);
    } else if (const AttrList* theirs = source->GetAttribute("Home Directory")) {
        homeList.CopyTemplate(*theirs);
    }
    for (const std::string_view name : kTemplateValues) {
        if (const AttrList* theirs = source->GetAttribute(name)) List(name).CopyTemplate(*theirs);
    }
    CopyTemplateScripts(*source);
    Modify();
}

// A script that is empty, or that cannot be read, is left as the list has it.
void ModelDSUSER::CopyTemplateScripts(NModelDSDetails& userTemplate) {
    for (const std::string_view name : kScripts) {
        const auto* theirs = dynamic_cast<const StreamList*>(userTemplate.GetAttribute(name));
        const std::optional<std::string> contents = theirs ? theirs->Get() : std::nullopt;
        if (contents && !contents->empty()) List<StreamList>(name).Set(*contents);
    }
}

void ModelDSUSER::SetLanguage() {
    const std::string language = ResourceString(str::kLanguageName);
    if (!language.empty()) List("Language").Add(language);
}

void ModelDSUSER::SetDefServer() {
    AttrList& replicas = List("Replica");
    if (Read(kRootName, InfoType::kValues, {replicas.Name()}) && !replicas.IsEmpty()) {
        List("Message Server").Add(replicas[0]);
    }
}

void ModelDSUSER::AddToEveryone() {
    const std::string group =
        JoinName(ResourceString(str::kEveryoneGroup), GetParentContextString());
    if (IsObjectClass(group, classes::kGroup)) List<PairList>("Group Membership").AddPair(group);
}
