/*
 * Takes media through the jukebox as the console sees it: loading, formatting with two labels,
 * assigning to a storage directory, giving back and unloading. Load and Unload open the first
 * dialog, Format fills in both labels and presses OK, and Medium fetches the service's record to
 * compare with what the dialogs show. The steps build on one another: the Medium Manager comes up
 * after loading, and a successful format leads straight to the Assign dialog. Several tests make
 * one step fail, by a refused request, a database lock or a change behind the dialog, and check
 * where the medium and the dialogs are left.
 */
#include "tests/storage/storage_fixture.h"

namespace {

using namespace vktr;
using network::MediumPlace;
using testing::Contains;
using testing::ElementsAre;
using testing::Not;

// The unlabelled medium that Load and a click on "Load" bring into the drive.
constexpr char kBlank[] = "Disc 1996-01";

class Media : public StorageTest {
protected:
    Console& Load(std::string_view where = kOpticalVolume) {
        return console.Select(where).Menu("Tools", "Storage Media", "Load Medium...");
    }
    Console& Unload() {
        return console.Select(kDrawings).Menu("Tools", "Storage Media", "Unload Medium...");
    }
    /// Formats the medium in the drive with the two labels.
    Console& Format(std::string_view side1, std::string_view side2) {
        // Needs the Format Medium dialog to be open. What comes up after OK, a refusal or the
        // Assign dialog, is left to the caller.
        return console.Fill(ctl::kSide1, side1).Fill(ctl::kSide2, side2).Click("OK");
    }
    // Asks the jukebox anew at each call. The result is a copy, so a record kept in a variable
    // does not follow later steps.
    network::StorageMedium Medium(std::string_view name) {
        for (const network::StorageMedium& medium : Jukebox()) {
            if (medium.name == name) return medium;
        }
        // An unknown name gives a record with default values instead of an error, so its name is
        // empty.
        return {};
    }
};

TEST_F(Media, ABlankMediumIsLoadedFormattedAndAssignedAndItsSidesAppearAtOnce) {
    console.Expand(kDrawings);
    Load().Screenshot("storage_load");
    EXPECT_EQ(console.Title(), "Load Medium");
    console.Press("F1");
    EXPECT_EQ(console.TakeHelp(), help::kLoad.number);
    console.Click("Load");
    EXPECT_EQ(console.Title(), "Medium Manager");
    EXPECT_EQ(console.Text(ctl::kSide1), "(no label)");
    EXPECT_FALSE(console.IsEnabled("Assign..."));
    console.Screenshot("storage_medium_manager").Press("F1");
    EXPECT_EQ(console.TakeHelp(), help::kMediaManager.number);

    // A blank medium is formatted without asking.
    console.Click("Format...");
    EXPECT_EQ(console.Title(), "Format Medium");
    console.Screenshot("storage_format").Press("F1");
    EXPECT_EQ(console.TakeHelp(), help::kFormat.number);
    // What is typed after a refusal replaces the label refused.
    Format("ARC96A", "arc96a").Answer("The two sides need different labels.");
    // The labels were compared without regard to case. The focus goes to the second field, whose
    // label repeats the first.
    EXPECT_TRUE(console.HasFocus(ctl::kSide2));
    // ARC95B is taken by the medium that is already assigned to DRAWINGS.
    Format("ARC96A", "ARC95B").Answer("That name is in use already: ARC95B");
    console.Type("ARC96B");
    EXPECT_EQ(console.Text(ctl::kSide2), "ARC96B");
    // The hyphen is what makes the label invalid. This time the first side is at fault, so the
    // focus has to move there.
    Format("ARC-96", "ARC96B").Answer("The label \"ARC-96\" is not valid.");
    EXPECT_TRUE(console.HasFocus(ctl::kSide1));
    // Labels that begin like the server's name are labels all the same.
    Format("VAULTA", "VAULT_B");
    EXPECT_EQ(console.Title(), "Assign Medium");
    EXPECT_EQ(console.Text(ctl::kSide1), "VAULTA");
    EXPECT_THAT(console.Items(ctl::kAssignDirectory), ElementsAre("OPTICAL:DRAWINGS"));
    console.Screenshot("storage_assign").Press("F1");
    EXPECT_EQ(console.TakeHelp(), help::kAssign.number);
    console.Click("OK");
    // A successful assignment closes the whole chain of dialogs, down to the Load dialog at its
    // start.
    EXPECT_FALSE(console.TryFind(ctl::kLoad));

    const network::StorageMedium medium = Medium(kBlank);
    EXPECT_EQ(medium.place, MediumPlace::kAssigned);
    // Assigning puts the storage directory before the label: VAULTA becomes
    // OPTICAL:DRAWINGS\VAULTA.
    EXPECT_EQ(medium.label1, "OPTICAL:DRAWINGS\\VAULTA");
    EXPECT_EQ(medium.label2, "OPTICAL:DRAWINGS\\VAULT_B");
    EXPECT_TRUE(network.files.Exists("VAULT/OPTICAL:DRAWINGS/VAULTA"));
    EXPECT_THAT(console.Rows(), Contains("        VAULT_B"));
}

TEST_F(Media, AFailedAssignLeavesTheMediumManagerOpenToGiveTheMediumBack) {
    Load().Click("Load").Click("Format...");
    Format("ARC96A", "ARC96B");
    // The storage directory has been switched off meanwhile.
    network.Do([](network::Network& net) {
        net.GetStore().Execute("UPDATE storage_directories SET enabled = 0");
    });
    console.Click("OK").Answer("The server did not assign the medium");
    EXPECT_EQ(console.Title(), "Medium Manager");
    EXPECT_TRUE(console.IsEnabled("Format..."));
    EXPECT_TRUE(console.IsEnabled("Assign..."));
    // The medium is still in the drive, which is what makes giving it back possible.
    EXPECT_EQ(Medium(kBlank).place, MediumPlace::kInDrive);
    console.Click("Give Back").Answer("The jukebox has put the medium out.");
    EXPECT_EQ(Medium(kBlank).place, MediumPlace::kWaiting);
    // The label keeps the directory that the failed assignment put before it. Whether a medium is
    // assigned is therefore told by its place and not by its label.
    EXPECT_EQ(Medium(kBlank).label1, "OPTICAL:DRAWINGS\\ARC96A");
}

TEST_F(Media, ASideLeftByAnAssignThatFailedHalfWayDoesNotStandInTheWayOfTheNext) {
    Load().Click("Load").Click("Format...");
    Format("ARC96A", "ARC96B");
    // A file takes side 2's name, so that only side 1 is mounted.
    network.files.Write("VAULT/OPTICAL:DRAWINGS/ARC96B", "in the way");
    console.Click("OK").Answer("The storage command could not be carried out.");
    // The test rests on this leftover: without the mounted side 1 the second try would prove
    // nothing.
    ASSERT_TRUE(network.files.Exists("VAULT/OPTICAL:DRAWINGS/ARC96A"));
    // With the obstacle gone, the second try differs from a first one in the leftover of side 1
    // alone.
    network.files.Remove("VAULT/OPTICAL:DRAWINGS/ARC96B");
    console.Click("Give Back").Answer("The jukebox has put the medium out.");

    // The medium has its labels from the first round, so it can be assigned without being
    // formatted again.
    Load().Click("Load").Click("Assign...").Click("OK");
    EXPECT_FALSE(console.TryFind(ctl::kLoad));
    EXPECT_EQ(Medium(kBlank).place, MediumPlace::kAssigned);
    EXPECT_TRUE(network.files.Exists("VAULT/OPTICAL:DRAWINGS/ARC96B"));
}

TEST_F(Media, FormattingAgainNeverGivesBothSidesOneLabel) {
    Load().Click("Load").Click("Format...");
    // The format has succeeded here. Cancel leaves the Assign dialog that follows it and returns
    // to the Medium Manager with both labels in place.
    Format("ARC96A", "ARC96B").Click("Cancel");
    // Side 1 would take side 2's label before side 2 gives it up.
    console.Click("Format...");
    Format("ARC96B", "ARC96A").Answer("The medium could not be formatted or labelled.");
    EXPECT_EQ(console.Title(), "Medium Manager");
    // The swap stops at side 1, before anything has changed, so the medium can still be assigned
    // under its old labels.
    EXPECT_EQ(Medium(kBlank).label1, "ARC96A");
    EXPECT_EQ(Medium(kBlank).label2, "ARC96B");
    console.Click("Assign...").Click("OK");
    EXPECT_EQ(Medium(kBlank).label1, "OPTICAL:DRAWINGS\\ARC96A");
    EXPECT_EQ(Medium(kBlank).label2, "OPTICAL:DRAWINGS\\ARC96B");
}

TEST_F(Media, AFormatThatFailsHalfWayKnowsTheSideThatItRenamed) {
    Load().Click("Load").Click("Format...");
    Format("ARC96A", "ARC96B").Click("Cancel");
    console.Click("Format...");
    // The calls that find both labels free and give side 1 its new one pass; side 2's is refused.
    const network::Fault& fault = network.Fail("QXRequest", kErrNotFound, {.after = 6, .times = 1});
    Format("ARC98A", "ARC98B").Answer("The medium could not be formatted or labelled.");
    // The count of six depends on how many requests a format sends. If that changes, the fault
    // hits another step, and these assertions end the test before it judges the wrong case.
    ASSERT_EQ(fault.Hits(), 1);
    ASSERT_EQ(Medium(kBlank).label1, "ARC98A");
    EXPECT_EQ(Medium(kBlank).label2, "ARC96B");
    EXPECT_EQ(console.Title(), "Medium Manager");
    // The manager has to show what the medium really holds, one new label and one old, and not the
    // pair that was typed or the pair from before.
    EXPECT_EQ(console.Text(ctl::kSide1), "ARC98A");
    EXPECT_EQ(console.Text(ctl::kSide2), "ARC96B");
    console.Screenshot("storage_medium_manager_half_formatted");
    // The medium is given back by the label that its first side now holds.
    console.Click("Give Back").Answer("The jukebox has put the medium out.");
    EXPECT_EQ(Medium(kBlank).place, MediumPlace::kWaiting);
}

TEST_F(Media, AFirstFormatThatFailsOnSideOneShowsTheLabelThatSideTwoTook) {
    Load().Click("Load").Click("Format...");
    // Both labels are found free and side 2 takes its own; side 1's is refused.
    const network::Fault& fault = network.Fail("QXRequest", kErrNotFound, {.after = 6, .times = 1});
    Format("ARC97A", "ARC97B").Answer("The medium could not be formatted or labelled.");
    ASSERT_EQ(fault.Hits(), 1);
    // A blank medium gets side 2's label first, while the labelled one in the test before began
    // with side 1. The same six passing requests therefore leave the other side done.
    ASSERT_EQ(Medium(kBlank).label1, "");
    ASSERT_EQ(Medium(kBlank).label2, "ARC97B");
    EXPECT_EQ(console.Title(), "Medium Manager");
    EXPECT_EQ(console.Text(ctl::kSide1), "(no label)");
    EXPECT_EQ(console.Text(ctl::kSide2), "ARC97B");
    // The half-labelled state has a message of its own that tells the user how to get out of it.
    EXPECT_EQ(console.Screenshot("media_manager_half_formatted").Text(ctl::kMediumState),
              "Only one side is labelled. Format the medium to give both sides a label.");
    console.Click("Give Back").Answer("The jukebox has put the medium out.");
}

TEST_F(Media, ALoadAFormatAndAGiveBackThatTheDatabaseRefusesAreToldAsSuchAndKeptForTheNextTry) {
    // Kept to compare with at the end: after the refusals and retries the medium has to be back
    // where it began.
    const MediumPlace waiting = Medium(kBlank).place;
    Load();
    {
        // The lock is held by this block, so the same click fails inside it and succeeds after it.
        const auto lock = network.LockAsAnotherProgram();
        console.Click("Load").Answer("is locked by another program.\n\nNothing was changed");
    }
    EXPECT_EQ(console.Title(), "Load Medium");
    EXPECT_EQ(Medium(kBlank).place, waiting);
    console.Click("Load").Click("Format...");
    {
        const auto lock = network.LockAsAnotherProgram();
        Format("ARC96A", "ARC96B").Answer("is locked by another program.\n\nNothing was changed");
    }
    EXPECT_EQ(console.Title(), "Format Medium");
    EXPECT_EQ(console.Text(ctl::kSide1), "ARC96A");
    EXPECT_EQ(console.Text(ctl::kSide2), "ARC96B");
    // Side 2 is the first that a blank medium gets labelled, so an empty label here shows that the
    // format wrote nothing.
    EXPECT_EQ(Medium(kBlank).label2, "");
    // Pressed without typing again, since the dialog has kept both labels.
    console.Click("OK");
    EXPECT_EQ(console.Title(), "Assign Medium");
    EXPECT_EQ(Medium(kBlank).label1, "ARC96A");
    EXPECT_EQ(Medium(kBlank).label2, "ARC96B");
    console.Click("Cancel");
    {
        const auto lock = network.LockAsAnotherProgram();
        console.Click("Give Back").Answer("is locked by another program.\n\nNothing was changed");
    }
    EXPECT_EQ(console.Title(), "Medium Manager");
    // The refused request has left the medium in the drive, so the second click still has
    // something to give back.
    EXPECT_NE(Medium(kBlank).place, waiting);
    console.Click("Give Back").Answer("The jukebox has put the medium out.");
    EXPECT_EQ(Medium(kBlank).place, waiting);
}

TEST_F(Media, AnAssignThatTheDatabaseRefusesIsToldAsSuchAndGoesThroughOnceItIsLetGo) {
    Load().Click("Load").Click("Format...");
    Format("ARC96A", "ARC96B").Click("Cancel");
    {
        const auto lock = network.LockAsAnotherProgram();
        // The lock already strikes while the Assign dialog is being opened, so the user stays in
        // the Medium Manager.
        console.Click("Assign...").Answer("is locked by another program.");
    }
    EXPECT_EQ(console.Title(), "Medium Manager");
    console.Click("Assign...");
    {
        // The second lock comes when the dialog is open and meets the assignment itself.
        const auto lock = network.LockAsAnotherProgram();
        console.Click("OK").Answer("is locked by another program.\n\nNothing was changed");
    }
    EXPECT_EQ(console.Title(), "Assign Medium");
    // The label has no directory before it, so the refused assignment has left no trace, unlike
    // one that the server turned down halfway.
    EXPECT_EQ(Medium(kBlank).label1, "ARC96A");
    console.Click("OK");
    EXPECT_FALSE(console.TryFind(ctl::kLoad));
    EXPECT_EQ(Medium(kBlank).place, MediumPlace::kAssigned);
    EXPECT_EQ(Medium(kBlank).label1, "OPTICAL:DRAWINGS\\ARC96A");
}

TEST_F(Media, AMediumLeftInTheDriveIsLoadedAgainWithItsLabels) {
    Load().Click("Load").Click("Format...");
    Format("ARC96A", "ARC96B").Click("Cancel");
    // Closing the manager puts the medium back to waiting as "Give Back" does, but without a
    // message.
    console.Click("Close");
    EXPECT_FALSE(console.TryFind(ctl::kLoad));
    EXPECT_EQ(Medium(kBlank).place, MediumPlace::kWaiting);

    Load().Click("Load");
    EXPECT_EQ(console.Title(), "Medium Manager");
    EXPECT_EQ(console.Text(ctl::kSide1), "ARC96A");
    // A medium that carries labels may be assigned at once, whereas a blank one has to be
    // formatted first.
    EXPECT_TRUE(console.IsEnabled("Assign..."));
    console.Click("Assign...").Click("OK");
    EXPECT_EQ(Medium(kBlank).place, MediumPlace::kAssigned);
    EXPECT_EQ(Medium(kBlank).label2, "OPTICAL:DRAWINGS\\ARC96B");
}

TEST_F(Media, AnEmptyMailSlotAndABusyDriveLoadNothing) {
    WithService([](network::StorageService&) {});
    network.Do([](network::Network& net) {
        // Changes the table directly: with this place the drive counts as occupied, so the load is
        // turned down.
        net.GetStore().Execute("UPDATE storage_media SET place = 1 WHERE name = 'Disc 1996-01'");
    });
    Load().Click("Load").Answer("The jukebox's drive holds another medium.");
    EXPECT_FALSE(console.TryFind(ctl::kLoad));
    network.Do([](network::Network& net) {
        // Now the medium is neither in the drive nor in the mail slot. The drive is free, and the
        // message has to change accordingly.
        net.GetStore().Execute("UPDATE storage_media SET place = 2 WHERE name = 'Disc 1996-01'");
    });
    Load().Click("Load").Answer("There is no medium in the jukebox's mail slot.");
}

TEST_F(Media, UnloadingListsEachMediumOnceAndTakesItsSidesAway) {
    WithService([](network::StorageService& service) {
        service.AddMedium({.name = "Disc 1997-01",
                           .label1 = "OPTICAL:DRAWINGS\\ARC98A",
                           .label2 = "OPTICAL:DRAWINGS\\ARC97.B"});
    });
    console.Expand(kDrawings);
    EXPECT_THAT(console.Rows(), Contains("        ARC97.B"));
    Unload();
    EXPECT_EQ(console.Title(), "Unload Medium");
    EXPECT_EQ(console.Text(ctl::kUnloadDirectory), "DRAWINGS");
    // A medium is one entry with its two labels joined by a tab, although its sides are two
    // directories under DRAWINGS.
    EXPECT_THAT(console.Items(ctl::kUnloadList), ElementsAre("ARC95A\tARC95B", "ARC98A\tARC97.B"));
    console.Screenshot("storage_unload").Press("F1");
    EXPECT_EQ(console.TakeHelp(), help::kUnload.number);
    console.Choose(ctl::kUnloadList, "ARC98A\tARC97.B").Click("Unload");
    console.Answer("The jukebox has put the medium out.");
    EXPECT_FALSE(network.files.Exists("VAULT/OPTICAL:DRAWINGS/ARC97.B"));
    EXPECT_THAT(console.Rows(), Not(Contains("        ARC97.B")));
    // The unloaded medium has left the jukebox. The sample's labelled medium and the blank one
    // remain.
    EXPECT_THAT(Jukebox().size(), 2u);

    // This takes out the last medium of DRAWINGS, so the next attempt gets a message in place of
    // an empty list.
    Unload().Click("Unload").Answer("put the medium out");
    Unload().Answer("There is nothing here to work on: no medium to unload");
    EXPECT_FALSE(console.TryFind(ctl::kUnloadList));
}

TEST_F(Media, AnUnloadThatTheDatabaseRefusesIsToldAsSuchAtOnceAndKeptForTheNextTry) {
    const std::size_t held = Jukebox().size();
    Unload().Choose(ctl::kUnloadList, "ARC95A\tARC95B");
    {
        const auto lock = network.LockAsAnotherProgram();
        console.Click("Unload").Answer("is locked by another program.\n\nNothing was changed");
        // Checked while the lock is still held, when a second message about the same failure would
        // be standing here.
        EXPECT_FALSE(console.BoxText()) << "told once";
    }
    EXPECT_EQ(console.Title(), "Unload Medium");
    EXPECT_EQ(Jukebox().size(), held);
    console.Click("Unload").Answer("The jukebox has put the medium out.");
    EXPECT_EQ(Jukebox().size(), held - 1);
}

// The list's reply has a 16-bit length, and its request cannot ask for the rest of the list.
TEST_F(Media, ADirectoryWithMoreSidesThanOneListCarriesSaysSoInsteadOfFailing) {
    // The end of the range is left out, so a second call can start at the number where the first
    // one stopped.
    const auto addMedia = [&](int from, int to) {
        WithService([&](network::StorageService& service) {
            for (int medium = from; medium < to; ++medium) {
                const std::string label = "OPTICAL:DRAWINGS\\M" + std::to_string(medium);
                service.AddMedium({.name = "Disc " + std::to_string(medium),
                                   .label1 = label + "A",
                                   .label2 = label + "B"});
            }
        });
    };
    // With the sample's medium, 758 sides, and a list carries 759.
    addMedia(100, 478);
    Unload();
    // The 378 media added and the sample's one make 379 entries, or 758 sides. One more medium
    // brings two sides and makes 760, so the limit of 759 is passed without being met exactly.
    EXPECT_EQ(console.Items(ctl::kUnloadList).size(), 379u);
    console.Click("Cancel");
    addMedia(478, 479);
    Unload().Answer(
        "VKTR-4.10-16428: The storage directory holds 760 sides of media, and one list from the "
        "storage service carries at most 759, so its media cannot be listed here to be unloaded.");
    EXPECT_FALSE(console.TryFind(ctl::kUnloadList));
}

// The same for the storage directories to assign a medium to.
TEST_F(Media, AServerWithMoreStorageDirectoriesThanOneListCarriesSaysSoInsteadOfClosing) {
    const auto addDirectories = [&](int from, int to) {
        WithService([&](network::StorageService& service) {
            for (int n = from; n < to; ++n) service.AddDirectory("OPTICAL:D" + std::to_string(n));
        });
    };
    // With the sample's directory, 860, and a list carries 860.
    addDirectories(1, 860);
    Load().Click("Load").Click("Format...");
    Format("ARC96A", "ARC96B");
    // The numbers 1 to 859 and the sample's DRAWINGS fill the list exactly. Directory 860, added
    // below, is the one too many.
    EXPECT_EQ(console.Items(ctl::kAssignDirectory).size(), 860u);
    // Returns to the Medium Manager, from where the list is asked for again after the server has
    // grown.
    console.Click("Cancel");
    addDirectories(860, 861);
    console.Click("Assign...")
        .Answer(
            "VKTR-4.10-16431: The server holds 861 storage directories, and one list from the "
            "storage "
            "service carries at most 860, so none can be chosen here to assign the medium to.");
    EXPECT_EQ(console.Title(), "Medium Manager");
    // The medium is not lost by the refusal: it stays in the drive and can still be given back.
    EXPECT_EQ(Medium(kBlank).place, MediumPlace::kInDrive);
}

TEST_F(Media, ASideThatHoldsFilesKeepsItsMediumIn) {
    // One file on one side is enough to hold back the whole medium, so ARC95B has to stay mounted
    // as well.
    network.files.Write("VAULT/OPTICAL:DRAWINGS/ARC95A/PLAN.DWG", "plan");
    Unload().Click("Unload").Answer("The side ARC95A of medium");
    EXPECT_EQ(Medium("Disc 1995-01").place, MediumPlace::kAssigned);
    EXPECT_TRUE(network.files.Exists("VAULT/OPTICAL:DRAWINGS/ARC95B"));
}

TEST_F(Media, ADirectoryWhosePathNoRequestHoldsIsRefusedAsAFailure) {
    std::string files = "VAULT/OPTICAL:DEEP";
    std::string object = "VAULT_OPTICAL.Engineering.Acme:DEEP";
    for (int level = 1; level <= 7; ++level) {
        // Builds one path in two spellings, for the file system and for the tree. A level adds
        // nine characters, so OPTICAL:DEEP grows from 12 to 12 + 7 * 9 = 75.
        files += "/LEVEL00" + std::to_string(level);
        object += "\\LEVEL00" + std::to_string(level);
    }
    network.files.MakeDirectory(files);
    Load(object).Answer("VKTR-4.10-16385: The storage command could not be carried out.");
    EXPECT_FALSE(console.TryFind(ctl::kLoad));
    // The directory selected by Load is still selected, so this command and the next work on the
    // same long path.
    console.Menu("Tools", "Storage Media", "Unload Medium...")
        .Answer("VKTR-4.10-16385: The storage command could not be carried out.");
    console.Menu("Tools", "Delete Storage Directory...")
        .Answer("VKTR-4.10-16385: The storage command could not be carried out.");
    // The deletion was turned down before it reached the volume.
    EXPECT_TRUE(network.files.Exists(files));
}

TEST_F(Media, AServerWithoutTheServiceSaysSoAndOpensNoDialog) {
    Load("MAIN_SYS.Acme")
        .Answer("VKTR-4.10-16417: The storage service is not running on this server.");
    EXPECT_FALSE(console.TryFind(ctl::kLoad));
    console.Expand("MAIN_SYS.Acme:PUBLIC")
        .Menu("Tools", "Storage Media", "Unload Medium...")
        .Answer("VKTR-4.10-16417: The storage service is not running on this server.");
}

TEST_F(Media, ADirectoryThatIsNoStorageDirectoryHasNoMediaToLoadOrUnload) {
    // Made on the volume alone, without the service, so neither command may open a dialog for it.
    network.files.MakeDirectory("VAULT/OPTICAL:PLAIN");
    Load("VAULT_OPTICAL.Engineering.Acme:PLAIN").Answer("is not a storage directory");
    console.Menu("Tools", "Storage Media", "Unload Medium...").Answer("is not a storage directory");
}

}  // namespace
