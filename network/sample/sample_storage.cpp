/*
 * Installs the server VAULT, gives it a system volume and an optical one, and offers the latter to
 * a StorageService that then receives a directory and two discs.
 */
#include "network/sample/company.h"
#include "network/storage/storage.h"
#include "network/volumes/volume.h"

namespace network::sample {

void AddStorage(Network& network) {
    Directory& directory = network.GetDirectory();
    const Server vault =
        Servers(network).Install({.name = "VAULT"}, directory.IdOf("Engineering.Acme"));
    AddSystemVolume(network, vault);
    AddVolumeObject(directory, vault.object, "SYS");
    Volumes(network, vault).Add({.name = "OPTICAL", .megabytes = 4'096});
    AddVolumeObject(directory, vault.object, "OPTICAL");
    directory.Put(vault.object, "Description", "Optical jukebox of the drawings archive");

    // The volume is added before it is offered, and the DRAWINGS directory before the labels of
    // the first disc point into it.
    StorageService::Offer(network, vault, "OPTICAL");
    StorageService storage(network, vault);
    storage.AddDirectory("OPTICAL:DRAWINGS");
    storage.AddMedium({.name = "Disc 1995-01",
                       .label1 = "OPTICAL:DRAWINGS\\ARC95A",
                       .label2 = "OPTICAL:DRAWINGS\\ARC95B"});
    storage.AddMedium({.name = "Disc 1996-01"});
}

}  // namespace network::sample
