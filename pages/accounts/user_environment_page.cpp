#include "pages/accounts/user_environment_page.h"

#include "dircore/classes.h"
#include "dircore/select/select_object.h"
#include "framework/messages.h"
#include "framework/resources.h"
#include "fsmodel/entry_model.h"
#include "pagectl/files/fs_flat_browser.h"
#include "pages/accounts/user_account_pages.h"
#include "platform/windows/input.h"
#include "resources/browser/dialogs.h"
#include "resources/pagectl/files.h"
#include "resources/pages_accounts/user_resources.h"
#include "resources/schema/model_strings.h"
#include "resources/shared_strings.h"

namespace qxpagesb {
namespace {

using namespace user_environment;

constexpr Field kEnvironmentFields[] = {
    MultiValued("&Language:", "Language", kLanguage,
                {.maxLength = 256, .caption = str::kLanguageCaption}),
    {"Network Address:",
     "Network Address",
     kNetworkAddress,
     SpinOf(kNetworkAddress),
     kNoId,
     {.maxLength = 0, .mode = EditMode::kReadOnly}},
};

constexpr int kTextLength = 257;
constexpr int kPathLength = 1024;

}  // namespace

std::string PathInVolume(std::string_view name) {
    const std::size_t colon = name.find(':');
    if (colon == std::string_view::npos) return {};
    name.remove_prefix(colon + 1);
    if (!name.empty() && (name.front() == '\\' || name.front() == '/')) name.remove_prefix(1);
    return std::string(name);
}

MyUserOtherInfoDialog::MyUserOtherInfoDialog(TWindowsObject* window, NModelDSDetails& model)
    : FieldPage(window, kTemplate, model, kEnvironmentFields),
      serverList(List("Message Server")),
      homeList(List<PathList>("Home Directory")),
      server(this, kServer, kTextLength),
      volume(this, kVolume, kTextLength),
      path(this, kPath, kPathLength) {
    OnCommand(kServerBrowse, &MyUserOtherInfoDialog::HandleFlatBrw);
    OnCommand(kHomeBrowse, &MyUserOtherInfoDialog::HandlePathBrowse);
}

void MyUserOtherInfoDialog::SetupWindow() {
    FieldPage::SetupWindow();
    if (!serverList.IsEmpty()) server.Load(serverList.GetString());
    if (!serverList.CanModify()) {
        server.SetReadOnly();
        EnableItem(kServerBrowse, false);
    }
    if (!homeList.IsEmpty()) {
        volume.Load(homeList.Get().volumeName);
        path.Load(homeList.Get().path);
    }
    if (!homeList.CanModify()) {
        volume.SetReadOnly();
        path.SetReadOnly();
        EnableItem(kHomeBrowse, false);
    }
}

void MyUserOtherInfoDialog::HandleFlatBrw() {
    const std::optional<std::string> chosen =
        SelectObject(this, {.context = Model().GetParentContextString(),
                            .classes = {std::string(classes::kServer)},
                            .selectionLabel = ResourceString(str::kSelectedObjectsLabel)});
    if (chosen) server.Enter(*chosen);
}

void MyUserOtherInfoDialog::HandlePathBrowse() {
    NFSFlatBrowserXfer chosen{{.context = Model().GetParentContextString()}};
    NDlgFSFlatBrowser dialog(
        this, chosen, /*multiple=*/false, {.fileSystem = true},
        {.classes = {std::string(classes::kVolume), std::string(classes::kDirectory)},
         .objectsLabel = ResourceString(str::kFilesAndDirectoriesLabel)});
    if (dialog.Execute() != IDOK || chosen.models.empty()) return;
    const WaitCursor wait;
    const Use<NModelFSEntry> entry = chosen.models.front().As<NModelFSEntry>();
    if (!entry) return;
    volume.Enter(entry->DSVolumeName());
    path.Enter(PathInVolume(entry->ObjectName()));
}

bool MyUserOtherInfoDialog::CanClose() {
    if (server.isChanged()) {
        if (server.IsEmpty()) {
            DeleteValues(serverList);
        } else {
            serverList.Add(server.Text());
        }
    }
    if (volume.isChanged() || path.isChanged()) {
        if (volume.IsEmpty() && !path.IsEmpty()) {
            ShowError(str::kVolumeRequired, str::kConsoleName);
            volume.Focus();
            return false;
        }
        if (volume.IsEmpty()) {
            DeleteValues(homeList);
        } else {
            homeList.Set({0, volume.Text(), path.Text()});
        }
    }
    return FieldPage::CanClose();
}

}  // namespace qxpagesb
