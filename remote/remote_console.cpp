// Tools > Remote Console starts the program that the file "qxremote.pif" names.

#include "framework/menus/init_menu.h"
#include "framework/resources.h"
#include "framework/snapins/snapin.h"
#include "framework/version_export.h"
#include "platform/system/files.h"
#include "platform/system/folders.h"
#include "platform/system/process.h"
#include "platform/system/text.h"
#include "resources/framework/commands.h"
#include "resources/framework/help_contexts.h"

namespace {

constexpr std::string_view kProgramFile = "qxremote.pif";

/// Only these two folders count: the program runs with the administrator's rights.
std::optional<std::filesystem::path> FindProgramFile() {
    if (auto own = FindInFolder(WorkstationFolder(), kProgramFile)) return own;
    return FindInFolder(InstallationFolder(), kProgramFile);
}

/// The first line that is neither empty nor a comment.
std::string_view CommandLineOf(std::string_view contents) {
    for (const std::string_view line : Split(contents, '\n')) {
        const std::string_view text = Trim(line);
        if (!text.empty() && !text.starts_with('#')) return text;
    }
    return {};
}

}  // namespace

/// Answers whether the program was started; the user is not told.
QX_ENTRY bool REMOTEACTION(TessarkConsoleWindow&) {
    const std::optional<std::filesystem::path> file = FindProgramFile();
    if (!file) return false;
    const Result<std::string> contents = ReadFile(file->native());
    return contents && !StartProgram(SplitCommandLine(CommandLineOf(*contents)));
}

QX_ENTRY void INITSNAPIN() {
    NSnapin::RegisterSnapinItem(MenuType::kConsole, "Rcon",
                                {.id = cmd::kRemoteConsole,
                                 .text = ResourceString(cmd::kRemoteConsole),
                                 .hint = ResourceString(hint::kRemoteConsole),
                                 .isProtected = true,
                                 .action = REMOTEACTION});
    NSnapin::RegisterItemTopic(cmd::kRemoteConsole, help::kRemoteConsole);
}
