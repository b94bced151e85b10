#include "client/qxcalls/files/internal/made_names.h"

namespace qxcalls {

void MadeNames::Keep(Made made) {
    pending = std::move(made);
    pendingAt = network.Topic<KeptPlaces>().Now();
}

void MadeNames::Confirm(bool succeeded) {
    kept = succeeded ? std::exchange(pending, std::nullopt) : std::nullopt;
    pending.reset();
    keptAt = pendingAt;
}

std::optional<std::string> MadeNames::DosName(ConnectionHandle connection, HandleTarget directory,
                                              NameSpace space, std::string_view name) {
    if (!kept || network.Topic<KeptPlaces>().Now() != keptAt) {
        kept.reset();
        return std::nullopt;
    }
    const bool same = kept->connection == connection &&
                      kept->directory.volume == directory.volume &&
                      kept->directory.directory == directory.directory && kept->space == space &&
                      kept->name == name;
    if (!same) return std::nullopt;
    return kept->dosName;
}

}  // namespace qxcalls
