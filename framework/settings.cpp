/*
 * Opens QXSHELL.INI and writes single settings to it, asking the user after each failed write
 * whether to try again.
 */
#include "framework/settings.h"

#include "framework/messages.h"

Profile ConsoleSettings() {
    return Profile("QXSHELL.INI");
}

// With a title bar 23 pixels tall, 400 by 22 is too small and 23 by 23 is not.
bool IsTooSmallToUse(const Rect& bounds) {
    const int titleBar = GetSystemMetrics(SM_CYCAPTION);
    return bounds.Width() < titleBar || bounds.Height() < titleBar;
}

bool RetrySaving(int refusal) {
    return ShowMessage(refusal, MB_ICONEXCLAMATION | MB_RETRYCANCEL) == IDRETRY;
}

bool SaveSetting(std::string_view section, std::string_view key, std::string_view value,
                 int refusal) {
    while (!ConsoleSettings().Write(section, key, value)) {
        if (!RetrySaving(refusal)) return false;
    }
    return true;
}
