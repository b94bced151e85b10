#include "pages/files/rights_commands.h"

#include "dircore/classes.h"
#include "dircore/servers/connection_id.h"
#include "framework/console_window.h"
#include "framework/menus/init_menu.h"
#include "framework/resources.h"
#include "framework/snapins/snapin.h"
#include "framework/vis.h"
#include "fsmodel/volume_model.h"
#include "pages/files/file_rights.h"
#include "pages/files/salvage_dialog.h"
#include "pages/files/trustee_page.h"
#include "platform/windows/menu.h"
#include "resources/browser/commands.h"
#include "resources/pages_files/salvage.h"
#include "schema/models/volume.h"

using namespace qxpagesc;

namespace {

/// Where Tools > Salvage goes.
constexpr int kSalvageNeighbour = 46;

/// The directory whose deleted files the selection offers: one directory, or one volume object
/// with a volume behind it, on a server that keeps deleted files. A server that cannot be reached
/// is not known to keep none: the dialog, as it connects, tells why it cannot.
NModelFSDirectory* SalvageableSelection(const TessarkConsoleWindow& console) {
    const NSelection selection = console.GetSelectedVis();
    if (selection.size() != 1) return nullptr;
    NModel* model = selection.front()->GetModel();
    if (!model) return nullptr;
    NModelFSDirectory* directory = nullptr;
    if (model->GetBaseClassType() == class_types::kDirectory) {
        directory = dynamic_cast<NModelFSDirectory*>(model);
    } else if (model->GetBaseClassType() == class_types::kVolume) {
        auto* const volume = dynamic_cast<NModelDSVolume*>(model);
        directory = volume ? volume->GetFSModel() : nullptr;
    }
    if (!directory) return nullptr;
    const int type = NConnectionID::Quietly(directory->ServerName()).ServerType();
    return type == kServerType2x ? nullptr : directory;
}

}  // namespace

QX_ENTRY void SALVAGEMENUACTIONVALID(TessarkConsoleWindow& console, const NSelection&,
                                     unsigned& flags) {
    flags = SalvageableSelection(console) ? flags & ~MF_GRAYED : flags | MF_GRAYED;
}

QX_ENTRY void SALVAGEMENUACTION(TessarkConsoleWindow& console) {
    NModelFSDirectory* directory = SalvageableSelection(console);
    // The dialog works through a connection to the server; when none can be made, making it has
    // told the user why.
    if (!directory || !directory->Connect().IsValid()) return;
    NSalvage(&console, *directory).Execute();
}

/// Makes the dropped objects trustees of a directory, a file or a volume's root.
QX_ENTRY bool FSTRUSTEEMENUACTION(const NTrusteeDropInit& drop) {
    NModel* model = drop.Icon().GetModel();
    auto* const entry = dynamic_cast<NModelFSEntry*>(model);
    const std::optional<EntryKind> kind = model ? KindOfClass(model->BaseClass()) : std::nullopt;
    if (!entry || !kind) return false;
    NDlgTrustee(GETCONSOLEWINDOW(), *entry, *kind, /*standAlone=*/true, drop.Trustees()).Execute();
    return true;
}

void qxpagesc::RegisterRightsCommands() {
    // Only directories, and a volume's root, take the drop of trustees.
    NSnapin::RegisterSnapinFuncs({
        {kAddTrustees, classes::kDirectory, FSTRUSTEEMENUACTION},
        {kAddTrustees, classes::kFSVolume, FSTRUSTEEMENUACTION},
    });
    NSnapin::RegisterSnapinItem(MenuType::kBrowser, "Salvage",
                                {.id = cmd::kSalvage,
                                 .text = ResourceString(cmd::kSalvage),
                                 .hint = ResourceString(str::kSalvageHint),
                                 .action = SALVAGEMENUACTION,
                                 .actionValid = SALVAGEMENUACTIONVALID,
                                 .beforeId = kSalvageNeighbour,
                                 .parentId = cmd::kToolsMenu});
    NSnapin::RegisterItemTopic(cmd::kSalvage, help::kSalvage);
}
