/*
 * Works out, as a set of bits, which operations a selection allows. For one node the type of its
 * model's base class decides. For several nodes the class names are enough, and only copying,
 * moving and deleting remain possible. An empty selection, or a single node without a model,
 * allows nothing.
 */
#include "browser/operations.h"

#include "dircore/classes.h"

namespace qxtree {
namespace {

constexpr std::uint32_t kBinderyQueueType = 0x80000;

// The sets build on one another, so an operation added here also reaches the cases below that
// combine this set with others.
constexpr std::uint32_t kOfLeaf = kDetails | kTrustees | kRename | kMove | kDelete;
constexpr std::uint32_t kOfFile = kDetails | kRename | kCopy | kMove | kDelete;
constexpr std::uint32_t kOfContainer = kCreate | kExpand;
constexpr std::uint32_t kOfTop = kOfContainer | kTrustees | kSearch;

std::uint32_t OperationsForOne(NVisIcon& icon, const NModel& model) {
    switch (model.GetBaseClassType()) {
    case 0: return kOfTop;
    case class_types::kCountry: return kOfTop | kDetails | kRename | kDelete;
    case class_types::kLocality: return kOfTop | kRename | kDelete;
    case class_types::kOrganization:
    case class_types::kOrganizationalUnit: return kOfTop | kOfLeaf | kUserTemplate;
    case class_types::kDirectory: return kOfContainer | kOfFile;
    case class_types::kFile: return kOfFile;
    case class_types::kVolume: return kOfContainer | kOfLeaf;
    // A server cannot be renamed here, but an alias to one can.
    case class_types::kServer: return model.IsAlias() ? kOfLeaf : kOfLeaf & ~kRename;
    case class_types::kBinderyObject:
    case kBinderyQueueType: return kOfLeaf & ~kRename;
    case class_types::kUnknown: return kTrustees | kDelete | (model.Container() ? kCreate : 0u);
    case class_types::kSnapin: {
        // For these classes the icon is asked, but expanding always follows creating. An icon that
        // allows creating and deleting gets expanding as well; one that allows deleting and
        // expanding keeps only deleting.
        const std::uint32_t allowed = icon.GetValidOperations({}) & ~kExpand;
        return allowed & kCreate ? allowed | kExpand : allowed;
    }
    default: return kOfLeaf;
    }
}

std::uint32_t OperationsForSeveral(const NXList<NBrwsListNode>& selection) {
    bool files = false;
    bool objects = false;
    bool top = false;
    for (const NBrwsListNode* node : selection) {
        // Anything that is neither a directory nor a file counts as an object.
        const std::string className = node->GetClass();
        (className == classes::kDirectory || className == classes::kFile ? files : objects) = true;
        top = top || className == classes::kTop;
    }
    // Two files can be copied, moved and deleted, and two users moved and deleted. A file together
    // with a user can only be deleted, as copying needs files alone and moving needs one kind.
    return (objects ? 0u : kCopy) | (files && objects ? 0u : kMove) | (top ? 0u : kDelete);
}

}  // namespace

std::uint32_t OperationsFor(const NXList<NBrwsListNode>& selection) {
    if (selection.empty()) return 0;
    if (selection.size() > 1) return OperationsForSeveral(selection);
    // Asking for the model can be costly, so it is done for a single node only; larger selections
    // have been dealt with above.
    const NModel* model = selection.front()->GetModel();
    return model ? OperationsForOne(*selection.front()->GetVis(), *model) : 0;
}

}  // namespace qxtree
