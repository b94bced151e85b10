#pragma once

#include "browser/browser.h"
#include "framework/console_window.h"
#include "framework/settings.h"
#include "tests/browser/stand_ins/stand_in_classes.h"
#include "tests/support/console/console_test.h"

/// The console with its browser on Acme, and the stand-ins for the classes.
class BrowserTest : public LaunchTest {
protected:
    void SetUp() override {
        Profile settings = ConsoleSettings();
        if (!settings.Write("Snapin View DLLs", "STANDINS", "stand_in_classes") ||
            !settings.Write("Snapin View DLLs", "NBRWS", "QXTREE.DLL")) {
            FAIL() << "QXSHELL.INI cannot be written";
        }
        console.Launch();
    }

    /// What the stand-ins were asked to do since the console started.
    std::vector<std::string>& Journal() {
        return standIns.Find<StandInJournal>("STANDINJOURNAL")();
    }

    Library standIns{"stand_in_classes"};
    std::string Caption() const { return GetWindowText(console.Browser().Handle()); }
};
