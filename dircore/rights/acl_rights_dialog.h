#pragma once

#include "controls/buttons/browse_button.h"
#include "dircore/rights/rights_dialog.h"

/// The "Effective Rights" dialog: what a subject may really do with a target. The rights that it
/// lacks are grayed.
class NDlgACLRights : public NRightsDialog {
public:
    /// Unless `userRights` hold Supervisor, the subject is the user and nothing else can be
    /// chosen. Either name may be empty.
    NDlgACLRights(TWindowsObject* parent, std::uint32_t userRights, std::string_view target,
                  std::string_view subject, ContextHandle context, bool container,
                  const PropertyList& properties);

protected:
    void SetupWindow() override;
    /// The name that the field shows and that the browse button replaces.
    virtual std::string& ChosenName() { return subject; }

    std::string subject;
    std::string target;
    std::string browseContext;
    bool offersPublic = true;

private:
    void Refresh() override;
    bool GetEffectiveRights();
    void ShowEffectiveRights(RightKind kind, std::uint32_t rights) const;
    void ReportFailure(DsResult result);
    void BrowseProc();

    const bool mayChoose;
    const ContextHandle context;
    const PropertyList& properties;
    NBrowseButton browseButton;
};

/// The same for one subject, with a choice of targets.
class NDlgDSTrusteePathsRights : public NDlgACLRights {
public:
    NDlgDSTrusteePathsRights(TWindowsObject* parent, std::uint32_t userRights,
                             std::string_view target, std::string_view subject,
                             ContextHandle context, const PropertyList& properties);

private:
    std::string& ChosenName() override { return target; }
};
