// Tools > Partition Manager: the partitions of the tree and their replicas.

#include "dircore/classes.h"
#include "framework/console_window.h"
#include "framework/menus/init_menu.h"
#include "framework/model.h"
#include "framework/snapins/snapin.h"
#include "framework/version_export.h"
#include "partition/app_resource.h"
#include "partition/dialogs.h"
#include "partition/errors.h"
#include "partition/resources/help_contexts.h"
#include "partition/resources/ids.h"
#include "partition/zrt.h"
#include "platform/classes/application.h"
#include "platform/system/text.h"
#include "resources/browser/commands.h"

using namespace qxrepl;

namespace {

// Bits, so that one test with & matches a type that is any of the four.
constexpr std::uint32_t kContainerTypes = class_types::kCountry | class_types::kOrganization |
                                          class_types::kOrganizationalUnit | class_types::kLocality;

/// What the console was started with, as one text.
std::string ArgumentText() {
    // Each argument is followed by a space, so "a" and "b" become "a b ". With no console window
    // or no application the text is empty, and INITSNAPIN then finds no trace file name in it.
    const TApplication* application = GetApplication();
    if (!GETCONSOLEWINDOW() || !application) return {};
    std::string text;
    for (const std::string& argument : application->Arguments()) text += argument + ' ';
    return text;
}

/// The selected container, the root, or else the workstation's context.
std::string StartContext(TessarkConsoleWindow& console) {
    const NSelection selection = console.GetSelectedVis();
    NModel* model = selection.empty() ? nullptr : selection.front()->GetModel();
    const std::uint32_t type = model ? model->GetBaseClassType() : class_types::kUnknown;
    // Zero must be tested before the mask: no bit of it would match there, and the root would end
    // up as the workstation's context. A selected object that is not a container also falls
    // through to that context.
    if (type == 0) return std::string(ZRT::kRoot);
    if (type & kContainerTypes) return model->ObjectName();
    return ZRT::ZRTGetDefaultContext();
}

/// Falls back to the workstation's context, and then to the root, when the context cannot be
/// read.
std::string CheckedContext(std::string context) {
    // Reading the empty name below the candidate context is only a probe; the null arguments
    // discard what is read, and just the status counts.
    ZRT zrt;
    zrt.CreateContext();
    zrt.SetNameContext(context);
    zrt.ReadObjectInfo("", nullptr, nullptr);
    if (zrt.Status() == kSuccess) return context;

    // Clears the first failure, so that the status tested after the second read belongs to the
    // workstation's context alone.
    zrt.ClearStatus();
    context = ZRT::ZRTGetDefaultContext();
    zrt.SetNameContext(context);
    zrt.ReadObjectInfo("", nullptr, nullptr);
    if (zrt.Status() != kSuccess) context = ZRT::kRoot;
    // Reached whenever the first context failed, even if the workstation's context could be read,
    // because the user then starts somewhere other than the selection.
    NErr::ReportDSDefault(10320, repl::str::kContextUnreadable);
    return context;
}

}  // namespace

QX_ENTRY bool LibMain(HINSTANCE) {
    // The result of loading the resource library is the result of the entry point itself.
    return NAppResource::Load();
}

QX_ENTRY void LibExit() {
    NAppResource::Unload();
}

QX_ENTRY bool PARMENUACTION(TessarkConsoleWindow& console) {
    // The context is settled before the dialog exists, so a message about an unreadable one
    // appears ahead of the window. What the dialog returns is ignored.
    const std::string context = CheckedContext(StartContext(console));
    NVParListDlg(&console, context).Execute();
    return true;
}

// Leaves the flags as the caller set them, whatever is selected; StartContext has an answer for
// every selection.
QX_ENTRY void PARMENUACTIONVALID(TessarkConsoleWindow&, const NSelection&, unsigned&) {}

QX_ENTRY void INITSNAPIN() {
    NAppArgs arguments;
    const bool parsed = arguments.Parse(ArgumentText());
    // Without its resources the command could show no text at all, so they come first in any case.
    NErr::CheckSuccess(NAppResource::Init(), 10184, 0);
    // The first argument names the trace file. Without one, or when parsing failed, tracing stays
    // off; further arguments are not used, and the trace notes them as 10202.
    if (!parsed || arguments.Count() == 0) {
        NErr::Init();
    } else {
        NErr::Init(arguments.Get(0));
        if (arguments.Count() > 1) NErr::Report(10202, 0);
    }
    // Type 2 shows a message box with a text from the resource library, so this has to follow
    // NAppResource::Init.
    if (!parsed) NErr::Report(10175, 2);
    NSnapin::RegisterSnapinItem(MenuType::kConsole, "Par",
                                {.id = repl::str::kMenuCommand,
                                 .text = NAppResource::GetStr(repl::str::kMenuCommand),
                                 .hint = NAppResource::GetStr(repl::str::kMenuHint),
                                 .isProtected = true,
                                 .action = PARMENUACTION,
                                 .actionValid = PARMENUACTIONVALID,
                                 .beforeId = cmd::kBrowse});
    // The topic is tied to the menu item by the same id that the item was registered with.
    NSnapin::RegisterItemTopic(repl::str::kMenuCommand, repl::help::kPartitions);
}

QX_ENTRY void SHUTDOWN() {
    // Takes down in the reverse order of INITSNAPIN: the trace first, then the resources.
    NErr::Finit();
    NAppResource::Finit();
}
