#pragma once

#include <optional>
#include <string>

#include "client/common/results.h"
#include "platform/system/export.h"

class NModel;

/// A path on a server: "SERVER/VOLUME:DIR\FILE".
struct QX_API ServerPath {
    enum class Kind { kMissing, kDirectory, kFile };

    /// Brings the text into that form, from any case and with either slash anywhere. None, with
    /// the text as it was, if it names no server and volume.
    static std::optional<ServerPath> Parse(std::string& text);

    /// Asks the server, logging in to it if need be.
    ServerResult Find(Kind& kind) const;

    std::string server;
    /// With the volume.
    std::string directory;
    /// Empty when the path ends with the directory.
    std::string entry;
};

/// Whether the file or directory of that model is still on its server.
QX_ENTRY bool FSOBJECTSTILLEXISTS(const NModel& model);
