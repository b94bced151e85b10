/*
 * Shows which inherited rights pass to an object and lets the user block them, working on its own
 * copy of the filter. The constructor settles whether the user may edit, Refresh shows the rights
 * for the attributes chosen, and SetACLMask writes a clicked right into the copy. Both read the
 * copy through PassingRights, which supplies full rights where the filter has no entry. The caller
 * fetches the result with Filter after OK.
 */
#include "dircore/rights/acl_mask_dialog.h"

#include "controls/buttons/mask_check_box.h"
#include "framework/messages.h"
#include "resources/dircore/rights/help_contexts.h"
#include "resources/dircore/rights/strings.h"

namespace {

// Write alone is not enough, since the filter must also be readable: Write without Read gives
// false, Supervisor alone gives true.
bool MayEditFilter(std::uint32_t userRights) {
    return (userRights & kAttrRead && userRights & kAttrWrite) || userRights & kAttrSupervisor;
}

}  // namespace

NDlgACLMask::NDlgACLMask(TWindowsObject* parent, std::uint32_t userRights,
                         qxdirkit::Assignment filter, bool supervised, bool container,
                         const PropertyList& properties)
    : NRightsDialog(parent, rights_filter::kTemplate, rights_filter::kRights, container),
      editable(MayEditFilter(userRights)),
      supervised(supervised),
      properties(properties),
      filter(std::move(filter)) {
    for (const RightKind kind : {RightKind::kObject, RightKind::kProperty}) {
        for (const Right& right : RightsOf(kind)) MakeChild<NMaskCheckBox>(right.control);
    }
    OnRightClicked(std::bind_front(&NDlgACLMask::SetACLMask, this));
    BindHelp(rights_filter::kHelp,
             container ? help::kRightsFilterOfContainer : help::kRightsFilterOfLeaf);
}

void NDlgACLMask::SetupWindow() {
    NRightsDialog::SetupWindow();
    ListProperties(properties);
    // Set once, because `editable` does not change while the dialog is open.
    EnableItem(IDOK, editable);
    Refresh();
}

void NDlgACLMask::Refresh() {
    for (const RightKind kind : {RightKind::kObject, RightKind::kProperty}) {
        RightsValues values;
        for (const std::string& attribute : ChosenAttributes(kind)) {
            values.push_back(PassingRights(attribute));
        }
        ShowRights(kind, values);
        // There are no values when no property is chosen, and then there is nothing for a click to
        // change.
        EnableRights(kind, editable && !values.empty());
    }
    propertyList.Enable(!AllPropertiesChosen());
}

void NDlgACLMask::SetACLMask(RightKind kind, std::uint32_t bit, bool passes) {
    // Blocking Supervisor is refused unless a User holds it on the object itself. Letting it pass
    // again is not restricted.
    if (kind == RightKind::kObject && bit == kEntrySupervisor && !passes && !supervised) {
        return ShowInformation(str::kCannotFilterSupervisor);
    }
    for (const std::string& attribute : ChosenAttributes(kind)) {
        filter.SetRights(attribute, WithBit(PassingRights(attribute), bit, passes));
    }
}

// An entry of 0 blocks everything, while no entry blocks nothing, so the two must not be confused.
// SetACLMask relies on this: blocking one right where there was no entry leaves the others
// passing.
std::uint32_t NDlgACLMask::PassingRights(std::string_view attribute) const {
    if (const std::optional<std::uint32_t> rights = filter.Rights(attribute)) return *rights;
    if (attribute == kEntryRightsName) return kAllEntryRights;
    return attribute == kAllAttributesName ? kAllAttrRights : ~std::uint32_t{0};
}
