#pragma once

// The names of directory trees, without the "_" that fill them out.

#include <optional>
#include <string>
#include <string_view>

#include "client/common/connection_handle.h"

/// The tree in which the workstation works, and a server of it.
struct DSCurrentTree {
    ConnectionHandle connection = kNoConnection;
    std::string serverName;
    std::string treeName;
    /// If no connection is authenticated, the server is the preferred one.
    bool authenticated = false;
};

/// None if no directory server can be found.
std::optional<DSCurrentTree> DSGetCurrentTreeName();

/// None for an older server, and for one that is not attached or cannot be asked.
std::optional<std::string> DSGetServerTree(ConnectionHandle connection);
std::optional<std::string> DSGetServerTree(std::string_view serverName);
