#pragma once

// The program's own texts, which it can show without the resource library.

#include <string>
#include <string_view>

enum class StartupMessage {
    kFrameworkFailed = 2,
    kNoResources = 3,
    kNoCodePage = 4,
    kNoMainWindow = 5,
    kWrongResourceVersion = 8,
    kNoNetwork = 9,
    kCaption = 51,
};

std::string TextOf(StartupMessage message);
void ShowStartupError(std::string_view text);
