// A container's printer forms and print devices, created, modified, deleted and imported while each
// client call that the editor makes fails in turn: the network holds the definitions as they were
// or as they were changed, never a part of them, the page lists what the network holds, and
// nothing is reported done that is not.

#include "framework/console_window.h"
#include "platform/system/format.h"
#include "resources/pages_accounts/print_definitions.h"
#include "tests/support/console/under_faults.h"
#include "tests/support/network/print_definitions.h"

namespace {

using namespace testing;
using network::print::PrintDefinitions;
using Texts = std::vector<std::string>;

// The readers below use this container by default, and Change writes to no other. The import test
// passes organizational units of its own to OpenPage and Devices.
constexpr char kServices[] = "Services.Acme";

class DefinitionsUnderFaults : public UnderFaults {
protected:
    // Reads the definitions through the test's own network and not through the console, so that
    // the page's lists have something independent to be compared with.
    PrintDefinitions Stored(const std::string& container = kServices) const {
        return StoredDefinitions(network, container);
    }
    void Change(const std::function<void(PrintDefinitions&)>& change) {
        ChangeDefinitions(network, kServices, change);
    }
    /// "name:number/lengthxwidth" of each stored form.
    Texts Forms() const {
        Texts forms;
        // The stored order is kept, because ExpectBeforeOrAfter compares element by element.
        for (const auto& [name, number, length, width] : Stored().forms) {
            forms.push_back(Format("%s:%d/%dx%d", name, number, length, width));
        }
        return forms;
    }
    /// The page's rows of forms, as Forms gives them: "  3\tLetter" is "Letter:3".
    Texts ListedForms() const {
        Texts forms;
        for (const std::string& row : console.Items(printer_forms::kList)) {
            const std::size_t tab = row.find('\t');
            // std::stoi skips the leading blanks and stops at the tab, so "  3\tLetter" gives 3,
            // and the text behind the tab gives the name. The result carries no length or width
            // and so compares with StoredFormsShort.
            forms.push_back(row.substr(tab + 1) + ":" + std::to_string(std::stoi(row)));
        }
        return forms;
    }
    // Leaves out the length and the width, which the page's rows do not show, so that what is
    // stored can be compared with ListedForms.
    Texts StoredFormsShort() const {
        Texts forms;
        for (const auto& form : Stored().forms) {
            forms.push_back(form.name + ":" + std::to_string(form.number));
        }
        return forms;
    }
    /// Each device with all that it holds.
    Texts Devices(const std::string& container = kServices) const {
        Texts devices;
        // The whole device goes into one string, so a lost function or mode makes a difference
        // even where the name is right.
        for (const auto& device : Stored(container).devices) devices.push_back(device.FileBytes());
        return devices;
    }
    Texts DeviceNames(const std::string& container = kServices) const {
        Texts names;
        for (const auto& device : Stored(container).devices) names.push_back(device.name);
        return names;
    }

    /// Closes what the last round left open, up to the browser.
    void ToTheBrowser() {
        // A round whose call failed can leave boxes and dialogs open one above the other. The
        // limit of ten ends the loop if a window will not close, instead of letting the test hang.
        for (int tries = 0; tries < 10 && console.ActiveWindow() != console.Frame().Handle();
             ++tries) {
            if (console.BoxText()) {
                Press({"Yes", "OK", "Cancel"});
            } else {
                // Esc on a window with unsaved changes can raise a question in a box; the next
                // turn of the loop then answers it.
                console.Press("Esc");
            }
        }
    }
    // Goes back to the browser first, since the container can be selected only there and the round
    // before may have ended with its dialog still open.
    Console& OpenPage(const std::string& page, const std::string& container = kServices) {
        ToTheBrowser();
        return console.Select(container).Press("Enter").Page(page);
    }
    /// The page lists what is stored; a list that was cut short has been told.
    static void ExpectListed(const Outcome& outcome, const Texts& listed, const Texts& stored) {
        // After a told failure the list may lack rows but may not show one that is not stored:
        // with Letter and Labels stored, Letter alone passes, and Letter with Gone1 does not.
        // Otherwise both must hold the same entries, in any order.
        if (outcome.told) {
            EXPECT_THAT(listed, IsSubsetOf(stored));
        } else {
            EXPECT_THAT(listed, UnorderedElementsAreArray(stored));
        }
    }
    /// The stored definitions are the ones before, or the ones that the step makes; the page
    /// lists them, and only a step that was told leaves the ones before.
    template <typename Read>
    void ExpectBeforeOrAfter(const Outcome& outcome, const Read& read, const Texts& before,
                             const Texts& after) {
        const Texts stored = read();
        EXPECT_THAT(stored, AnyOf(ElementsAreArray(before), ElementsAreArray(after)));
        // Without a report of success both states stay acceptable, because a call that fails after
        // the write can leave the new definitions in place. A mixture of the two matches neither
        // and fails above.
        if (outcome.reportedDone) {
            EXPECT_THAT(stored, ElementsAreArray(after));
        }
    }
};

TEST_F(DefinitionsUnderFaults, AFormIsCreatedModifiedAndDeletedWholeOrTold) {
    const auto forms = [&] { return Forms(); };
    Texts before;
    FailEachCallOf(
        [&](int round) {
            // Taken anew in each round, because the forms that earlier rounds created stay stored.
            before = Forms();
            OpenPage("Printer Forms").Press("Tab").Click("Create...");
            // The name and the number both come from the round, so that forms left by earlier
            // rounds clash with neither. Round 3 makes Form3 with number 13, which Forms gives as
            // "Form3:13/66x80".
            console.Fill(printer_forms::kName, Format("Form%d", round))
                .Fill(printer_forms::kNumber, std::to_string(10 + round))
                .Fill(printer_forms::kLength, "66")
                .Fill(printer_forms::kWidth, "80");
        },
        [&] { console.Click("Ok"); },
        [&](const Outcome& outcome) {
            Texts after = before;
            // The check builds the same text from outcome.call, which has to be the number that
            // the setup got as its round. A new form is expected at the end of the stored ones.
            after.push_back(Format("Form%d:%d/66x80", outcome.call, 10 + outcome.call));
            ExpectBeforeOrAfter(outcome, forms, before, after);
            ExpectListed(outcome, ListedForms(), StoredFormsShort());
        });

    FailEachCallOf(
        [&](int round) {
            before = Forms();
            OpenPage("Printer Forms").Choose(printer_forms::kList, "  1\tLabels");
            // A width of its own for each round tells this save from the one before: round 2 asks
            // for 102 where round 1 may have stored 101.
            console.Click("Modify...").Fill(printer_forms::kWidth, std::to_string(100 + round));
        },
        [&] { console.Click("Ok"); },
        [&](const Outcome& outcome) {
            Texts after = before;
            // Labels has to be the second stored form, with number 1 and length 12. Only its width
            // may change, and its place among the forms must stay.
            after[1] = Format("Labels:1/12x%d", 100 + outcome.call);
            ExpectBeforeOrAfter(outcome, forms, before, after);
            ExpectListed(outcome, ListedForms(), StoredFormsShort());
        });

    FailEachCallOf(
        [&](int round) {
            // Each round deletes a form that the test has just stored itself. The numbers from 100
            // up stay clear of the forms created above, which count up from 10, for fewer than 90
            // rounds.
            Change([&](PrintDefinitions& definitions) {
                definitions.AddForm({.name = Format("Gone%d", round),
                                     .number = static_cast<std::uint16_t>(100 + round),
                                     .length = 66,
                                     .width = 80});
            });
            // Read after the form was added, so that before contains it and after differs by
            // exactly that one.
            before = Forms();
            OpenPage("Printer Forms")
                .Choose(printer_forms::kList, Format("%3d\tGone%d", 100 + round, round))
                .Click("Delete...");
        },
        [&] { console.Click("Ok"); },
        [&](const Outcome& outcome) {
            Texts after = before;
            std::erase(after, Format("Gone%d:%d/66x80", outcome.call, 100 + outcome.call));
            ExpectBeforeOrAfter(outcome, forms, before, after);
            ExpectListed(outcome, ListedForms(), StoredFormsShort());
        });
}

TEST_F(DefinitionsUnderFaults, ADeviceIsCreatedRenamedAndDeletedWholeOrTold) {
    const auto devices = [&] { return Devices(); };
    Texts before;
    FailEachCallOf(
        [&](int round) {
            before = Devices();
            OpenPage("Print Devices").Press("Tab").Click("Create...");
            console.Fill(print_devices::kName, Format("Made %d", round));
        },
        [&] { console.Click("OK"); },
        [&](const Outcome& outcome) {
            Texts after = before;
            // The expected device is built by the model itself from the name alone, so anything
            // else stored with it shows up in the bytes.
            after.push_back(
                network::print::PrintDevice::Named(Format("Made %d", outcome.call)).FileBytes());
            ExpectBeforeOrAfter(outcome, devices, before, after);
            ExpectListed(outcome, console.Items(print_devices::kList), DeviceNames());
        });

    // A device of its own for each round, with a function and a mode that sends it.
    FailEachCallOf(
        [&](int round) {
            Change([&](PrintDefinitions& definitions) {
                const std::string name = Format("Old %d", round);
                definitions.AddDevice(name);
                auto& device = definitions.Device(name);
                device.AddFunction("Bold", "\x1B(s3B");
                device.AddMode("Heavy");
                // The function and the mode are added first, since this call names both. The
                // rename has to carry all three along, which the comparison of bytes checks.
                device.AddModeFunction("Heavy", "Bold", -1);
            });
            before = Devices();
            OpenPage("Print Devices").Choose(print_devices::kList, Format("Old %d", round));
            console.Click("Modify...").Fill(print_devices::kName, Format("New %d", round));
        },
        [&] { console.Click("OK"); },
        [&](const Outcome& outcome) {
            // Only the bytes were kept, so the devices are read back from them, renamed by the
            // model and written out again. This gives the expected bytes and the expected order
            // together.
            PrintDefinitions renamed;
            for (const std::string& bytes : before) {
                renamed.devices.push_back(network::print::PrintDevice::ReadFile(bytes));
            }
            renamed.RenameDevice(Format("Old %d", outcome.call), Format("New %d", outcome.call));
            Texts after;
            for (const auto& device : renamed.devices) after.push_back(device.FileBytes());
            ExpectBeforeOrAfter(outcome, devices, before, after);
            ExpectListed(outcome, console.Items(print_devices::kList), DeviceNames());
        });

    FailEachCallOf(
        [&](int round) {
            Change([&](PrintDefinitions& definitions) {
                definitions.AddDevice(Format("Gone %d", round));
            });
            before = Devices();
            OpenPage("Print Devices").Choose(print_devices::kList, Format("Gone %d", round));
            console.Click("Delete...");
        },
        [&] { console.Click("OK"); },
        [&](const Outcome& outcome) {
            Texts after = before;
            // The entries are whole devices as bytes, so each one is read back to find its name.
            std::erase_if(after, [&](const std::string& bytes) {
                return network::print::PrintDevice::ReadFile(bytes).name ==
                       Format("Gone %d", outcome.call);
            });
            ExpectBeforeOrAfter(outcome, devices, before, after);
            ExpectListed(outcome, console.Items(print_devices::kList), DeviceNames());
        });
}

TEST_F(DefinitionsUnderFaults, AnImportedDeviceArrivesWholeOrIsTold) {
    // The file is exported once, before the rounds begin, so that every round imports the same
    // complete one.
    const std::string file = (network.Home() / "LaserPS.PDF").native();
    OpenPage("Print Devices").Choose(print_devices::kList, "Laser PS").Click("Export...");
    console.Press("Ctrl+A").Type(file).Press("Enter");
    // Stored returns a temporary, so the pointer that FindDevice gives is used within the same
    // statement and only the bytes are kept.
    const std::string laser = Stored().FindDevice("Laser PS")->FileBytes();
    FailEachCallOf(
        [&](int round) {
            // Each round imports into a new unit, so the state before is always empty and no
            // device from an earlier round is in the way.
            const std::string unit = Format("Unit %d.Acme", round);
            network.Add(unit, "Organizational Unit");
            // OpenPage would do this too, but Acme has to be selected in the browser before that.
            ToTheBrowser();
            console.Select("Acme").Press("Num-");
            OpenPage("Print Devices", unit).Press("Tab").Click("Import...");
        },
        [&] { console.Press("Ctrl+A").Type(file).Press("Enter"); },
        [&](const Outcome& outcome) {
            const std::string unit = Format("Unit %d.Acme", outcome.call);
            const auto stored = [&] { return Devices(unit); };
            // Before is no device at all and after is the exported one to the byte, so a device
            // that arrived without some of its functions matches neither.
            ExpectBeforeOrAfter(outcome, stored, {}, {laser});
        });
}

}  // namespace
