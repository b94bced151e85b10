#include "framework/settings.h"

#include "framework/messages.h"

Profile ConsoleSettings() {
    return Profile("QXSHELL.INI");
}

bool RetrySaving() {
    return ShowMessage(str::kCannotSaveSettings, MB_ICONEXCLAMATION | MB_RETRYCANCEL) == IDRETRY;
}

bool SaveSetting(std::string_view section, std::string_view key, std::string_view value) {
    while (!ConsoleSettings().Write(section, key, value)) {
        if (!RetrySaving()) return false;
    }
    return true;
}
