#include <unordered_set>

#include "browser/browser.h"
#include "browser/dialogs/not_found_dialog.h"
#include "framework/fatal_message_dialog.h"
#include "framework/messages.h"
#include "resources/browser/browser_strings.h"

NXList<NBrwsListNode> NBrowser::SelectedNodes() {
    if (!list) return {};
    VLB_UpDatePage();
    NXList<NBrwsListNode> nodes;
    for (const VLBItem row : box.GetSelItems()) {
        if (NBrwsListNode* node = list->GetIndexNode(static_cast<int>(row))) nodes.push_back(node);
    }
    return nodes;
}

NSelection NBrowser::GetSelectedVis() {
    const NXList<NBrwsListNode> nodes = SelectedNodes();
    return {nodes.begin(), nodes.end()};
}

NBrwsListNode* NBrowser::FirstSelectedNode() {
    const NXList<NBrwsListNode> nodes = SelectedNodes();
    return nodes.empty() ? nullptr : nodes.front();
}

NBrwsListNode* NBrowser::OnlySelectedNode() {
    const NXList<NBrwsListNode> nodes = SelectedNodes();
    if (nodes.size() == 1) return nodes.front();
    ShowMessage(str::kSelectOneObject, MB_OK, str::kBrowserCaption);
    return nullptr;
}

std::optional<NXList<NBrwsListNode>> NBrowser::GetValidSelectedVis() {
    NXList<NBrwsListNode> valid;
    NSelection notFound;
    bool unreached = false;
    for (NBrwsListNode* node : SelectedNodes()) {
        NModel* model = node->GetModel();
        if (!model) continue;
        switch (model->FindOnNetwork()) {
        case NModel::Presence::kFound: valid.push_back(node); break;
        case NModel::Presence::kGone: notFound.push_back(node); break;
        // Its connection has told why; the object may well be there.
        case NModel::Presence::kUnreached: unreached = true; break;
        }
    }

    if (unreached && valid.empty() && notFound.empty()) return std::nullopt;
    if (notFound.size() == 1 && valid.empty()) {
        ShowMessage({str::kObjectNotFound, notFound.front()->GetModel()->ObjectName()}, MB_OK);
        return std::nullopt;
    }
    if (!notFound.empty() && !qxtree::ContinueWithout(this, notFound, !valid.empty())) {
        return std::nullopt;
    }
    FollowInEveryBrowser(valid);
    return valid;
}

NBrwsListNode* NBrowser::OnlyValidNode() {
    const auto valid = GetValidSelectedVis();
    return valid && valid->size() == 1 ? valid->front() : nullptr;
}

NModel* NBrowser::SelectedOrTopModel() {
    const auto valid = GetValidSelectedVis();
    if (!valid) return nullptr;
    NBrwsListNode* node = valid->empty() ? list->GetRoot() : valid->front();
    return node ? RequireModel(*node) : nullptr;
}

NModel* NBrowser::RequireModel(NBrwsListNode& node) {
    if (NModel* model = node.GetModel()) return model;
    NFatalMsgDlg::Display(str::kBrowserModule,
                          node.HasVis() ? str::kNoModelObject : str::kNoVisObject);
    return nullptr;
}

/// A row hears of its object's rename or end through its icon. So the rows of objects that are
/// about to be acted on get theirs, also where they have never been in view.
void NBrowser::FollowInEveryBrowser(const NXList<NBrwsListNode>& nodes) {
    std::unordered_set<std::string_view> names;
    for (const NBrwsListNode* node : nodes) names.insert(node->GetName());
    for (const NBrowser* browser : browsers) {
        if (!browser->list) continue;
        for (NBrwsListNode* row : browser->list->Rows()) {
            if (!row->HasVis() && names.contains(row->GetName())) row->GetVis();
        }
    }
}
