#include "pages/accounts/user_add_dialog.h"

#include "client/qxnet/context.h"
#include "dircore/classes.h"
#include "dircore/model_ds.h"
#include "framework/messages.h"
#include "framework/resources.h"
#include "fsmodel/entry_model.h"
#include "pagectl/files/fs_flat_browser.h"
#include "pages/accounts/user_environment_page.h"
#include "platform/system/profile.h"
#include "platform/system/text.h"
#include "platform/windows/input.h"
#include "resources/pagectl/files.h"
#include "resources/pages_accounts/user_resources.h"
#include "resources/schema/model_strings.h"
#include "resources/shared_strings.h"
#include "schema/file_names.h"
#include "schema/lists/typed_lists.h"
#include "schema/models/user.h"

namespace qxpagesb {
namespace {

using namespace user_create;

constexpr int kHomeNameBytes = 8;
constexpr std::uint32_t kMasterReplica = 2;

bool UsesMaster() {
    return EqualsIgnoringCase(Profile("QXSHELL.INI").GetString("User Creation", "Use Master"),
                              "TRUE");
}

}  // namespace

bool AddUserDlg::IsPlainComponent(std::string_view name) {
    if (name.empty() || name == "." || name == "..") return false;
    for (const char character : name) {
        if (character == '\\' || character == '/' || character == ':' ||
            static_cast<unsigned char>(character) < ' ') {
            return false;
        }
    }
    return name.find_first_not_of('.') != std::string_view::npos;
}

AddUserDlg::AddUserDlg(AddLoopRecord& loop)
    : NAddObjectDlg(loop, kTemplate, help::kCreateUser),
      lastName(this, kLastName, kMaxOwnNameLength + 1),
      home(this, kHome, kHomeNameBytes + 5) {
    OnChild(kCreateHome, BN_CLICKED, [this] {
        EnableHomeDirectory();
        EnableItem(IDOK, IsFilledIn());
    });
    OnChild(create_object::kName, EN_KILLFOCUS, &AddUserDlg::SetHomeDirectoryName);
    OnCommand(kBrowse, &AddUserDlg::HandlePathBrowse);
}

void AddUserDlg::SetupWindow() {
    NAddObjectDlg::SetupWindow();
    if (auto* const container = dynamic_cast<NModelDSDetails*>(&Container())) {
        userTemplate = container->GetUserTemplate();
    }
    if (userTemplate && !userTemplate->ReadDetails()) userTemplate = {};
    EnableItem(kUseTemplate, static_cast<bool>(userTemplate));
    CheckItem(kUseTemplate, static_cast<bool>(userTemplate));
    const PathList* templateHome =
        userTemplate ? &userTemplate->List<PathList>("Home Directory") : nullptr;
    if (templateHome && !templateHome->IsEmpty()) {
        homeVolume = templateHome->Get().volumeName;
        homePath = templateHome->Get().path;
    }
    CheckItem(kCreateHome, !homeVolume.empty());
    EnableHomeDirectory();
}

void AddUserDlg::EnableHomeDirectory() {
    const bool enable = IsItemChecked(kCreateHome);
    EnableItems({kPathLabel, kPath, kHomeLabel, kHome, kBrowse}, enable);
    if (enable) {
        SetPathText();
        SetHomeDirectoryName();
        return;
    }
    SetItemText(kPath, "");
    home.Clear();
}

void AddUserDlg::SetPathText() {
    SetItemText(kPath, homeVolume.empty() ? std::string() : homeVolume + "\n" + homePath);
}

void AddUserDlg::SetHomeDirectoryName() {
    if (!home.IsEnabled() || home.IsModified()) return;
    home.SetText(CreateHomeDirName(Name(), LetterCase::kAsTyped));
    home.ClearModify();
    EnableItem(IDOK, IsFilledIn());
}

void AddUserDlg::WMCommand(TMessage& message) {
    NAddObjectDlg::WMCommand(message);
    const bool edited = message.Control() && message.Notification() == EN_CHANGE;
    if (edited && Handle() && IsFilledIn()) EnableItem(IDOK);
}

bool AddUserDlg::IsFilledIn() const {
    if (nameEdit.IsEmpty() || lastName.IsEmpty()) return false;
    if (!IsItemChecked(kCreateHome)) return true;
    return !homeVolume.empty() && !home.IsEmpty();
}

void AddUserDlg::HandlePathBrowse() {
    NFSFlatBrowserXfer chosen{{.context = browseContext.empty() ? ContainerName() : browseContext},
                              browsePath};
    NDlgFSFlatBrowser dialog(
        this, chosen, /*multiple=*/false, {.fileSystem = true},
        {.classes = {std::string(classes::kDirectory), std::string(classes::kVolume)},
         .objectsLabel = ResourceString(str::kFilesAndDirectoriesLabel)});
    if (dialog.Execute() != IDOK) return;
    browseContext = chosen.context;
    browsePath = chosen.path;
    if (chosen.models.empty()) return;
    const WaitCursor wait;
    const Use<NModelFSEntry> entry = chosen.models.front().As<NModelFSEntry>();
    if (!entry) return;
    homeVolume = entry->DSVolumeName();
    homePath = PathInVolume(entry->ObjectName());
    SetPathText();
    EnableItem(IDOK, IsFilledIn());
}

bool AddUserDlg::CanClose() {
    if (IsItemChecked(kCreateHome) && !IsPlainComponent(home.Text())) {
        ShowError(str::kInvalidName, str::kConsoleName);
        home.Focus();
        return false;
    }
    return NAddObjectDlg::CanClose();
}

std::optional<Path_T> AddUserDlg::HomeDirectory() const {
    if (!IsItemChecked(kCreateHome)) return std::nullopt;
    const std::string name = home.Text();
    return Path_T{0, homeVolume, homePath.empty() ? name : homePath + "\\" + name};
}

Use<NModel> AddUserDlg::AddUser() {
    NModelDSDetails* const copied = IsItemChecked(kUseTemplate) ? userTemplate.Get() : nullptr;
    return ModelDSUSER::AddObject(ContainerName(), Name(), lastName.Text(), HomeDirectory(),
                                  copied);
}

// The master replica knows the new user at once, so that its home directory's server can make it a
// trustee. A creation that fails there is tried once more where the context pointed before.
Use<NModel> AddUserDlg::AddObject() {
    const ContextHandle context = NModelDS::GetContextHandle();
    std::uint32_t confidence = 0;
    const bool wantsMaster =
        ((IsItemChecked(kUseTemplate) && userTemplate) || IsItemChecked(kCreateHome)) &&
        UsesMaster();
    const bool known =
        wantsMaster && QXDSGetContext(context, ContextKey::kConfidence, confidence) == kSuccess;
    const bool onMaster =
        known && QXDSSetContext(context, ContextKey::kConfidence, kMasterReplica) == kSuccess;
    Use<NModel> made = AddUser();
    if (!made && onMaster && QXDSSetContext(context, ContextKey::kConfidence, 0) == kSuccess) {
        made = AddUser();
    }
    if (known) QXDSSetContext(context, ContextKey::kConfidence, confidence);
    return made;
}

}  // namespace qxpagesb
