#pragma once

#include <gmock/gmock.h>

#include "network/network.h"
#include "network/storage/storage.h"
#include "storage/resources/help_contexts.h"
#include "storage/resources/ids.h"
#include "tests/support/console/console_test.h"

inline constexpr char kVault[] = "VAULT";
inline constexpr char kOpticalVolume[] = "VAULT_OPTICAL.Engineering.Acme";
inline constexpr char kDrawings[] = "VAULT_OPTICAL.Engineering.Acme:DRAWINGS";

/// The console on the sample, whose server VAULT has the storage service.
class StorageTest : public LaunchTest {
protected:
    void SetUp() override { console.Launch(); }

    /// Works on the service as the server itself would.
    void WithService(const std::function<void(network::StorageService&)>& work) {
        network.Do([&](network::Network& net) {
            network::StorageService service(net, network::Servers(net).Get(kVault));
            work(service);
        });
    }
    std::vector<network::StorageMedium> Jukebox() {
        std::vector<network::StorageMedium> media;
        WithService([&](network::StorageService& service) { media = service.Media(); });
        return media;
    }
    std::vector<std::string> Directories() {
        std::vector<std::string> paths;
        WithService([&](network::StorageService& service) { paths = service.Directories(); });
        return paths;
    }
    /// The stored decider settings of the volume, by their offsets.
    std::map<int, std::uint32_t> Stored(std::string_view volume = "OPTICAL") {
        std::map<int, std::uint32_t> fields;
        WithService([&](network::StorageService& service) {
            for (const auto& [offset, value] : service.Decider(volume)) fields[offset] = value;
        });
        return fields;
    }
};
