/*
 * Starts the framework before a test and shuts it down after, in a temporary home with a driver
 * for its dialogs, and supplies models, icons and listeners whose behaviour a test can steer. A
 * leaf made here is held by a Use, may have a listener as its dependent, and takes its removal
 * results from public fields.
 */
#pragma once

#include <functional>

#include <gmock/gmock.h>

#include "framework/core.h"
#include "framework/vis_icon.h"
#include "tests/support/driver/driver.h"
#include "tests/support/temporary_home.h"

/// The framework, running on an empty workstation.
class Framework : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(INITCORE()); }
    void TearDown() override {
        ui.Stop();
        SHUTDOWNCORE();
    }

    // Built before SetUp and destroyed after TearDown, so the home outlasts the core.
    TemporaryHome home;
    Driver ui;
};

/// A model of nothing on the network, whose removal goes as the test says.
class LeafModel : public NModel {
public:
    using NModel::NModel;

    std::string BaseType() const override { return "Test"; }
    bool Container() const override { return false; }
    int GetSubords(NList<NModelInit>&, const NBrowserFilterPrefs*) override { return 0; }
    int GetSubordsCount(std::size_t&) override { return 0; }
    int ListContainable(std::vector<std::string>&) override { return 0; }
    int IsValidContext(std::string&, bool) override { return 0; }
    std::string ResolveClass(std::string&) override { return BaseClass(); }

    bool OkToRemove() override { return removable; }
    int Remove() override { return removalError; }

    bool removable = true;
    int removalError = 0;
};

inline Use<LeafModel> MakeLeaf(std::string_view name, NUpdate* dependent = nullptr) {
    return Use(std::make_unique<LeafModel>(NModelInit(name, "User")), dependent);
}

class PlainIcon : public NVisIcon {
public:
    using NVisIcon::NVisIcon;

    bool DragDropOK(DragKind, const NSelection&) override { return false; }
    bool DragDrop(DragKind, const NSelection&) override { return false; }
};

/// Notes what it is told, then does what the test gives it to do.
struct Listener : NUpdate {
    void Update(const NUpdateEvent& event) override {
        heard.push_back(event.message);
        // A copy is called because the action may destroy this listener, and onUpdate with it,
        // while it runs.
        if (const auto action = onUpdate) action(event);
    }

    std::vector<NUPDATEMSG> heard;
    std::function<void(const NUpdateEvent&)> onUpdate;
};
