#pragma once

#include "dircore/rights/acl_main_dialog.h"

/// The "Rights to Other Objects" dialog: the trustee dialog the other way round. Its object is the
/// trustee, and each line is an object to which that has rights.
class QX_API NDlgDSTrusteePaths : public NDlgACLMain {
public:
    /// Lists what is found in `searchContext`, and adds `newTargets`.
    NDlgDSTrusteePaths(TWindowsObject* parent, const NModel& trustee,
                       std::string_view searchContext, bool subtree,
                       std::vector<std::string> newTargets = {});

private:
    void SetupWindow() override;
    void ShowTitles() override;
    void BuildPropList() override;
    bool BuildAccessControlList() override;
    void AddNewTrustees(const std::vector<std::string>& names) override;

    Permissions GetPermissions(const Assignments& selected) const override;
    void AddButtonProc() override;
    int AddAssignment(const std::string& name) override;
    void ShowEffectiveRights(const std::string& name) override;

    /// Whether the user may change the trustee's rights to the target.
    DsResult CheckWritable(std::string_view target, bool& writable) const;
    int AddTargetLine(Assignment& assignment, std::string_view className, bool writable);

    std::string searchContext;
    SearchScope scope;
};
