/*
 * Opens the trustee dialogs for an icon, after checking what kind of model stands behind it. Both
 * launchers hold the model through Use while their dialogs run, and refuse an icon without one.
 * Objects outside the directory are handed to the snapin of their class.
 */
#include "dircore/rights/launch.h"

#include "client/qxnet/rights.h"
#include "dircore/model_ds.h"
#include "dircore/rights/acl_storage.h"
#include "dircore/rights/trustee_context.h"
#include "dircore/rights/trustee_paths_context.h"
#include "dircore/rights/trustee_paths_dialog.h"
#include "framework/console_window.h"
#include "framework/messages.h"
#include "framework/snapins/snapin.h"
#include "framework/vis.h"
#include "framework/who_am_i.h"

using namespace qxdirkit;

bool USERHASRIGHTSTOLAUNCHACL(const NModel& model) {
    const DsContext context = MakeTrusteeContext();
    std::string user;
    if (OURQXDSWHOAMI(context, user) != kSuccess) return false;
    std::uint32_t rights = 0;
    const DsResult result = QXDSGetEffectiveRights(context, user, NameOrRoot(model.ObjectName()),
                                                   kAclAttribute, rights);
    // Any failure to identify the user or to get the rights counts as having no right to read.
    return result == kSuccess && rights & kAttrRead;
}

bool ACLLAUNCHDIALOG(NVis& icon, const std::vector<std::string>& trustees) {
    const Use<NModel> model(icon.GetModel());
    if (!model) return false;
    if (model->ModelType() != NModelDS::kModelType) {
        NSnapin::CallSnapinFunc(kAddTrustees, NTrusteeDropInit(icon, model->BaseClass(), trustees));
        return false;
    }
    // The message only informs; the dialog opens all the same.
    if (!USERHASRIGHTSTOLAUNCHACL(*model)) ShowInformation(str::kNoRightToReadTrustees);
    NDlgACLMain(GETCONSOLEWINDOW(), *model, trustees).Execute();
    return true;
}

bool ACLTRUSTEEPATHSLAUNCHDIALOG(NVis& icon, const std::vector<std::string>& targets) {
    const Use<NModel> model(icon.GetModel());
    if (!model || model->ModelType() != NModelDS::kModelType || !model->DoIReallyExist()) {
        return false;
    }
    // The search starts out at the object's own container. The first dialog changes both variables
    // through references, and the second one uses them.
    std::string context = ParentName(model->ObjectName());
    bool subtree = false;
    if (NDlgTrusteePathsContext(GETCONSOLEWINDOW(), context, subtree).Execute() == IDOK) {
        NDlgDSTrusteePaths(GETCONSOLEWINDOW(), *model, context, subtree, targets).Execute();
    }
    // Cancelling the first dialog also answers true, as the icon was a suitable one.
    return true;
}
