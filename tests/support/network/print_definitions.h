/*
 * Reads or changes the stored definitions of one container by name. Both functions work inside
 * TestNetwork::Do, where the network is open, and look up the container's id anew on each call.
 */
#pragma once

// A container's printer forms and print devices, as another workstation reads and changes them.

#include <functional>
#include <string_view>

#include "network/directory/directory.h"
#include "network/network.h"
#include "network/print/definitions.h"
#include "tests/support/network/test_network.h"

inline network::print::PrintDefinitions StoredDefinitions(const TestNetwork& network,
                                                          std::string_view container) {
    // Declared outside the callback, which fills it, so that the result outlasts the open network.
    network::print::PrintDefinitions definitions;
    network.Do([&](network::Network& open) {
        const auto& directory = open.GetDirectory();
        definitions = network::print::ReadDefinitions(directory, directory.IdOf(container));
    });
    return definitions;
}

inline void ChangeDefinitions(
    const TestNetwork& network, std::string_view container,
    const std::function<void(network::print::PrintDefinitions&)>& change) {
    network.Do([&](network::Network& open) {
        auto& directory = open.GetDirectory();
        const auto id = directory.IdOf(container);
        // The whole set is read, changed in place and written back, so whatever the callback
        // leaves alone is written as it was read.
        auto definitions = network::print::ReadDefinitions(directory, id);
        change(definitions);
        network::print::WriteDefinitions(directory, id, definitions);
    });
}
