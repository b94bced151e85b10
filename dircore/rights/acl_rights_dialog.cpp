/*
 * Shows the rights that one subject effectively has to a target, by enabling the label of each
 * right held and dimming the rest. Refresh asks the directory through GetEffectiveRights, first
 * for the object rights and then for those to the chosen property, and runs again after BrowseProc
 * has taken a new name. Without Supervisor the user sees his own rights and cannot browse. A
 * derived dialog starts browsing near the subject.
 */
#include "dircore/rights/acl_rights_dialog.h"

#include "client/qxnet/rights.h"
#include "dircore/names.h"
#include "dircore/select/select_object.h"
#include "framework/messages.h"
#include "framework/who_am_i.h"
#include "resources/dircore/rights/help_contexts.h"
#include "resources/dircore/rights/strings.h"

using namespace effective_rights;

namespace {

// Passed to Error, with a value of its own for each query that can fail.
enum Place { kPlaceUserName = 59, kPlaceObjectRights = 62, kPlacePropertyRights = 64 };

}  // namespace

NDlgACLRights::NDlgACLRights(TWindowsObject* parent, std::uint32_t userRights,
                             std::string_view target, std::string_view subject,
                             ContextHandle context, bool container, const PropertyList& properties)
    : NRightsDialog(parent, kTemplate, kRights, container),
      subject(subject),
      target(target),
      browseContext(ParentName(target)),
      mayChoose(userRights & (kEntrySupervisor | kAttrSupervisor)),
      context(context),
      properties(properties),
      browseButton(this, kBrowse) {
    OnCommand(kBrowse, &NDlgACLRights::BrowseProc);
    BindHelp(kHelp, container ? help::kEffectiveRightsToContainer : help::kEffectiveRightsToLeaf);
    // A user without Supervisor may not pick a subject, so the one passed in is replaced below by
    // himself.
    if (mayChoose) return;

    if (const DsResult result = OURQXDSWHOAMI(context, this->subject)) {
        if (result != kErrNoSuchEntry) Error(kPlaceUserName, result, str::kCannotReadOwnAclRights);
        Refuse();
    }
}

void NDlgACLRights::SetupWindow() {
    NRightsDialog::SetupWindow();
    ListProperties(properties);
    browseButton.Enable(mayChoose);
    SetItemText(kName, ChosenName());
    Refresh();
}

// On failure both groups are dimmed, even if the object rights were read, so that no rights of an
// earlier subject remain on show.
void NDlgACLRights::Refresh() {
    propertyList.Enable(!AllPropertiesChosen());
    if (GetEffectiveRights()) return;
    EnableRights(RightKind::kObject, false);
    EnableRights(RightKind::kProperty, false);
}

bool NDlgACLRights::GetEffectiveRights() {
    // There is nothing to ask yet, and no message is due.
    if (subject.empty() || target.empty()) return false;

    std::uint32_t rights = 0;
    DsResult result = QXDSGetEffectiveRights(context, subject, target, kEntryRightsName, rights);
    if (result) {
        ReportFailure(result);
        return false;
    }
    // Create means nothing for a leaf: Browse and Create are shown there as Browse alone.
    ShowEffectiveRights(RightKind::kObject, container ? rights : rights & ~kEntryCreate);

    rights = 0;
    // Just the first chosen attribute is asked about. With none chosen, `result` is still the
    // success of the first query and `rights` is 0, so the property labels are all dimmed.
    if (const auto attributes = ChosenAttributes(RightKind::kProperty); !attributes.empty()) {
        result = QXDSGetEffectiveRights(context, subject, target, attributes.front(), rights);
    }
    if (result) {
        Error(kPlacePropertyRights, result, str::kCannotReadSubjectRights);
        return false;
    }
    ShowEffectiveRights(RightKind::kProperty, rights);
    return true;
}

void NDlgACLRights::ShowEffectiveRights(RightKind kind, std::uint32_t rights) const {
    for (const auto& [label, bit] : RightsOf(kind)) EnableItem(label, rights & bit);
}

void NDlgACLRights::ReportFailure(DsResult result) {
    switch (result) {
    case ToDsResult(kErrInvalidConnection):
        ShowInformation(str::kDirectoryConnectionLost);
        // Browsing needs the connection too.
        return browseButton.Enable(false);
    case kErrNoSuchEntry: return ShowInformation(str::kRightsObjectDeleted);
    case kErrNoAccess: return ShowInformation(str::kNoRightToViewEffectiveRights);
    default: return Error(kPlaceObjectRights, result, str::kCannotReadSubjectRights);
    }
}

void NDlgACLRights::BrowseProc() {
    const NFlatBrowserXfer chosen = SelectObjects(
        this, {.context = browseContext, .showRoot = true, .showPublic = offersPublic},
        /*multiple=*/false);
    // Choosing nothing keeps the present name and rights.
    if (!chosen.names.empty()) {
        browseContext = chosen.context;
        ChosenName() = chosen.names.front();
        SetItemText(kName, ChosenName());
        Refresh();
    }
    // Refresh may have disabled the button after a lost connection, and a disabled control should
    // not get the focus.
    if (browseButton.IsEnabled()) browseButton.Focus();
}

// Passing true for `container` keeps Create among the rights shown. Browsing starts beside the
// subject instead of the target, and without the offer of Public. These members belong to the
// base, so they are set after it is constructed.
NDlgDSTrusteePathsRights::NDlgDSTrusteePathsRights(TWindowsObject* parent, std::uint32_t userRights,
                                                   std::string_view target,
                                                   std::string_view subject, ContextHandle context,
                                                   const PropertyList& properties)
    : NDlgACLRights(parent, userRights, target, subject, context, /*container=*/true, properties) {
    browseContext = ParentName(subject);
    offersPublic = false;
    BindHelp(kHelp, help::kEffectiveRightsToOthers);
}
