/*
 * Runs the controls that dialogs on rights have in common: ten check boxes and the choice between
 * all properties and selected ones. A change of that choice, or a click on a box, ends in the
 * derived class's Refresh. That can ask ChosenAttributes which attributes are meant, gather their
 * rights and hand them to ShowRights, which works out the state of each box.
 */
#include "dircore/rights/rights_dialog.h"

#include <span>

#include "framework/fatal_message_dialog.h"

namespace {

int CalculateCheck(std::span<const std::optional<std::uint32_t>> values, std::uint32_t bit) {
    std::size_t holders = 0;
    for (const std::optional<std::uint32_t>& rights : values) {
        // One missing value makes the box gray at once, whatever the others hold.
        if (!rights) return BF_GRAYED;
        if (*rights & bit) ++holders;
    }
    if (holders == 0) return values.empty() ? BF_GRAYED : BF_UNCHECKED;
    // With rights 3 and 1, bit 1 has two holders of two and is checked, while bit 2 has one of two
    // and is gray.
    return holders == values.size() ? BF_CHECKED : BF_GRAYED;
}

}  // namespace

// The dialog keeps a reference to the control IDs, so they must outlive it.
NRightsDialog::NRightsDialog(TWindowsObject* parent, int templateId,
                             const rights_dialog::Controls& ids, bool container)
    : NDialog(parent, templateId),
      container(container),
      propertyList(this, ids.propertyList),
      ids(ids) {
    OnCommand(ids.allProperties, [this] {
        // Choosing all properties drops the selection in the list. Windows sends no LBN_SELCHANGE
        // for a selection set by the program, so Refresh is called directly.
        propertyList.SetSelIndex(-1);
        Refresh();
    });
    OnCommand(ids.selectedProperties, &NRightsDialog::Refresh);
    OnChild(ids.propertyList, LBN_SELCHANGE, &NRightsDialog::Refresh);
}

void NRightsDialog::SetupWindow() {
    NDialog::SetupWindow();
    ShowItem(ids.create, container);
    CheckItem(ids.allProperties);
}

void NRightsDialog::OnRightClicked(const std::function<void(RightKind, std::uint32_t, bool)>& set) {
    for (const RightKind kind : {RightKind::kObject, RightKind::kProperty}) {
        for (const Right right : RightsOf(kind)) {
            // The handler runs long after this method has returned, so it captures by copy; that
            // copies the function behind the reference too.
            OnCommand(right.control, [=, this] {
                set(kind, right.bit, SendToItem(right.control, BM_GETCHECK) != BF_CHECKED);
                Refresh();
            });
        }
    }
}

void NRightsDialog::ListProperties(const PropertyList& properties) {
    propertyList.StopDraw();
    for (const auto& [displayName, name] : properties) {
        // The schema name goes in as the hidden string, which ChosenAttributes reads back, while
        // the user sees the translated one.
        propertyList.AddString(name, displayName, Bitmap{});
    }
    propertyList.StartDraw();
}

std::vector<std::string> NRightsDialog::ChosenAttributes(RightKind kind) const {
    if (kind == RightKind::kObject) return {std::string(kEntryRightsName)};
    if (AllPropertiesChosen()) return {std::string(kAllAttributesName)};
    std::vector<std::string> names;
    // With no property selected the result is empty. Rights gathered for no names leave all five
    // property boxes gray.
    for (const int index : propertyList.GetSelIndexes()) {
        names.push_back(propertyList.GetHiddenString(index));
    }
    return names;
}

// Pairs each check box with its bit. The clicks, the display and the enabling all go by this
// table, so a box and its meaning stay together.
auto NRightsDialog::RightsOf(RightKind kind) const
    -> std::array<Right, rights_dialog::kRightCount> {
    if (kind == RightKind::kObject) {
        return {{{ids.objectSupervisor, kEntrySupervisor},
                 {ids.browse, kEntryBrowse},
                 {ids.create, kEntryCreate},
                 {ids.remove, kEntryDelete},
                 {ids.rename, kEntryRename}}};
    }
    return {{{ids.propertySupervisor, kAttrSupervisor},
             {ids.compare, kAttrCompare},
             {ids.read, kAttrRead},
             {ids.write, kAttrWrite},
             {ids.addSelf, kAttrSelf}}};
}

void NRightsDialog::ShowRights(RightKind kind, const RightsValues& values) const {
    for (const auto& [control, bit] : RightsOf(kind)) {
        SendToItem(control, BM_SETCHECK, CalculateCheck(values, bit));
    }
}

void NRightsDialog::EnableRights(RightKind kind, bool enable) const {
    for (const Right& right : RightsOf(kind)) EnableItem(right.control, enable);
}

void NRightsDialog::Error(int place, int code, int message) {
    NFatalMsgDlg::Display(str::kTrusteeModule, message, place, code);
}
