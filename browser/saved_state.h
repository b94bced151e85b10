#pragma once

// The section [BrowserState] of QXSHELL.INI: the browsers that were open at the last exit.

class TessarkConsoleWindow;

namespace qxtree {

/// Constructs them, and answers whether there were any.
bool RestoreBrowsers(TessarkConsoleWindow& console);

}  // namespace qxtree
