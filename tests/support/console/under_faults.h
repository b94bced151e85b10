#pragma once

// Each client call of a step fails in turn, as the user does the step in the console: the fixture
// that the tests of the console under faults share.

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/windows/window.h"
#include "tests/support/console/console_test.h"

/// How a step that was tried with a failing call ended, as the user saw it.
struct Outcome {
    /// The call that failed, counted from 0.
    int call = 0;
    /// The console has said nothing, and has closed its window: the step is done.
    bool reportedDone = false;
    /// The console has said something: a step whose window stays open is done without it.
    bool told = false;
    /// What it said.
    std::vector<std::string> said;
};

/// Any fixture of the console, `Base`, with the steps under faults.
template <typename Base = ConsoleTest>
class UnderFaultsOf : public Base {
protected:
    /// Prepares the step in a window, arms the fault, lets `save` do the step and answers all
    /// that the console says then, once for each client call that the saving makes; and checks.
    void FailEachCallOf(const std::function<void(int round)>& prepare,
                        const std::function<void()>& save,
                        const std::function<void(const Outcome&)>& check) {
        for (int call = 0;; ++call) {
            SCOPED_TRACE(testing::Message() << "the call that fails: " << call);
            prepare(call);
            const HWND window = this->console.ActiveWindow();
            const network::Fault& fault = this->network.Fail(
                network::Fault::kAnyCall, kErrSystemFailure, {.after = call, .times = 1});
            save();
            std::vector<std::string> said;
            const bool told = AnswerAll(said);
            const bool failed = fault.Hits() > 0;
            this->network.StopFailing();
            const bool open = IsWindow(window);
            if (open) Abandon(window);
            check({.call = call, .reportedDone = !told && !open, .told = told, .said = said});
            if (!failed || this->HasFailure()) break;
        }
    }

    /// Answers every message over the window: Cancel to one that offers to retry, else the first
    /// of OK, No, Cancel. Answers whether there was one; `said` gets their texts.
    bool AnswerAll(std::vector<std::string>& said) {
        for (;;) {
            const std::optional<std::string> text = this->console.BoxText();
            if (!text) return !said.empty();
            said.push_back(*text);
            const bool retry = text->find("Retry") != std::string::npos;
            Press(retry ? std::initializer_list<const char*>{"Cancel"}
                        : std::initializer_list<const char*>{"OK", "No", "Cancel"});
        }
    }

    void Press(std::initializer_list<const char*> buttons) {
        for (const char* button : buttons) {
            try {
                this->console.Answer("", button);
                return;
            } catch (const std::runtime_error&) {
            }
        }
        FAIL() << "A message box without any button: " << this->console.BoxText().value_or("");
    }

    /// Closes the window that stayed open without its changes, and whatever it opened above it.
    void Abandon(HWND window) {
        for (int tries = 0; tries < 10 && IsWindow(window); ++tries) {
            if (this->console.BoxText()) {
                Press({"Yes", "OK", "Cancel"});
            } else {
                this->console.Press("Esc");
            }
        }
        while (this->console.BoxText()) Press({"OK", "Cancel"});
    }

    using Files = std::map<std::string, std::string>;

    /// The files below the directory with their contents.
    Files Contents(const std::string& directory) const {
        Files contents;
        if (!this->network.files.Exists(directory)) return contents;
        for (const std::string& name : this->network.files.Tree(directory)) {
            if (!name.ends_with('/'))
                contents[name] = this->network.files.Read(directory + "/" + name);
        }
        return contents;
    }
};

using UnderFaults = UnderFaultsOf<>;
