#pragma once

#include <gmock/gmock.h>

#include "tests/support/console/console.h"
#include "tests/support/network/test_network.h"

/// A fresh network and a console that the test launches itself, once it has prepared them.
class LaunchTest : public testing::Test {
protected:
    /// While the members of a derived fixture still exist.
    void TearDown() override { console.Stop(); }

    TestNetwork network;
    Console console{network};
};

/// The console, running on a fresh network with its administrator logged in.
class ConsoleTest : public LaunchTest {
protected:
    void SetUp() override { console.Launch(); }
};
