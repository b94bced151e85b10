#include <ranges>

#include "browser/browser.h"
#include "client/common/results.h"
#include "dircore/classes.h"
#include "framework/console_window.h"
#include "framework/messages.h"
#include "framework/spinning_cursor.h"
#include "resources/browser/browser_strings.h"

namespace {

constexpr unsigned kSpinDelaySeconds = 3;

enum class Outcome { kDeleted, kKept, kCancelled };

bool ConfirmDeletion(std::size_t count) {
    return ShowMessage(count == 1 ? str::kConfirmDeleteObject : str::kConfirmDeleteObjects,
                       MB_YESNOCANCEL | MB_ICONQUESTION, str::kDeleteCaption) == IDYES;
}

UiText WhyNotDeleted(const NModel& model, int error) {
    const std::string& name = model.ObjectName();
    switch (error) {
    case kErrEntryIsNotLeaf: return {str::kNotDeletedHasSubordinates, name};
    case kErrDirectoryNotEmpty: return {str::kNotDeletedHasSubordinates, model.ObjectTitle()};
    case str::kNotDeletedReadOnly:
    case str::kNotDeletedInhibited:
    case str::kNotDeletedSystem:
    case str::kNotDeletedHidden:
    case str::kNotDeletedTransactional: return {error, model.ObjectTitle()};
    case kErrMoveInProgress:
        return {model.IsAlias() ? str::kNotDeletedAliasMoving : str::kNotDeletedMoving, name};
    case kErrPartitionRoot: return {str::kNotDeletedPartitionRoot, name};
    case kErrNoAccess: return {str::kNotDeletedNoRights, name};
    default: return {str::kNotDeleted, name, error};
    }
}

/// The icon goes with its object.
Outcome DeleteObjectOf(NVisIcon& icon) {
    const Use<NModel> model(icon.GetModel());
    if (!model || !icon.IsValid()) return Outcome::kKept;
    // What these two show below them is not theirs, and stays on the network.
    if (model->BaseClass() == classes::kVolume || model->IsAlias()) {
        icon.GetNode()->Collapse();
    } else if (!model->CanDelete()) {
        return Outcome::kKept;
    }

    const int error = NUpdate::Delete(model.Get());
    if (error == 0) return Outcome::kDeleted;
    const int answer = ShowMessage(WhyNotDeleted(*model, error), MB_OKCANCEL | MB_ICONINFORMATION);
    return answer == IDOK ? Outcome::kKept : Outcome::kCancelled;
}

}  // namespace

void NBrowser::DeleteObj() {
    const auto nodes = GetValidSelectedVis();
    if (!nodes || nodes->empty()) return;
    if (Console().Options().confirmOnDelete && !ConfirmDeletion(nodes->size())) return;

    // One deletion may take several rows away, so the objects are remembered and not their rows.
    // Going upwards empties a container before its own turn.
    const int firstRow = nodes->front()->GetIndex();
    std::vector<Watch<NVisIcon>> icons;
    for (NBrwsListNode* node : *nodes | std::views::reverse) icons.emplace_back(node->GetVis());

    std::size_t deleted = 0;
    for (NSpinningCursor cursor(kSpinDelaySeconds); const Watch<NVisIcon>& icon : icons) {
        cursor.Spin();
        const Outcome outcome = icon ? DeleteObjectOf(*icon) : Outcome::kDeleted;
        if (outcome == Outcome::kCancelled) break;
        deleted += outcome == Outcome::kDeleted;
    }

    if (!list->GetRoot()) return;
    if (deleted > 0) SelectRow(std::min(firstRow, list->Count() - 1));
    if (icons.size() > 1 && deleted < icons.size()) ShowInformation(str::kNotAllDeleted);
}
