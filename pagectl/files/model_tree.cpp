/*
 * Keeps the visited levels of a volume as a tree of elements, each owning the children it has
 * listed. NModelTree moves a pointer to the current level down with Enter and up with Leave, and
 * lists a level when it is entered. Since a parent's navigation list owns the level below it, only
 * the current level may be collapsed. Listing errors are shown here.
 */
#include "pagectl/files/model_tree.h"

#include "framework/fatal_message_dialog.h"
#include "framework/preferences/filter_prefs.h"
#include "framework/snapins/snapin.h"

namespace {

enum Place { kPlaceListNavigation = 140, kPlaceListSelection = 141 };

/// What follows the last "\", or else the colon.
std::string MakeTitle(std::string_view name) {
    const std::size_t last = name.find_last_of("\\:");
    return std::string(last == name.npos ? name : name.substr(last + 1));
}

}  // namespace

NModelTreeElement::NModelTreeElement(Use<NModelFSVolume> root)
    : model(std::move(root)), className(classes::kFSVolume), classType(class_types::kDirectory) {
    // A missing volume leaves a directory without a name or model, which lists nothing.
    if (!model) return;
    name = model->ObjectName();
    title = model->ObjectTitle();
}

// The members are initialized in the order of their declaration, and name, title and class type
// are each made from a member before them. That order must be kept.
NModelTreeElement::NModelTreeElement(NModelTreeElement& parent, std::unique_ptr<NModelInit> given)
    : parent(&parent),
      record(std::move(given)),
      name(record->GetName()),
      title(MakeTitle(name)),
      className(record->GetClass()),
      classType(BaseClassTypeOf(className)) {}

NModelTreeElement::~NModelTreeElement() = default;

NModel* NModelTreeElement::GetModel() {
    // A failed attempt leaves the model null, so the next call tries again.
    if (!model && record) model = NSnapin::CallSnapinFunc(kNewModel, *record);
    return model.Get();
}

int NModelTreeElement::Expand(std::optional<Children>& chain, std::string_view pattern) {
    if (chain) return kSuccess;
    // The list exists from here on, even for a file or after an error, so a later call neither
    // lists again nor repeats the message.
    chain.emplace();
    NModel* const listed = IsDirectory() ? GetModel() : nullptr;
    if (!listed) return kSuccess;

    NBrowserFilterPrefs filter;
    filter.fileFilter = pattern;
    NList<NModelInit> records;
    const int result = listed->GetSubords(records, &filter);
    for (auto& each : records) {
        chain->push_back(std::make_unique<NModelTreeElement>(*this, std::move(each)));
    }
    if (result != kSuccess) {
        const int place = &chain == &navigation ? kPlaceListNavigation : kPlaceListSelection;
        NFatalMsgDlg::Display(str::kFileSystemModule, str::kCannotListSubordinates, place, result);
    }
    return result;
}

NModelTree::NModelTree(Use<NModelFSVolume> volume, std::string navigationPattern,
                       std::string selectionPattern)
    : root(std::move(volume)),
      navigationPattern(std::move(navigationPattern)),
      selectionPattern(std::move(selectionPattern)) {
    Expand();
}

NModelTree::~NModelTree() = default;

// The child must come from the current level's navigation list, or Leave would go up to another
// level. The root has depth 1, its directories depth 2.
void NModelTree::Enter(NModelTreeElement& child) {
    current = &child;
    ++depth;
    Expand();
}

bool NModelTree::Leave() {
    if (!current->Parent()) return false;
    current->NavCollapse();
    current->SelCollapse();
    current = current->Parent();
    --depth;
    return true;
}

void NModelTree::SetNavigationPattern(std::string pattern) {
    if (pattern == navigationPattern) return;
    navigationPattern = std::move(pattern);
    current->NavCollapse();
    current->NavExpand(navigationPattern);
}

void NModelTree::SetSelectionPattern(std::string pattern) {
    if (pattern == selectionPattern) return;
    selectionPattern = std::move(pattern);
    current->SelCollapse();
    current->SelExpand(selectionPattern);
}

void NModelTree::Expand() {
    // If the first listing fails, the second is not tried, which avoids a second message for the
    // same directory.
    if (current->NavExpand(navigationPattern) == kSuccess) current->SelExpand(selectionPattern);
}
