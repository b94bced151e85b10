#include "framework/help.h"

#include "framework/messages.h"
#include "platform/system/folders.h"
#include "platform/windows/help.h"
#include "resources/framework/console.h"

void OpenHelp(HelpContext context) {
    const std::filesystem::path file = GETHELPFILENAME(context.file);
    if (file.empty()) {
        ShowInformation({str::kHelpFileNotFound, context.file, InstallationFolder().native()});
        return;
    }
    ShowHelp(file, context.number);
}

void OpenHelpAsContents(HelpContext context) {
    OpenHelp(context);
    SetHelpContents(GETHELPFILENAME(context.file), context.number);
}

void CloseHelpFiles() {
    for (const char* name : {kConsoleHelpFile, kGlossaryHelpFile, kErrorHelpFile}) {
        CloseHelp(GETHELPFILENAME(name));
    }
}
