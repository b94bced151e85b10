/*
 * Connects the browser to the console through exported functions. INITSNAPIN registers the menu
 * command with its help topic, STARTVIEW makes a new browser, and RESTOREVIEWPROC brings back
 * saved ones. The menu command makes no browser itself but asks the console to start a view from
 * the browser's library.
 */
#include "browser/browser.h"
#include "browser/saved_state.h"
#include "dircore/model_ds.h"
#include "framework/console_window.h"
#include "framework/menus/init_menu.h"
#include "framework/resources.h"
#include "framework/snapins/snapin.h"
#include "framework/version_export.h"
#include "resources/browser/browser_strings.h"
#include "resources/browser/commands.h"
#include "resources/browser/help_contexts.h"

namespace {

/// Only reached while no browser is active, since a browser takes the command itself.
void BROWSERMENUACTION(TessarkConsoleWindow& console) {
    console.StartView(NSnapin::kBrowserLibrary, ResourceString(str::kBrowserCaption));
}

void BROWSERMENUACTIONVALID(TessarkConsoleWindow&, const NSelection& selection, unsigned& flags) {
    // The command is offered with nothing selected or with exactly one container. Only the grayed
    // bit is changed, so the other flags keep what the caller put there.
    const bool valid =
        selection.empty() || (selection.size() == 1 && selection.front()->IsContainer());
    flags = valid ? flags & ~MF_GRAYED : flags | MF_GRAYED;
}

}  // namespace

QX_ENTRY void INITSNAPIN() {
    // The command's number also finds its menu text among the resources, so the two must keep the
    // same number.
    NSnapin::RegisterSnapinItem(MenuType::kConsole, "Browse",
                                {.id = cmd::kBrowse,
                                 .text = ResourceString(cmd::kBrowse),
                                 .hint = ResourceString(hint::kBrowse),
                                 .action = BROWSERMENUACTION,
                                 .actionValid = BROWSERMENUACTIONVALID});
    NSnapin::RegisterItemTopic(cmd::kBrowse, help::kBrowser);
}

/// The browser starts at the workstation's default context.
QX_ENTRY NView* STARTVIEW(TessarkConsoleWindow* console, const char* title, long) {
    BRWS_PREFS prefs;
    prefs.SetContext(NModelDS::GetContextString());
    // The window takes over ownership here; the caller gets a plain pointer and owns nothing.
    return &TWindowsObject::GiveToWindow(
        std::make_unique<NBrowser>(*console, title, std::move(prefs)));
}

QX_ENTRY bool RESTOREVIEWPROC(TessarkConsoleWindow* console) {
    return qxtree::RestoreBrowsers(*console);
}
