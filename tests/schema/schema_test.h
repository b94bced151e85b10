#pragma once

#include <gmock/gmock.h>

#include "framework/core.h"
#include "framework/snapins/snapin.h"
#include "resources/framework/fatal_message.h"
#include "schema/models/model_ds_details.h"
#include "tests/support/driver/driver.h"
#include "tests/support/network/test_network.h"

/// The class models on a fresh network, without the console's window.
class SchemaTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(INITCORE());
        RegisterOwnModels();
        for (const char* library : {"QXDIRKIT.DLL", "QXSCHEMA.DLL", "QXFILES.DLL"}) {
            ASSERT_TRUE(NSnapin::InitSnapins(library));
        }
    }
    void TearDown() override {
        ui.Stop();
        SHUTDOWNCORE();
    }
    /// What is registered here takes the place of the library's.
    virtual void RegisterOwnModels() {}

    /// A working copy that has been read.
    template <typename Model>
    Use<Model> Open(std::string_view object) {
        Use<Model> model = NModelDSDetails::GetWorkingCopy<Model>(object);
        Try([&model] { return model->ReadDetails(); });
        EXPECT_TRUE(Succeeded());
        return model;
    }

    /// Starts work that may show messages. Once they are answered, Succeeded or Failed tells.
    template <typename Work>
    void Try(Work work) {
        outcome.reset();
        ui.Start([this, work] { outcome = static_cast<bool>(work()); });
    }
    void Save(const auto& model) {
        Try([&model] { return model->Modify(); });
    }
    bool Finished() const { return outcome.has_value(); }
    bool Succeeded() const { return outcome == true; }
    bool Failed() const { return outcome == false; }

    /// Expects the dialog of an unexpected failure, with "location:error" as its code.
    void Dismiss(std::string_view text, std::string_view code) {
        EXPECT_EQ(ui.Text(fatal_message::kCode), code);
        ui.Answer(text);
    }

    TestNetwork network;
    Driver ui;

private:
    std::optional<bool> outcome;
};
