#pragma once

// The DOS name that the server gave a file as it made it. A copy asks for it at once, before it
// writes anything, and the answer that the making found holds until then.

#include <optional>
#include <string>

#include "client/qxcalls/files/internal/kept_places.h"

namespace qxcalls {

/// `network.Topic<MadeNames>()`: the entry that this program made last, by the name that it was
/// made with. It holds while nothing at all has been written since, by this program or another, and
/// no attachment or login has changed.
class MadeNames {
public:
    struct Made {
        ConnectionHandle connection = kNoConnection;
        HandleTarget directory{};
        NameSpace space = NameSpace::kDos;
        /// As the making was asked for it, and as a path in `space` would give it again.
        std::string name;
        std::string dosName;
    };

    explicit MadeNames(Network& network) : network(network) {}

    /// In the call that made the entry, once it has written all that it writes; the entry is kept
    /// only when the call has succeeded (Confirm).
    void Keep(Made made);
    /// Once that call has returned.
    void Confirm(bool succeeded);
    /// Outside a transaction; empty where the call has to be made.
    std::optional<std::string> DosName(ConnectionHandle connection, HandleTarget directory,
                                       NameSpace space, std::string_view name);

private:
    Network& network;
    std::optional<Made> pending;
    std::optional<Made> kept;
    KeptPlaces::Stamp pendingAt;
    KeptPlaces::Stamp keptAt;
};

}  // namespace qxcalls
