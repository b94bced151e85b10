#include "pages/files/file_rename.h"

#include <algorithm>

#include "framework/console_window.h"
#include "framework/messages.h"
#include "fsmodel/entry_model.h"
#include "platform/system/text.h"
#include "platform/windows/input.h"
#include "resources/pages_files/file_entries.h"
#include "resources/shared_strings.h"

using namespace rename_entry;

namespace qxpagesc {
namespace {

struct Refusal {
    ServerResult code;
    int message;
};

constexpr Refusal kRefusals[] = {
    {kErrSomeNamesExist, str::kRenameNamesExist},
    {kErrAllNamesExist, str::kRenameNameExists},
    {kErrRenameAcrossVolumes, str::kRenameAcrossVolumes},
    {kErrNoObjectRenameRights, str::kRenameNoObjectRights},
    {kErrNoRenameRights, str::kRenameNoFileRights},
};

struct Kind {
    std::uint32_t classType;
    int noModifyRight;
    /// Besides Rename Inhibit.
    std::uint32_t forbiddingAttributes;
};

constexpr Kind kFile{class_types::kFile, str::kNoModifyRightOnFile, kFileAttrReadOnly};
constexpr Kind kDirectory{class_types::kDirectory, str::kNoModifyRightOnDirectory, 0};

void Tell(const UiText& text) {
    ShowMessage(text, MB_OK | MB_ICONINFORMATION);
}

/// Whether the user may rename the entry; if not, the user has been told why.
bool MayRename(NModelFSEntry& model, const Kind& kind) {
    FileRights rights = 0;
    const ServerResult result = model.GetEffectiveRights(rights);
    if (result == kErrNotFound || result == kErrInvalidPath) {
        Tell(str::kCannotGetEffectiveRights);
        return false;
    }
    if (!(rights & kFileRightModify)) {
        Tell(kind.noModifyRight);
        return false;
    }
    const std::uint32_t attributes = model.Attributes();
    const std::string name = OemToAnsi(model.EntryName());
    if (attributes & kind.forbiddingAttributes) {
        Tell({str::kRenameReadOnly, name});
        return false;
    }
    if (attributes & kFileAttrRenameInhibit) {
        Tell({str::kRenameInhibited, name});
        return false;
    }
    return true;
}

bool RunRename(NModelFSEntry* model, const Kind& kind) {
    if (!model || model->GetBaseClassType() != kind.classType || !MayRename(*model, kind))
        return false;
    NZuvuRirRename(GETCONSOLEWINDOW(), *model).Execute();
    return true;
}

/// The oldest servers and those hosted on another system know only the DOS name of an entry.
RenameScope ScopeOf(NModelFSEntry& model) {
    const int type = model.ServerType();
    const bool dosOnly =
        type == kServerType2x || type == kServerType310 || type == kServerTypeHosted;
    return dosOnly ? RenameScope::kOneName : RenameScope::kAllNames;
}

}  // namespace

NZuvuRirRename::NZuvuRirRename(TWindowsObject* parent, NModelFSEntry& model)
    : NDialog(parent, kTemplate), model(model), edit(this, kName, kNameLength + 1) {
    BindHelp(kHelp, help::kRenameEntry);
    OnChild(kName, EN_CHANGE, &NZuvuRirRename::EnableControls);
}

void NZuvuRirRename::SetupWindow() {
    NDialog::SetupWindow();
    edit.SetText(model.ObjectTitle());
    EnableControls();
}

void NZuvuRirRename::EnableControls() {
    EnableItem(IDOK, !edit.IsEmpty());
}

bool NZuvuRirRename::CanClose() {
    const std::string typed(Trim(edit.Text()));
    if (typed.empty()) return false;
    std::string name = AnsiToOem(typed);
    ServerResult result = kSuccess;
    {
        const WaitCursor wait;
        result = model.SetNSNames("DOS", name, ScopeOf(model));
    }
    if (result == kSuccess) return true;
    const auto* refusal = std::ranges::find(kRefusals, result, &Refusal::code);
    Tell(refusal != std::end(kRefusals) ? refusal->message : str::kRenameFailed);
    return true;
}

}  // namespace qxpagesc

using qxpagesc::RunRename;

QX_ENTRY bool FILERENAMEDIALOGPROC(NModelFSEntry* model) {
    return RunRename(model, qxpagesc::kFile);
}

QX_ENTRY bool DIRRENAMEDIALOGPROC(NModelFSEntry* model) {
    return RunRename(model, qxpagesc::kDirectory);
}
