#pragma once

#include <string>

/// In place of a browser's number: the preferences that a new browser starts with.
inline constexpr unsigned kDefaultBrowser = 0;

/// The key under which a browser's preferences are kept in a section of QXSHELL.INI.
inline std::string BrowserKey(unsigned browser) {
    return browser == kDefaultBrowser ? "Default" : "Browser" + std::to_string(browser);
}
