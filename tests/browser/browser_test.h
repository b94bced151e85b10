#pragma once

#include "browser/browser.h"
#include "tests/support/console/console_test.h"

/// The console with its browser on Acme, and a model of its class for every container and user.
class BrowserTest : public LaunchTest {
protected:
    void SetUp() override { console.AddSnapin("class_models").Launch(); }

    std::string Caption() const { return GetWindowText(console.Browser().Handle()); }
};
