/*
 * Turns a server's error about a home directory into text for the user, with a general message for
 * errors that have none of their own.
 */
#include "client/common/ds_values.h"
#include "framework/resources.h"
#include "fsmodel/directory_model.h"
#include "resources/fsmodel/strings.h"

namespace {

// Each of these messages is formatted with the volume and path together, so the one that needs the
// volume alone is handled outside the table.
constexpr std::pair<ServerResult, int> kMessages[] = {
    {kErrInvalidConnection, str::kHomeInvalidConnection},
    {kErrNetworkReceive, str::kHomeLostConnection},
    {kErrInvalidFileHandle, str::kHomeLostConnection},
    {kErrNoCreateRights, str::kHomeNoCreateRights},
    {kErrWildcardInName, str::kHomeWildcards},
    {kErrNoDeleteRights, str::kHomeNoDeleteRights},
    {kErrAllFilesInUse, str::kHomeInUse},
    {kErrNoReadRights, str::kHomeNoReadRights},
    {kErrDirectoryFull, str::kHomeDirectoryFull},
    {kErrInvalidPath, str::kHomeInvalidPath},
    {kErrInvalidFileName, str::kHomeInvalidName},
    {kErrNotFound, str::kHomeExists},
};

}  // namespace

// An empty volume name is tested before the codes, since the specific messages would have nothing
// to name.
std::string NModelFSDirectory::RetrieveDirErrorText(ServerResult error, const Path_T& home) {
    if (error == kSuccess) return {};
    if (home.volumeName.empty()) return ResourceString(str::kHomeNotCreated);
    if (error == kErrNoSuchVolume) return ResourceString(str::kHomeNoVolume, home.volumeName);
    for (const auto& [code, message] : kMessages) {
        if (code == error) return ResourceString(message, home.volumeName + ':' + home.path);
    }
    return ResourceString(str::kHomeNotCreated);
}
