#pragma once

#include <gmock/gmock.h>

#include "controls/details/mpew_window.h"
#include "dircore/classes.h"
#include "framework/core.h"
#include "framework/snapins/snapin.h"
#include "platform/classes/module.h"
#include "platform/windows/input.h"
#include "schema/models/attribute_table.h"
#include "tests/support/driver/driver.h"
#include "tests/support/network/test_network.h"

/// A file name for a screenshot of that subject.
std::string ShotName(std::string_view prefix, std::string_view subject);

/// A user with the lists that the shared pages edit, and none of a user's side effects.
struct Person : NModelDSDetails {
    static constexpr std::string_view kClassName = classes::kUser;
    explicit Person(const NModelInit& init);
};

/// A details window that writes its object on OK, as a class's own does.
class TestDetails : public MpewWindow {
public:
    TestDetails(TWindowsObject* frame, Use<NModelDSDetails> model)
        : MpewWindow(frame, "Details"), model(std::move(model)) {}

    NModelDSDetails& Model() const { return *model; }
    bool CanClose() override { return MpewWindow::CanClose() && model->Modify(); }

private:
    Use<NModelDSDetails> model;
};

/// The libraries of details pages on a fresh network, with a details window of the test's own.
class PageTest : public testing::Test {
protected:
    using AddPages = std::function<void(TestDetails& window, NModelDSDetails& model)>;

    static constexpr char kAnn[] = "Ann.Sales.Acme";
    static constexpr char kReception[] = "Reception.Acme";

    void SetUp() override;
    void TearDown() override;

    /// Reads the object into a working copy, and opens the window with the pages.
    template <typename Model = Person>
    void Open(std::string_view object, AddPages add) {
        ui.Start([this, object = std::string(object), add] {
            frame.Create();
            frame.Show();
            Use<NModelDSDetails> model = NModelDSDetails::GetWorkingCopy<Model>(object);
            if (!model || !model->ReadDetails()) return;
            auto details = std::make_unique<TestDetails>(&frame, model);
            window = details.get();
            add(*details, *model);
            TModule::MakeWindow(std::move(details));
        });
        ASSERT_TRUE(IsOpen());
    }
    bool IsOpen() const { return !frame.Children().empty(); }
    /// Closes the window with OK, which must succeed.
    void Ok() {
        ui.Click("OK");
        EXPECT_FALSE(IsOpen());
    }

    TestNetwork network;
    Driver ui;
    TWindow frame{nullptr, "Frame"};
    TestDetails* window = nullptr;
    const int earlierBeeps = BeepCount();
};
