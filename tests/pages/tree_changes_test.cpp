/*
 * Changes objects of each class in the tree, from the browser or behind the back of an open
 * details window. The first test renames, moves and deletes one object, so each step needs the
 * name that the step before gave it. The other two change the network directly while a window
 * holds unsaved input, and check that the failed save is told, keeps the window open and writes
 * nothing.
 */
#include "resources/dircore/dialogs.h"
#include "resources/pagectl/fields.h"
#include "tests/pages/class_test.h"

namespace {

using namespace testing;

class TreeChanges : public ClassTest {};

INSTANTIATE_CLASS_TESTS(TreeChanges);

TEST_P(TreeChanges, RenameMoveAndDeleteFromTheBrowser) {
    const std::string sample = GetParam().sample;
    // Replaces the name up to the first dot and keeps the rest: X.Sales.Acme would give
    // Renamed.Sales.Acme. The sample must have a dot, or substr throws.
    const std::string renamed = "Renamed" + sample.substr(sample.find('.'));
    console.Select(GetParam().sample).Menu("Object", "Rename...");
    console.Fill(rename_object::kName, "Renamed").Click("OK");
    EXPECT_TRUE(network.Exists(renamed));
    console.Select(renamed).Press("Enter");
    EXPECT_EQ(console.Title(), std::string(GetParam().className) + " : Renamed");
    console.Press("Esc");

    console.Select(renamed).Press("F7");
    console.Fill(move_objects::kDestination, "Sales.Acme").Click("OK");
    const std::string moved = "Renamed.Sales.Acme";
    // The class is compared as well, so the move must bring the same kind of object to the new
    // place.
    EXPECT_EQ(network.ClassOf(moved), GetParam().className);
    console.Select(moved).Press("Delete").Answer("delete the object?", "Yes");
    EXPECT_FALSE(network.Exists(moved));
    EXPECT_THAT(console.Rows(), Not(Contains(HasSubstr("Renamed"))));
}

TEST_P(TreeChanges, AnObjectRenamedElsewhereWhileItsDetailsAreOpen) {
    Open(GetParam().sample).Fill("Location", "Floor 2");
    // Kept to tell later whether the same window is still open, covered by a message, or
    // destroyed.
    const HWND details = console.ActiveWindow();
    network.Rename(GetParam().sample, "Renamed");
    // Taken after the rename, so that any difference at the end comes from the failed save or the
    // discard.
    const std::string before = network.Snapshot();
    // The failure is told, and the window stays with what was typed.
    console.Click("OK");
    // Another window, the message, is now in front of the details.
    EXPECT_NE(console.ActiveWindow(), details);
    console.Screenshot("renamed_elsewhere").Answer("could not be modified");
    EXPECT_EQ(console.ActiveWindow(), details);
    EXPECT_EQ(console.Text("Location"), "Floor 2");
    // The failed save leaves the input unsaved, so closing still has to ask.
    console.Press("Esc").Answer("Discard all changes?", "Yes");
    EXPECT_FALSE(IsWindow(details));
    EXPECT_EQ(network.Snapshot(), before);
}

TEST_P(TreeChanges, AnObjectDeletedElsewhereWhileItsDetailsAreOpen) {
    Open(GetParam().sample).Fill("Location", "Floor 2");
    const HWND details = console.ActiveWindow();
    network.Remove(GetParam().sample);
    // Taken after the removal: a save that created the object again would show as a difference.
    const std::string before = network.Snapshot();
    console.Click("OK");
    EXPECT_NE(console.ActiveWindow(), details);
    console.Screenshot(Shot("deleted_elsewhere")).Answer("could not be modified");
    EXPECT_EQ(console.ActiveWindow(), details);
    console.Press("Esc").Answer("Discard all changes?", "Yes");
    EXPECT_FALSE(IsWindow(details));
    EXPECT_EQ(network.Snapshot(), before);
    EXPECT_FALSE(network.Exists(GetParam().sample));
}

}  // namespace
