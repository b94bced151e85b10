#include "client/qxpsrv/print_definitions.h"

#include <gmock/gmock.h>

#include "network/print/definitions.h"
#include "network/store/refusal.h"
#include "tests/support/network/test_network.h"

namespace {

using network::print::PrintDefinitions;
using network::print::PrintDevice;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr auto kMode = PrintConfigMode::kDirectoryObject;

std::string NameContext(ContextHandle context) {
    std::string name;
    EXPECT_EQ(QXDSGetContext(context, ContextKey::kNameContext, name), kSuccess);
    return name;
}

/// Runs a scan to its end.
template <typename First, typename Next>
std::vector<std::string> Scan(First first, Next next) {
    std::vector<std::string> names;
    ScanHandle scan = 0;
    std::string name;
    int result = first(scan, name);
    if (result) return names;
    for (; result == kSuccess; result = next(scan, name)) names.push_back(name);
    EXPECT_EQ(result, kErrNotFound);
    EXPECT_EQ(QXPSPDFENDNEXT(scan), kSuccess);
    return names;
}

std::vector<std::string> Devices(ContextHandle context) {
    return Scan(
        [&](ScanHandle& scan, std::string& name) {
            return QXPSPDFGETFIRSTDEVICE(kMode, context, scan, name);
        },
        QXPSPDFGETNEXTDEVICE);
}

std::vector<std::string> Modes(ContextHandle context, std::string_view device) {
    return Scan(
        [&](ScanHandle& scan, std::string& name) {
            return QXPSPDFGETFIRSTMODE(kMode, context, device, scan, name);
        },
        QXPSPDFGETNEXTMODE);
}

std::vector<std::string> Forms(ContextHandle context) {
    std::uint16_t number = 0, length = 0, width = 0;
    return Scan(
        [&](ScanHandle& scan, std::string& name) {
            const int result =
                QXPSPDFGETFIRSTFORM(kMode, context, scan, name, number, length, width);
            name += ":" + std::to_string(number) + "/" + std::to_string(length) + "x" +
                    std::to_string(width);
            return result;
        },
        [&](ScanHandle scan, std::string& name) {
            const int result = QXPSPDFGETNEXTFORM(scan, name, number, length, width);
            name += ":" + std::to_string(number) + "/" + std::to_string(length) + "x" +
                    std::to_string(width);
            return result;
        });
}

class PrintDefinitionsTest : public testing::Test {
protected:
    TestNetwork network;
    DsContext context;
};

TEST_F(PrintDefinitionsTest, APrinterOrQueueIsServedByTheDefinitionsOfItsContainer) {
    for (const char* object : {".Laser.Services.Acme", ".CN=Laser Queue.OU=Services.O=Acme"}) {
        ASSERT_EQ(QXDSSetContext(context, ContextKey::kNameContext, "Sales.Acme"), kSuccess);
        ASSERT_EQ(QXPSPDFLOCATEDBANDSETCONTEXT(kMode, context, object), kSuccess) << object;
        EXPECT_EQ(NameContext(context), "Services.Acme") << object;
    }
    EXPECT_THAT(Devices(context), ElementsAre("Laser PS", "Dot Matrix"));
    EXPECT_THAT(Modes(context, "laser ps"),
                ElementsAre("(Re-initialize)", "Landscape", "Two-sided"));
    EXPECT_THAT(Forms(context),
                ElementsAre("Letter:0/66x80", "Labels:1/12x40", "Wide Paper:2/66x132"));
    EXPECT_THAT(Modes(context, "Plotter"), IsEmpty());
}

TEST_F(PrintDefinitionsTest, APartialOrWrongNameFailsAndLeavesTheContext) {
    ASSERT_EQ(QXDSSetContext(context, ContextKey::kNameContext, "Sales.Acme"), kSuccess);
    for (const char* name :
         {".La", ".Laser.Serv", "..", ".", "", ".Ann.Sales.Acme", ".Services.Acme", ".=Laser"}) {
        EXPECT_NE(QXPSPDFLOCATEDBANDSETCONTEXT(kMode, context, name), kSuccess) << name;
        EXPECT_EQ(NameContext(context), "Sales.Acme") << name;
    }
}

TEST_F(PrintDefinitionsTest, AContainerWithoutDefinitionsHasNone) {
    ASSERT_EQ(QXDSSetContext(context, ContextKey::kNameContext, "Sales.Acme"), kSuccess);
    EXPECT_THAT(Devices(context), IsEmpty());
    EXPECT_THAT(Forms(context), IsEmpty());
}

TEST(PrintDefinitionsStore, TheBytesReadBackAsTheyWereWritten) {
    PrintDevice device = PrintDevice::Named("Jet");
    device.functions = {{"Bold", std::string("\x1B\0E", 3)}, {"Plain", "\x1B(s0B"}};
    device.modes.push_back({"Loud", {"Bold", "Plain", "Bold"}});
    const PrintDefinitions written{.forms = {{"Memo", 3, 33, 80}}, .devices = {device}};
    const PrintDefinitions read = PrintDefinitions::Decode(written.Encode());
    ASSERT_EQ(read.devices.size(), 1U);
    EXPECT_EQ(read.devices[0].functions[0].sequence, std::string("\x1B\0E", 3));
    EXPECT_THAT(read.devices[0].modes[0].name, "(Re-initialize)");
    EXPECT_THAT(read.devices[0].modes[1].functions, ElementsAre("Bold", "Plain", "Bold"));
    EXPECT_EQ(read.forms[0].width, 80);
    EXPECT_EQ(read.Encode(), written.Encode());
    EXPECT_THROW(PrintDefinitions::Decode(written.Encode().substr(1)), network::Refusal);
}

}  // namespace
