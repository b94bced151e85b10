#pragma once

#include <string>
#include <vector>

enum class ExitCode {
    /// Also when another console is running.
    kSuccess = 0,
    kNoCodePage = 1,
    kNoResources = 3,
    kWrongVersion = 4,
    /// The framework or the snap-ins that it needs could not be started.
    kNoFramework = 6,
    kNoMainWindow = 7,
    /// The network cannot be opened, or nobody is logged in.
    kNoNetwork = 8,
};

/// Checks the installation, starts the console and runs it until it is closed. A step that fails
/// has told the user why. The arguments are for the snap-ins; the console has no options.
ExitCode RunConsole(std::vector<std::string> arguments);
