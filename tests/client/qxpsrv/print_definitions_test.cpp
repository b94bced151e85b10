/*
 * Tests the client calls that read, change, export and import print definitions: the devices,
 * modes, functions and forms of a directory container. The fixtures supply a test network and a
 * directory context, whose name context decides which container a call works on. The scan helpers
 * turn first, next and end calls into lists of names, so that a test can compare the whole content
 * and its order after a change. The last test encodes and decodes definitions without a network.
 */
#include "client/qxpsrv/print_definitions.h"

#include <fstream>

#include <gmock/gmock.h>

#include "network/print/definitions.h"
#include "network/store/refusal.h"
#include "tests/support/network/test_network.h"

namespace {

using network::print::PrintDefinitions;
using network::print::PrintDevice;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using namespace std::string_literals;

constexpr auto kMode = PrintConfigMode::kDirectoryObject;

std::string NameContext(ContextHandle context) {
    std::string name;
    EXPECT_EQ(QXDSGetContext(context, ContextKey::kNameContext, name), kSuccess);
    return name;
}

/// Runs a scan to its end.
template <typename First, typename Next>
std::vector<std::string> Scan(First first, Next next) {
    // A scan starts with first, which receives the handle by reference, goes on with next until
    // kErrNotFound, and is closed with QXPSPDFENDNEXT. Another code at the end is reported as a
    // failure, but the names found so far are still returned.
    std::vector<std::string> names;
    ScanHandle scan = 0;
    std::string name;
    int result = first(scan, name);
    // Any nonzero code here gives an empty list and no closing call, so IsEmpty in a test matches
    // whatever the reason for the failure.
    if (result) return names;
    // The name is copied before next overwrites it, and the call that ends the loop adds nothing.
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

// Puts a form into one string, so that one comparison covers its fields and the order of the
// forms. Letter with number 0, length 66 and width 80 becomes Letter:0/66x80.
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
            // The string still carries the suffix of the form before, so this relies on the call
            // to replace the name and not append to it.
            const int result = QXPSPDFGETNEXTFORM(scan, name, number, length, width);
            name += ":" + std::to_string(number) + "/" + std::to_string(length) + "x" +
                    std::to_string(width);
            return result;
        });
}

class PrintDefinitionsTest : public testing::Test {
protected:
    // Declared before the context, so it is built first and destroyed last.
    TestNetwork network;
    DsContext context;
};

TEST_F(PrintDefinitionsTest, APrinterOrQueueIsServedByTheDefinitionsOfItsContainer) {
    for (const char* object : {".Laser.Services.Acme", ".CN=Laser Queue.OU=Services.O=Acme"}) {
        // Set back for each object; otherwise the second would start in Services.Acme and pass
        // even if the call changed nothing.
        ASSERT_EQ(QXDSSetContext(context, ContextKey::kNameContext, "Sales.Acme"), kSuccess);
        ASSERT_EQ(QXPSPDFLOCATEDBANDSETCONTEXT(kMode, context, object), kSuccess) << object;
        EXPECT_EQ(NameContext(context), "Services.Acme") << object;
    }
    EXPECT_THAT(Devices(context), ElementsAre("Laser PS", "Dot Matrix"));
    // The device is listed as Laser PS, so this also shows that names match without regard to
    // case.
    EXPECT_THAT(Modes(context, "laser ps"),
                ElementsAre("(Re-initialize)", "Landscape", "Two-sided"));
    EXPECT_THAT(Forms(context),
                ElementsAre("Letter:0/66x80", "Labels:1/12x40", "Wide Paper:2/66x132"));
    EXPECT_THAT(Modes(context, "Plotter"), IsEmpty());
}

TEST_F(PrintDefinitionsTest, APartialOrWrongNameFailsAndLeavesTheContext) {
    ASSERT_EQ(QXDSSetContext(context, ContextKey::kNameContext, "Sales.Acme"), kSuccess);
    // These range from cut-off and empty names to .Services.Acme, which is a container itself. The
    // context is set once before the loop, because a refused name must leave it as it was for the
    // next one.
    for (const char* name :
         {".La", ".Laser.Serv", "..", ".", "", ".Ann.Sales.Acme", ".Services.Acme", ".=Laser"}) {
        EXPECT_NE(QXPSPDFLOCATEDBANDSETCONTEXT(kMode, context, name), kSuccess) << name;
        EXPECT_EQ(NameContext(context), "Sales.Acme") << name;
    }
}

TEST_F(PrintDefinitionsTest, AContainerWithoutDefinitionsHasNone) {
    // The import test further down relies on this empty state to bring in a device whose name is
    // taken in Services.Acme.
    ASSERT_EQ(QXDSSetContext(context, ContextKey::kNameContext, "Sales.Acme"), kSuccess);
    EXPECT_THAT(Devices(context), IsEmpty());
    EXPECT_THAT(Forms(context), IsEmpty());
}

std::vector<std::string> Functions(ContextHandle context, std::string_view device) {
    return Scan(
        [&](ScanHandle& scan, std::string& name) {
            return QXPSPDFGETFIRSTFUNCTION(kMode, context, device, scan, name);
        },
        QXPSPDFGETNEXTFUNCTION);
}

std::vector<std::string> Steps(ContextHandle context, std::string_view device,
                               std::string_view mode) {
    return Scan(
        [&](ScanHandle& scan, std::string& name) {
            return QXPSPDFGETFIRSTMODEFUNCTION(kMode, context, device, mode, scan, name);
        },
        QXPSPDFGETNEXTMODEFUNCTION);
}

/// The container Services.Acme, whose definitions serve Laser and Laser Queue.
class ChangingDefinitions : public PrintDefinitionsTest {
protected:
    // The context is set here and not in a constructor because ASSERT_EQ returns from the function
    // on failure, which a constructor does not allow. googletest skips the test body when SetUp
    // fails fatally.
    void SetUp() override {
        ASSERT_EQ(QXDSSetContext(context, ContextKey::kNameContext, "Services.Acme"), kSuccess);
    }
};

TEST_F(ChangingDefinitions, FormsAreAddedChangedAndDeletedWithinTheirLimits) {
    ASSERT_EQ(QXPSPdfAddForm(kMode, context, "Memo", 3, 33, 80), kSuccess);
    // A row breaks one rule and keeps to the others, so its code points to one cause. Names and
    // numbers must be free, names have 1 to 12 characters, numbers end at 255, lengths run from 1
    // to 255, and widths end at 999.
    const struct {
        const char* name;
        std::uint16_t number, length, width;
        int result;
    } kRefused[] = {
        {"memo", 9, 1, 1, kErrObjectExists},       {"Note", 3, 1, 1, kErrPropertyExists},
        {"Note", 256, 1, 1, kErrInvalidParameter}, {"Note", 9, 0, 1, kErrInvalidParameter},
        {"Note", 9, 256, 1, kErrInvalidParameter}, {"Note", 9, 1, 1000, kErrInvalidParameter},
        {"", 9, 1, 1, kErrInvalidParameter},       {"ThirteenChars", 9, 1, 1, kErrInvalidParameter},
    };
    for (const auto& [name, number, length, width, result] : kRefused) {
        EXPECT_EQ(QXPSPdfAddForm(kMode, context, name, number, length, width), result) << name;
    }
    // All at the upper limit: 12 characters, number 255, length 255, width 999. This form stays to
    // the end and appears in the last list.
    EXPECT_EQ(QXPSPdfAddForm(kMode, context, "Twelve_Chars", 255, 255, 999), kSuccess);

    // Its own number and name stay its own; another's do not.
    EXPECT_EQ(QXPSPdfUpdateForm(kMode, context, "MEMO", std::nullopt, 3, 40, 90), kSuccess);
    EXPECT_EQ(QXPSPdfUpdateForm(kMode, context, "Memo", "Letter", 3, 40, 90), kErrObjectExists);
    EXPECT_EQ(QXPSPdfUpdateForm(kMode, context, "Memo", std::nullopt, 0, 40, 90),
              kErrPropertyExists);
    EXPECT_EQ(QXPSPdfUpdateForm(kMode, context, "Memo", "Note", 4, 41, 91), kSuccess);
    std::uint16_t number = 0, length = 0, width = 0;
    ASSERT_EQ(QXPSPdfReadForm(kMode, context, "note", number, length, width), kSuccess);
    EXPECT_EQ(std::tuple(number, length, width), std::tuple(4, 41, 91));
    EXPECT_EQ(QXPSPdfReadForm(kMode, context, "Memo", number, length, width), kErrNoSuchObject);

    EXPECT_EQ(QXPSPdfDeleteForm(kMode, context, "Note"), kSuccess);
    EXPECT_EQ(QXPSPdfDeleteForm(kMode, context, "Note"), kErrNoSuchObject);
    EXPECT_THAT(Forms(context), ElementsAre("Letter:0/66x80", "Labels:1/12x40",
                                            "Wide Paper:2/66x132", "Twelve_Chars:255/255x999"));
}

TEST_F(ChangingDefinitions, ANewDeviceHasTheResetModeAndMayKeepItsNameWhenUpdated) {
    ASSERT_EQ(QXPSPdfAddDevice(kMode, context, "Plotter"), kSuccess);
    EXPECT_EQ(QXPSPdfAddDevice(kMode, context, "plotter"), kErrObjectExists);
    EXPECT_EQ(QXPSPdfAddDevice(kMode, context, std::string(33, 'P')), kErrInvalidParameter);
    EXPECT_THAT(Modes(context, "Plotter"), ElementsAre("(Re-initialize)"));
    // Start values that no expected result uses, so a read that left them untouched would fail the
    // comparison.
    std::uint16_t functions = 9, modes = 9;
    ASSERT_EQ(QXPSPdfReadDevice(kMode, context, "Plotter", functions, modes), kSuccess);
    EXPECT_EQ(std::tuple(functions, modes), std::tuple(0, 1));
    ASSERT_EQ(QXPSPdfReadDevice(kMode, context, "Laser PS", functions, modes), kSuccess);
    EXPECT_EQ(std::tuple(functions, modes), std::tuple(4, 3));

    // A device may be renamed to its own name, but not to that of another device.
    EXPECT_EQ(QXPSPdfUpdateDevice(kMode, context, "Plotter", "Plotter"), kSuccess);
    EXPECT_EQ(QXPSPdfUpdateDevice(kMode, context, "Plotter", "Dot Matrix"), kErrObjectExists);
    EXPECT_EQ(QXPSPdfUpdateDevice(kMode, context, "Plotter", "Pen Plotter"), kSuccess);
    EXPECT_EQ(QXPSPdfDeleteDevice(kMode, context, "Plotter"), kErrNoSuchObject);
    EXPECT_EQ(QXPSPdfDeleteDevice(kMode, context, "pen plotter"), kSuccess);
    EXPECT_THAT(Devices(context), ElementsAre("Laser PS", "Dot Matrix"));
}

TEST_F(ChangingDefinitions, ModesFollowTheirFunctionsThroughRenameAndDelete) {
    constexpr char kDevice[] = "Laser PS";
    // The s suffix keeps the length: without it the string would end at the leading zero byte and
    // be empty. <27> is plain text of four characters, giving 7 bytes in all, and must come back
    // unchanged.
    const std::string binary = "\0\x1B\xFF<27>"s;
    ASSERT_EQ(QXPSPdfAddFunction(kMode, context, kDevice, "Raw", binary), kSuccess);
    EXPECT_EQ(QXPSPdfAddFunction(kMode, context, kDevice, "raw", "x"), kErrObjectExists);
    EXPECT_EQ(QXPSPdfAddFunction(kMode, context, kDevice, "Empty", ""), kErrInvalidParameter);
    EXPECT_EQ(QXPSPdfAddFunction(kMode, context, kDevice, "Long", std::string(257, 'x')),
              kErrInvalidParameter);
    std::string read;
    ASSERT_EQ(QXPSPdfReadFunction(kMode, context, kDevice, "RAW", read), kSuccess);
    EXPECT_EQ(read, binary);

    // A mode keeps its order, and a function may come in it more than once.
    ASSERT_EQ(QXPSPdfAddMode(kMode, context, kDevice, "Loud"), kSuccess);
    EXPECT_EQ(QXPSPdfAddMode(kMode, context, kDevice, "loud"), kErrObjectExists);
    // Position -1 appends, so the loop gives Raw, Reset, Raw; position 0 below then puts Duplex in
    // front.
    for (const char* function : {"Raw", "Reset", "Raw"}) {
        EXPECT_EQ(QXPSPdfAddModeFunction(kMode, context, kDevice, "Loud", function, -1), kSuccess);
    }
    EXPECT_EQ(QXPSPdfAddModeFunction(kMode, context, kDevice, "Loud", "Duplex", 0), kSuccess);
    EXPECT_EQ(QXPSPdfAddModeFunction(kMode, context, kDevice, "Loud", "Nothing", -1),
              kErrNoSuchObject);
    EXPECT_THAT(Steps(context, kDevice, "Loud"), ElementsAre("Duplex", "Raw", "Reset", "Raw"));

    // The rename must reach the modes as well: both Raw steps of Loud become Bytes and keep their
    // places.
    ASSERT_EQ(QXPSPdfUpdateFunction(kMode, context, kDevice, "Raw", "Bytes", "\x1B"), kSuccess);
    EXPECT_EQ(QXPSPdfUpdateFunction(kMode, context, kDevice, "Bytes", "Reset", "x"),
              kErrObjectExists);
    EXPECT_EQ(QXPSPdfUpdateFunction(kMode, context, kDevice, "Bytes", std::nullopt, "E"), kSuccess);
    EXPECT_THAT(Steps(context, kDevice, "Loud"), ElementsAre("Duplex", "Bytes", "Reset", "Bytes"));
    // Deleting a function also removes its steps from the modes: Loud goes from Duplex, Bytes,
    // Reset, Bytes to Duplex, Bytes, Bytes.
    ASSERT_EQ(QXPSPdfDeleteFunction(kMode, context, kDevice, "Reset"), kSuccess);
    EXPECT_THAT(Steps(context, kDevice, "Loud"), ElementsAre("Duplex", "Bytes", "Bytes"));
    EXPECT_THAT(Steps(context, kDevice, "(Re-initialize)"), IsEmpty());
    EXPECT_THAT(Functions(context, kDevice),
                ElementsAre("Landscape", "Portrait", "Duplex", "Bytes"));

    // Positions count from 0. Removing 1 from Duplex, Bytes, Bytes leaves two steps at 0 and 1, so
    // 2 is now past the end and the count read below is 2.
    ASSERT_EQ(QXPSPDFDELETEMODEFUNCTION(kMode, context, 1, kDevice, "Loud"), kSuccess);
    EXPECT_EQ(QXPSPDFDELETEMODEFUNCTION(kMode, context, 2, kDevice, "Loud"), kErrNoSuchObject);
    std::uint16_t count = 0;
    ASSERT_EQ(QXPSPdfReadMode(kMode, context, kDevice, "LOUD", count), kSuccess);
    EXPECT_EQ(count, 2);
    EXPECT_EQ(QXPSPDFSCANMODE(kMode, context, kDevice, "Loud"), kSuccess);
    // The reset mode cannot be deleted, whatever the case its name is written in.
    EXPECT_EQ(QXPSPdfDeleteMode(kMode, context, kDevice, "(re-initialize)"), kErrInvalidParameter);
    EXPECT_EQ(QXPSPdfDeleteMode(kMode, context, kDevice, "Loud"), kSuccess);
    EXPECT_EQ(QXPSPDFSCANMODE(kMode, context, kDevice, "Loud"), kErrNotFound);
}

TEST_F(ChangingDefinitions, AnEmptyDeviceOrModeNameFindsNothing) {
    ScanHandle scan = 0;
    std::string name;
    // An empty name counts here as one that is not found, not as an invalid parameter as it does
    // when a form is added.
    EXPECT_EQ(QXPSPDFSCANMODE(kMode, context, "Laser PS", ""), kErrNotFound);
    EXPECT_EQ(QXPSPDFSCANMODE(kMode, context, "", "Landscape"), kErrNotFound);
    EXPECT_EQ(QXPSPDFGETFIRSTMODE(kMode, context, "", scan, name), kErrNotFound);
    EXPECT_EQ(QXPSPDFGETFIRSTFUNCTION(kMode, context, "", scan, name), kErrNotFound);
    EXPECT_EQ(QXPSPDFGETFIRSTMODEFUNCTION(kMode, context, "Laser PS", "", scan, name),
              kErrNotFound);
}

TEST_F(ChangingDefinitions, ChangesTakeTheRightToWriteTheStream) {
    // Bob is granted the right to read this attribute of the container and no right to write it,
    // so the scan below works and the changes are refused.
    network.Grant("Services.Acme", "Bob.Sales.Acme", kAttrRead, "Printer Control");
    network.LogInAs("Bob.Sales.Acme");
    EXPECT_THAT(Devices(context), ElementsAre("Laser PS", "Dot Matrix"));
    EXPECT_NE(QXPSPdfAddForm(kMode, context, "Memo", 3, 33, 80), kSuccess);
    EXPECT_NE(QXPSPdfAddDevice(kMode, context, "Plotter"), kSuccess);
    EXPECT_NE(QXPSPdfDeleteFunction(kMode, context, "Laser PS", "Reset"), kSuccess);
    // Admin reads the definitions again to show that refused calls changed nothing: Memo is absent
    // and Reset is still there.
    network.LogInAs("Admin.Acme");
    EXPECT_THAT(Forms(context),
                ElementsAre("Letter:0/66x80", "Labels:1/12x40", "Wide Paper:2/66x132"));
    EXPECT_THAT(Functions(context, "Laser PS"), Contains("Reset"));
}

class DeviceFiles : public ChangingDefinitions {
protected:
    // Gives a path in the test network's home and, when there are bytes, writes them there first.
    // Without bytes it touches nothing, which suits a file to export to or one that must be
    // absent.
    std::filesystem::path File(std::string_view name, std::string_view bytes = {}) const {
        const std::filesystem::path file = network.Home() / name;
        // Binary mode keeps the bytes as they are. The stream is a temporary, so it is flushed and
        // closed at the end of this statement, before an import opens the file.
        if (!bytes.empty()) std::ofstream(file, std::ios::binary) << bytes;
        return file;
    }
    int Import(const std::filesystem::path& file) {
        // Cleared so that a name seen afterwards comes from this import and not from an earlier
        // one.
        imported.clear();
        return QXPSPdfImportDevice(kMode, context, file, imported);
    }

    std::string imported;
};

TEST_F(DeviceFiles, AnExportedDeviceIsImportedWholeOnceIntoAnotherContainer) {
    const std::filesystem::path file = File("LASERPS.PDF");
    ASSERT_EQ(QXPSPdfAddFunction(kMode, context, "Laser PS", "Raw", "\0\xFF"s), kSuccess);
    ASSERT_EQ(QXPSPdfExportDevice(kMode, context, file, "laser ps"), kSuccess);
    EXPECT_EQ(Import(file), kErrObjectExists);
    EXPECT_EQ(imported, "");

    ASSERT_EQ(QXDSSetContext(context, ContextKey::kNameContext, "Sales.Acme"), kSuccess);
    ASSERT_EQ(Import(file), kSuccess);
    // The name comes back as the device is listed, though the export asked for it in lower case.
    EXPECT_EQ(imported, "Laser PS");
    EXPECT_THAT(Functions(context, "Laser PS"),
                ElementsAre("Reset", "Landscape", "Portrait", "Duplex", "Raw"));
    EXPECT_THAT(Modes(context, "Laser PS"),
                ElementsAre("(Re-initialize)", "Landscape", "Two-sided"));
    EXPECT_THAT(Steps(context, "Laser PS", "Two-sided"),
                ElementsAre("Reset", "Portrait", "Duplex"));
    std::string sequence;
    ASSERT_EQ(QXPSPdfReadFunction(kMode, context, "Laser PS", "Raw", sequence), kSuccess);
    EXPECT_EQ(sequence, "\0\xFF"s);
    EXPECT_EQ(Import(file), kErrObjectExists);

    EXPECT_EQ(QXPSPdfExportDevice(kMode, context, network.Home() / "none" / "X.PDF", "Laser PS"),
              kErrNoWriteRights);
    EXPECT_EQ(QXPSPdfExportDevice(kMode, context, file, "Plotter"), kErrNoSuchObject);
}

TEST_F(DeviceFiles, AFileThatBreaksTheRulesIsRefused) {
    // FileBytes encodes a device even when it breaks the rules, which lets the test build files
    // from devices that the add calls would refuse.
    const auto fileOf = [](const PrintDevice& device) { return device.FileBytes(); };
    PrintDevice longName = PrintDevice::Named(std::string(33, 'N'));
    PrintDevice longSequence = PrintDevice::Named("Jet");
    longSequence.functions = {{"Big", std::string(257, 'x')}};
    PrintDevice emptySequence = PrintDevice::Named("Jet");
    emptySequence.functions = {{"None", ""}};
    PrintDevice longFunction = PrintDevice::Named("Jet");
    longFunction.functions = {{std::string(33, 'F'), "x"}};
    PrintDevice unknownStep = PrintDevice::Named("Jet");
    unknownStep.modes.push_back({"Loud", {"Missing"}});
    PrintDevice twoModes = PrintDevice::Named("Jet");
    // These two names are the same when case is ignored, so the device has a duplicate mode.
    twoModes.modes.push_back({"loud", {}});
    twoModes.modes.push_back({"Loud", {}});
    // The intact file from which damaged ones are made, such as one byte less, one more, or a
    // wrong first byte. It is imported at the end to show that the refusals came from the damage.
    const std::string good = fileOf(PrintDevice::Named("Jet"));
    const std::pair<const char*, std::string> kFiles[] = {
        {"long name", fileOf(longName)},
        {"long sequence", fileOf(longSequence)},
        {"empty sequence", fileOf(emptySequence)},
        {"long function", fileOf(longFunction)},
        {"unknown step", fileOf(unknownStep)},
        {"two modes", fileOf(twoModes)},
        {"cut short", good.substr(0, good.size() - 1)},
        {"too long", good + "x"},
        {"no signature", "x" + good.substr(1)},
        {"definitions of a container", PrintDefinitions{}.Encode()},
        {"empty", ""},
        {"random bytes", "\x13\x9A\x07\xF1\x55\x00\x2C\x81"s},
        {"cut in half", fileOf(unknownStep).substr(0, fileOf(unknownStep).size() / 2)},
        // The signature and the name "Jet", then 0xFFFF functions that are not there.
        {"counts of 0xFFFF", good.substr(0, 9) + "\xFF\xFF"},
        {"20 MB of zeros", std::string(20 << 20, '\0')},
    };
    // Whatever is wrong with it, the code says that the file holds no device to import.
    for (const auto& [what, bytes] : kFiles) {
        EXPECT_EQ(Import(File("BAD.PDF", bytes)), kErrBadDeviceFile) << what;
    }
    // A file that is not there gets its own code, apart from the one for bad content.
    EXPECT_EQ(Import(File("ABSENT.PDF")), kErrNoReadRights);
    EXPECT_THAT(Devices(context), ElementsAre("Laser PS", "Dot Matrix"));
    ASSERT_EQ(Import(File("JET.PDF", good)), kSuccess);
    EXPECT_THAT(Modes(context, "Jet"), ElementsAre("(Re-initialize)"));
}

TEST(PrintDefinitionsStore, TheBytesReadBackAsTheyWereWritten) {
    PrintDevice device = PrintDevice::Named("Jet");
    // The explicit length 3 keeps the zero byte in the middle; a plain literal would stop after
    // the first byte.
    device.functions = {{"Bold", std::string("\x1B\0E", 3)}, {"Plain", "\x1B(s0B"}};
    // Named has already put the reset mode at index 0, so Loud becomes index 1.
    device.modes.push_back({"Loud", {"Bold", "Plain", "Bold"}});
    const PrintDefinitions written{.forms = {{"Memo", 3, 33, 80}}, .devices = {device}};
    const PrintDefinitions read = PrintDefinitions::Decode(written.Encode());
    ASSERT_EQ(read.devices.size(), 1U);
    EXPECT_EQ(read.devices[0].functions[0].sequence, std::string("\x1B\0E", 3));
    EXPECT_THAT(read.devices[0].modes[0].name, "(Re-initialize)");
    EXPECT_THAT(read.devices[0].modes[1].functions, ElementsAre("Bold", "Plain", "Bold"));
    EXPECT_EQ(read.forms[0].width, 80);
    EXPECT_EQ(read.Encode(), written.Encode());
    // Without its first byte the data no longer starts as Decode expects, and Decode throws
    // instead of returning partial definitions.
    EXPECT_THROW(PrintDefinitions::Decode(written.Encode().substr(1)), network::Refusal);
}

}  // namespace
